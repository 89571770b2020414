/*
 * Turns a class's Reflect function into a table of fields that can be read, written and copied
 * through untyped pointers. TypeBuilder adds a MemberField for each listed member and wraps a
 * base's fields in BaseField, while FieldsOf builds and keeps one table per class. The Handle
 * functions at the end decide whether a reference fits a field's type and store it.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeInfo.h"

namespace Engine {

namespace Detail {

// A member `M C::*` of registered class T (C is T or one of its bases).
template <class T, class C, class M>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, M C::*member) : FieldInfo(std::move(name)), member_(member) {}
    void Read(void* object, const Json& value, ReadContext& ctx) const override {
        if (object) {
            // Without an object the value is still decoded, into a temporary, so data can be
            // checked before an instance exists.
            FieldCodec<M>::Read(value, Ref(object), ctx);
        } else {
            M scratch{};
            FieldCodec<M>::Read(value, scratch, ctx);
        }
    }
    Json Write(const void* object, WriteContext& ctx) const override {
        return FieldCodec<M>::Write(static_cast<const C&>(*static_cast<const T*>(object)).*member_, ctx);
    }
    void Copy(const void* source, void* target, CopyContext& ctx) const override {
        FieldCodec<M>::Copy(static_cast<const C&>(*static_cast<const T*>(source)).*member_, Ref(target), ctx);
    }

private:
    // The pointer must really point to a T. The cast goes through T because a base C may lie at an
    // offset inside it, and casting straight from void to C would miss that offset.
    M& Ref(void* object) const { return static_cast<C&>(*static_cast<T*>(object)).*member_; }
    M C::*member_;
};

// A field registered by base class B, seen through derived class T.
template <class T, class B>
class BaseField final : public FieldInfo {
public:
    // Keeping a reference is enough, since the inner field belongs to the base's static table in
    // FieldsOf.
    explicit BaseField(const FieldInfo& inner) : FieldInfo(inner.name()), inner_(inner) {}
    void Read(void* object, const Json& value, ReadContext& ctx) const override {
        // Null is passed on as null, so the inner field does its own read without an object.
        inner_.Read(object ? static_cast<B*>(static_cast<T*>(object)) : nullptr, value, ctx);
    }
    Json Write(const void* object, WriteContext& ctx) const override {
        return inner_.Write(static_cast<const B*>(static_cast<const T*>(object)), ctx);
    }
    void Copy(const void* source, void* target, CopyContext& ctx) const override {
        inner_.Copy(static_cast<const B*>(static_cast<const T*>(source)), static_cast<B*>(static_cast<T*>(target)), ctx);
    }

private:
    const FieldInfo& inner_;
};

}  // namespace Detail

// Lists the fields of class T, in T's `static void Reflect(TypeBuilder<T>& t)`:
//   t.Field("speed", &Foo::speed).Field("target", &Foo::target);
// Names are the members' own camelCase names. A derived class lists its base's fields with
// t.Base<BaseClass>() (the base has its own Reflect).
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeFields& fields) : fields_(fields) {}

    // C is deduced from the member pointer: naming an inherited member through T still gives the
    // base that declares it, so C can differ from T.
    template <class C, class M>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(Serialisable<M>, "this field type has no FieldCodec (see engine/scene/FieldCodec.h)");
        fields_.Add(std::make_unique<Detail::MemberField<T, C, M>>(std::move(name), member));
        return *this;
    }

    // B must differ from T, because FieldsOf<T> would otherwise be entered again while its own
    // table is being initialised.
    template <class B>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    TypeBuilder& Base() {
        for (const auto& f : FieldsOf<B>().all()) fields_.Add(std::make_unique<Detail::BaseField<T, B>>(*f));
        return *this;
    }

private:
    TypeFields& fields_;
};

// The field table of T, built once from T::Reflect (empty for a class without one).
template <class V>
const TypeFields& FieldsOf() {
    static const TypeFields fields = [] {
        TypeFields f;
        if constexpr (Reflected<V>) {
            TypeBuilder<V> b(f);
            V::Reflect(b);
        }
        return f;
    }();
    return fields;
}

// Works from types alone, so a reference can be checked before the objects exist. An object or any
// component leads to an object and its transform, so those fields accept every target. For a
// specific class, a component target must be of that class itself, while an object target needs
// just one matching component and is refused when its component list is missing.
template <class T>
bool FieldCodec<Handle<T>>::Accepts(const ReferenceTarget& t) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform> || std::is_same_v<T, Component>) {
        return true;
    } else {
        if (!t.isObject) return t.componentType && t.componentType->IsA<T>();
        if (t.objectComponents)
            for (const TypeInfo* c : *t.objectComponents)
                if (c && c->IsA<T>()) return true;
        return false;
    }
}

// The slot must hold a Handle<T>. The object is used when given, otherwise the component, which
// must then not be null for object and transform fields. When no matching component is found, the
// result is false and the slot keeps its old value.
template <class T>
bool FieldCodec<Handle<T>>::Assign(void* slot, GameObject* go, Component* c) {
    auto& h = *static_cast<Handle<T>*>(slot);
    if constexpr (std::is_same_v<T, GameObject>) {
        h = go ? go : &c->gameObject();
    } else if constexpr (std::is_same_v<T, Transform>) {
        h = go ? &go->transform() : &c->transform();
    } else {
        T* t = go ? go->GetComponent<T>() : dynamic_cast<T*>(c);
        if (!t) return false;
        h = t;
    }
    return true;
}

template <class T>
const char* FieldCodec<Handle<T>>::TypeLabel() {
    if constexpr (std::is_same_v<T, GameObject>) return "an object";
    else if constexpr (std::is_same_v<T, Transform>) return "a transform";
    else return "a component of the field's type";
}

}  // namespace Engine
