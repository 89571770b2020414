#pragma once
#include <cstdint>
#include <string>

#include "engine/persistence/NrbfFormat.h"

namespace Engine {

class NrbfObject;
class NrbfReader;
class NrbfRegistry;
class NrbfWriter;

// A member's type as a class record states it.
struct NrbfMemberType {
    NrbfBinaryType binary = NrbfBinaryType::Primitive;
    NrbfPrimitive primitive = NrbfPrimitive::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    bool gameLibrary = false;                       // Class: declared in the game's library

    friend bool operator==(const NrbfMemberType&, const NrbfMemberType&) = default;
    std::string Describe() const;
};

// One member value as read, before references are resolved.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Ref };
    std::uint64_t bits = 0;  // Primitive: the value's bytes, little-endian, zero-extended
    std::int32_t id = 0;     // Ref: the object id
    Kind kind = Kind::Null;
    NrbfPrimitive primitive = NrbfPrimitive::None;
};

// One serialised member of a registered class: its name in the stream, its type, and how it
// is written from and stored into the C++ object.
class NrbfMember {
public:
    explicit NrbfMember(std::string name) : name_(std::move(name)) {}
    virtual ~NrbfMember() = default;
    NrbfMember(const NrbfMember&) = delete;
    NrbfMember& operator=(const NrbfMember&) = delete;

    const std::string& name() const { return name_; }
    // Looked up when first needed, so that classes may refer to classes registered later.
    virtual NrbfMemberType Type() const = 0;
    // Whether a class record of a stream may state `fileType` for this member. Besides the
    // member's own type, object members take a class of the game that is assignable to it:
    // .NET records the class of the value it found there (often of the first object only).
    virtual bool Accepts(const NrbfMemberType& fileType, const NrbfRegistry& registry) const {
        (void)registry;
        return fileType == Type();
    }
    virtual void Write(NrbfWriter& writer, const NrbfObject& object) const = 0;
    // Stores a read value; throws NrbfError when the value does not fit the member.
    virtual void Assign(NrbfReader& reader, NrbfObject& object, const NrbfValue& value) const = 0;

private:
    std::string name_;
};

}  // namespace Engine
