#pragma once
#include <cstdint>

namespace Engine {

class NrbfWriter;

// Base of every class that a save stream may hold. Registered classes derive from it (singly,
// not virtually), so the reader can hand out and type-check objects without knowing them.
class NrbfObject {
public:
    NrbfObject() = default;
    // A copy is another object to the writer: it keeps no number of the original's.
    NrbfObject(const NrbfObject&) noexcept {}
    NrbfObject& operator=(const NrbfObject&) noexcept { return *this; }
    virtual ~NrbfObject() = default;

private:
    friend class NrbfWriter;
    // The object's id in the stream being written, valid while `writeStamp_` is that write's:
    // the writer numbers objects without a table. One writer at a time writes an object.
    mutable std::uint32_t writeStamp_ = 0;
    mutable std::int32_t writeId_ = 0;
};

}  // namespace Engine
