/*
 * Describes a savable class at run time: finding its members by name, creating objects through its
 * factory, and putting a member type into words for messages. An interface has no factory, so both
 * Create and Sample give null for it.
 */
#include "engine/persistence/NrbfClass.h"

#include <fmt/format.h>

namespace Engine {

NrbfClass::NrbfClass(std::string name, std::type_index type, Factory factory,
                     std::vector<std::unique_ptr<NrbfMember>> members)
    : name_(std::move(name)), type_(type), factory_(std::move(factory)), members_(std::move(members)) {}

// A linear search in declaration order; the first match wins.
int NrbfClass::FindMember(std::string_view name) const {
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (members_[i]->name() == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<NrbfObject> NrbfClass::Create() const { return factory_ ? factory_() : nullptr; }

const NrbfObject* NrbfClass::Sample() const {
    // Built on first use, and just once even if several threads ask together. IsA relies on this
    // object for its dynamic_cast.
    std::call_once(sampleOnce_, [this] { sample_ = Create(); });
    return sample_.get();
}

std::string NrbfMemberType::Describe() const {
    switch (binary) {
        case NrbfBinaryType::Primitive: return fmt::format("primitive {}", static_cast<int>(primitive));
        case NrbfBinaryType::String: return "string";
        case NrbfBinaryType::Object: return "object";
        case NrbfBinaryType::SystemClass: return fmt::format("system class {}", className);
        case NrbfBinaryType::Class: return fmt::format("class {}", className);
        case NrbfBinaryType::ObjectArray: return "object array";
        case NrbfBinaryType::StringArray: return "string array";
        case NrbfBinaryType::PrimitiveArray: return fmt::format("array of primitive {}", static_cast<int>(primitive));
    }
    // Reached only when binary holds a value outside the listed kinds.
    return "unknown";
}

}  // namespace Engine
