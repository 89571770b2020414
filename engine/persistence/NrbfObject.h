#pragma once

namespace Engine {

// Base of every class that a save stream may hold. Registered classes derive from it (singly,
// not virtually), so the reader can hand out and type-check objects without knowing them.
class NrbfObject {
public:
    virtual ~NrbfObject() = default;
};

}  // namespace Engine
