#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/FieldInfo.h"
#include "engine/scene/TemplateRef.h"

namespace Engine {

class GameObject;
class Component;
class Transform;
template <class T>
class TypeBuilder;
template <class V>
const TypeFields& FieldsOf();

// How a field's value type reads from, writes to and copies within data. Specialise it for a
// value type of your own that is not a plain struct with a Reflect function.
template <class V>
struct FieldCodec;

// A plain struct (a serialisable class) lists its fields in `static void Reflect(TypeBuilder<S>&)`.
template <class V>
concept Reflected = requires(TypeBuilder<V>& b) { V::Reflect(b); };

template <class V>
concept Serialisable = requires(const Json& j, V& v, ReadContext& r, WriteContext& w, CopyContext& c) {
    FieldCodec<V>::Read(j, v, r);
    { FieldCodec<V>::Write(std::as_const(v), w) } -> std::same_as<Json>;
    FieldCodec<V>::Copy(std::as_const(v), v, c);
};

// Plain values copy as they are.
template <class V>
struct PlainCopy {
    static void Copy(const V& source, V& target, CopyContext&) { target = source; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void Read(const Json& j, bool& out, ReadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false, got " + std::string(j.type_name()));
        out = j.get<bool>();
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

template <class V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct FieldCodec<V> : PlainCopy<V> {
    static void Read(const Json& j, V& out, ReadContext& ctx) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<V>::max())) ctx.Fail("number out of range");
            out = static_cast<V>(u);
        } else if (j.is_number_integer()) {
            auto s = j.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<V>) {
                if (s < 0) ctx.Fail("expected a number of at least 0");
                if (static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
                    ctx.Fail("number out of range");
            } else {
                if (s < static_cast<std::int64_t>(std::numeric_limits<V>::min()) ||
                    s > static_cast<std::int64_t>(std::numeric_limits<V>::max()))
                    ctx.Fail("number out of range");
            }
            out = static_cast<V>(s);
        } else if (j.is_number_float()) {
            double d = j.get<double>();
            if (std::trunc(d) != d) ctx.Fail("expected a whole number, got " + j.dump());
            if (d < static_cast<double>(std::numeric_limits<V>::min()) ||
                d > static_cast<double>(std::numeric_limits<V>::max()))
                ctx.Fail("number out of range");
            out = static_cast<V>(d);
        } else {
            ctx.Fail("expected a whole number, got " + std::string(j.type_name()));
        }
    }
    static Json Write(const V& v, WriteContext&) { return v; }
};

template <class V>
    requires std::is_floating_point_v<V>
struct FieldCodec<V> : PlainCopy<V> {
    static void Read(const Json& j, V& out, ReadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number, got " + std::string(j.type_name()));
        out = j.get<V>();
    }
    static Json Write(const V& v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void Read(const Json& j, std::string& out, ReadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string, got " + std::string(j.type_name()));
        out = j.get<std::string>();
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

// Reads an array of exactly `n` numbers (or, when minN < n, at least minN of them).
void ReadNumbers(const Json& j, float* out, int n, int minN, ReadContext& ctx);

// Vectors are arrays: [x, y], [x, y, z], [x, y, z, w].
template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : PlainCopy<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(const Json& j, V& out, ReadContext& ctx) { ReadNumbers(j, &out[0], N, N, ctx); }
    static Json Write(const V& v, WriteContext&) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};

// Rotations are Euler degrees in data: [x, y, z], applied Z, then X, then Y.
template <>
struct FieldCodec<Quaternion> : PlainCopy<Quaternion> {
    static void Read(const Json& j, Quaternion& out, ReadContext& ctx);
    static Json Write(const Quaternion& v, WriteContext& ctx);
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void Read(const Json& j, Color& out, ReadContext& ctx);
    static Json Write(const Color& v, WriteContext& ctx);
};

// Enums by name when the enum has a name table (ComponentRegistry::Enum), else by number.
bool ReadEnumValue(const Json& j, std::type_index type, std::int64_t& out, ReadContext& ctx);
Json WriteEnumValue(std::int64_t value, std::type_index type, WriteContext& ctx);

template <class V>
    requires std::is_enum_v<V>
struct FieldCodec<V> : PlainCopy<V> {
    static void Read(const Json& j, V& out, ReadContext& ctx) {
        std::int64_t v = 0;
        ReadEnumValue(j, typeid(V), v, ctx);
        out = static_cast<V>(v);
    }
    static Json Write(const V& v, WriteContext& ctx) {
        return WriteEnumValue(static_cast<std::int64_t>(v), typeid(V), ctx);
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static void Read(const Json& j, std::vector<E>& out, ReadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected an array, got " + std::string(j.type_name()));
        // Sized first and filled in place: references keep the element addresses.
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(ctx, i);
            FieldCodec<E>::Read(j[i], out[i], ctx);
        }
    }
    static Json Write(const std::vector<E>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const E& e : v) a.push_back(FieldCodec<E>::Write(e, ctx));
        return a;
    }
    static void Copy(const std::vector<E>& source, std::vector<E>& target, CopyContext& ctx) {
        target.clear();
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) FieldCodec<E>::Copy(source[i], target[i], ctx);
    }
};

// Nested plain structs: an object of their fields.
template <Reflected V>
    requires(!std::is_base_of_v<DataAsset, V>)
struct FieldCodec<V> {
    static void Read(const Json& j, V& out, ReadContext& ctx) { FieldsOf<V>().ReadObject(&out, j, ctx); }
    static Json Write(const V& v, WriteContext& ctx) { return FieldsOf<V>().WriteObject(&v, ctx); }
    static void Copy(const V& source, V& target, CopyContext& ctx) {
        FieldsOf<V>().CopyObject(&source, &target, ctx);
    }
};

// A reference to an object or component of the same file, by id (or null).
// An object's id fills a component field with that object's first component of the type.
template <class T>
struct FieldCodec<Handle<T>> {
    static_assert(std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>,
                  "references name a GameObject or a component type");
    static bool Accepts(const ReferenceTarget& t);
    static bool Assign(void* slot, GameObject* go, Component* c);
    static void Read(const Json& j, Handle<T>& out, ReadContext& ctx) {
        out.reset();
        if (j.is_null()) return;
        ctx.Reference(j, ReferenceSlot{&out, &Accepts, &Assign, TypeLabel()});
    }
    static Json Write(const Handle<T>& v, WriteContext& ctx) { return ctx.IdOf(v.get()); }
    static void Copy(const Handle<T>& source, Handle<T>& target, CopyContext& ctx) {
        T* s = source.get();
        target = s ? dynamic_cast<T*>(ctx.Remap(s)) : nullptr;
    }
    static const char* TypeLabel();
};

// A template by name (or null / "").
template <>
struct FieldCodec<TemplateRef> {
    static void Read(const Json& j, TemplateRef& out, ReadContext& ctx);
    static Json Write(const TemplateRef& v, WriteContext& ctx);
    static void Copy(const TemplateRef& source, TemplateRef& target, CopyContext&) { target = source; }
};

// A data asset by name (or null); every reader of one name shares one instance.
std::shared_ptr<DataAsset> ReadAssetReference(const Json& j, std::type_index type, ReadContext& ctx);

template <class T>
    requires std::is_base_of_v<DataAsset, T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const Json& j, std::shared_ptr<T>& out, ReadContext& ctx) {
        auto a = ReadAssetReference(j, typeid(T), ctx);
        out = std::dynamic_pointer_cast<T>(a);
        if (a && !out) ctx.Fail("data asset '" + a->name() + "' is not of the field's type");
    }
    static Json Write(const std::shared_ptr<T>& v, WriteContext&) { return v ? Json(v->name()) : Json(nullptr); }
    static void Copy(const std::shared_ptr<T>& source, std::shared_ptr<T>& target, CopyContext&) { target = source; }
};

}  // namespace Engine
