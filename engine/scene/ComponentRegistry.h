#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeInfo.h"

namespace Engine {

// The component and data asset classes that data files may name, with their fields.
//
// Each module registers its classes in an explicit function (static initialisers in static
// libraries are dropped by the linker), called by the app and by test fixtures:
//   void RegisterFooComponents(Engine::ComponentRegistry& r) {
//       r.Register<Foo>("Foo").Register<FooSettings>("FooSettings");
//       r.Enum<FooKind>({{"None", FooKind::None}, {"Big", FooKind::Big}});
//   }
// A class lists its fields in `static void Reflect(Engine::TypeBuilder<Foo>& t)`.
// Registering the same class under the same name again does nothing, so fixtures may call a
// registration function in every test.
class ComponentRegistry {
public:
    using EnumTable = std::vector<std::pair<std::string, std::int64_t>>;

    // The registry the scene manager and asset loading use unless told otherwise.
    static ComponentRegistry& Instance();

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    template <class T>
    ComponentRegistry& Register(std::string name) {
        static_assert(!std::is_abstract_v<T>, "only concrete classes can be made from data");
        static_assert(std::is_default_constructible_v<T>, "data classes need a default constructor");
        TypeInfo info;
        info.name = std::move(name);
        info.type = typeid(T);
        info.fields = &FieldsOf<T>();
        info.throwSelf = [] { throw static_cast<T*>(nullptr); };
        if constexpr (std::is_base_of_v<Component, T>) {
            static_assert(!std::is_same_v<T, Transform>, "the transform is part of every object");
            info.kind = TypeKind::Component;
            info.hookMask = HookMaskOf<T>();
            info.createComponent = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
            info.componentSelf = [](Component* c) -> void* { return static_cast<T*>(c); };
        } else {
            static_assert(std::is_base_of_v<DataAsset, T>, "register components and data assets only");
            info.kind = TypeKind::DataAsset;
            info.createAsset = []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); };
            info.assetSelf = [](DataAsset* a) -> void* { return static_cast<T*>(a); };
        }
        Add(std::move(info));
        return *this;
    }

    // Names of an enum's values, for data that names them ({"Fish", Kind::Fish}, ...).
    template <class E>
        requires std::is_enum_v<E>
    ComponentRegistry& Enum(std::initializer_list<std::pair<const char*, E>> values) {
        EnumTable t;
        for (auto& [n, v] : values) t.emplace_back(n, static_cast<std::int64_t>(v));
        enums_[typeid(E)] = std::move(t);
        return *this;
    }
    const EnumTable* FindEnum(std::type_index type) const;
    template <class E>
    std::optional<E> EnumValue(std::string_view name) const {
        if (const EnumTable* t = FindEnum(typeid(E)))
            for (auto& [n, v] : *t)
                if (n == name) return static_cast<E>(v);
        return std::nullopt;
    }
    // The value's name, or its number as text when it has none.
    template <class E>
    std::string EnumName(E value) const {
        if (const EnumTable* t = FindEnum(typeid(E)))
            for (auto& [n, v] : *t)
                if (v == static_cast<std::int64_t>(value)) return n;
        return std::to_string(static_cast<std::int64_t>(value));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The registered class of a live component (its most derived type), or null.
    const TypeInfo* Find(const Component& c) const { return Find(std::type_index(typeid(c))); }
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    std::vector<std::string> TypeNames() const;

private:
    void Add(TypeInfo info);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumTable> enums_;
};

// Registers the engine core's own classes (scene and physics). Other engine modules and the
// game provide their own registration functions.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
