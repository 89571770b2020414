/*
 * Holds one TypeInfo per registered class and finds it by name or by C++ type. Register in the
 * header fills the TypeInfo and passes it to Add, which keeps both indexes in step; the Find
 * overloads return null for an unknown key.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(TypeInfo info) {
    auto byName = byName_.find(info.name);
    auto byType = byType_.find(info.type);
    // Must come before the two throws, since a repeated registration also matches both indexes.
    if (byName != byName_.end() && byName->second->type == info.type) return;  // registered again
    if (byName != byName_.end())
        throw std::logic_error("two classes are registered under the name '" + info.name + "'");
    if (byType != byType_.end())
        throw std::logic_error("class '" + byType->second->name + "' is registered again as '" + info.name + "'");
    if (info.name.empty()) throw std::logic_error("a registered class needs a name");
    // Each TypeInfo has its own heap allocation, so the pointers in both maps stay valid when
    // types_ grows.
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    const TypeInfo* t = types_.back().get();
    byName_.emplace(t->name, t);
    byType_.emplace(t->type, t);
}

const ComponentRegistry::EnumTable* ComponentRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> out;
    for (auto& t : types_) out.push_back(t->name);
    // Sorted, so the result does not depend on registration order.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Engine
