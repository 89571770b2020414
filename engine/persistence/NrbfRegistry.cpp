/*
 * Keeps the classes that save streams may hold and finds them by stream name or by C++ type. Add
 * moves each class into one owning vector and files a raw pointer to it under both keys, so either
 * lookup gives the same object. The other functions build the type names that streams record.
 */
#include "engine/persistence/NrbfRegistry.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

#ifndef KELP_SAVE_ASSEMBLY
#define KELP_SAVE_ASSEMBLY "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
#endif

namespace Engine {

NrbfRegistry::NrbfRegistry() : gameLibrary_(KELP_SAVE_ASSEMBLY) {}

NrbfRegistry& NrbfRegistry::Instance() {
    // Built on the first call, so registrations run by static initialisers in other source files
    // find it ready whatever their order.
    static NrbfRegistry registry;
    return registry;
}

bool NrbfRegistry::Add(std::unique_ptr<NrbfClass> cls) {
    // Both keys are checked before anything is stored, so a refused class leaves the registry
    // unchanged.
    if (byName_.count(cls->name()) || byType_.count(cls->type())) {
        Debug::LogError("Save class \"{}\" is registered twice", cls->name());
        return false;
    }
    // The index is the position in classes_; the writer addresses its per-class tables with it.
    cls->index_ = static_cast<std::uint32_t>(classes_.size());
    // The maps must take the raw pointer before the move below, which leaves cls null.
    byName_.emplace(cls->name(), cls.get());
    byType_.emplace(cls->type(), cls.get());
    classes_.push_back(std::move(cls));
    return true;
}

const NrbfClass* NrbfRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const NrbfClass* NrbfRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::string NrbfRegistry::ListClassName(std::string_view elementName, std::string_view library) {
    return fmt::format("System.Collections.Generic.List`1[[{}, {}]]", elementName, library);
}

std::string_view NrbfRegistry::PrimitiveTypeName(NrbfPrimitive p) {
    switch (p) {
        case NrbfPrimitive::Boolean: return "System.Boolean";
        case NrbfPrimitive::Byte: return "System.Byte";
        case NrbfPrimitive::SByte: return "System.SByte";
        case NrbfPrimitive::Int16: return "System.Int16";
        case NrbfPrimitive::UInt16: return "System.UInt16";
        case NrbfPrimitive::Int32: return "System.Int32";
        case NrbfPrimitive::UInt32: return "System.UInt32";
        case NrbfPrimitive::Int64: return "System.Int64";
        case NrbfPrimitive::UInt64: return "System.UInt64";
        case NrbfPrimitive::Single: return "System.Single";
        case NrbfPrimitive::Double: return "System.Double";
        case NrbfPrimitive::DateTime: return "System.DateTime";
        case NrbfPrimitive::TimeSpan: return "System.TimeSpan";
        default: return {};
    }
}

}  // namespace Engine
