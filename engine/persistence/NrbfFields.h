/*
 * Connects ordinary C++ fields to the save stream. NrbfField, NrbfArray and NrbfList pick a member
 * class from the type of a pointer to member, and that class states its stream type, writes the
 * field from an object and assigns it from a value that was read. Primitives travel as 64-bit
 * words through NrbfPrimitiveTraits, while strings, references and arrays are resolved by the
 * reader. Classes must be in NrbfRegistry before a reference member is asked for its type, because
 * the lookup throws for an unknown one.
 */
#pragma once
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/persistence/DateTime.h"
#include "engine/persistence/NrbfError.h"
#include "engine/persistence/NrbfMember.h"
#include "engine/persistence/NrbfReader.h"
#include "engine/persistence/NrbfRegistry.h"
#include "engine/persistence/NrbfWriter.h"

namespace Engine {

// The member kinds that registered classes may have, made by NrbfField, NrbfArray and NrbfList:
//   primitives (bool, integers, float, double, DateTime)   -> written in place
//   std::string, std::optional<std::string>                -> string records (nullopt: null)
//   std::shared_ptr<T>                                     -> a reference to a registered class or interface
//   std::vector<std::shared_ptr<T>> or std::vector<prim>   -> an array (NrbfArray) or a generic list (NrbfList)

template <class V>
struct NrbfPrimitiveTraits;

// Goes through the unsigned type of the same width so that a negative number is not sign-extended:
// an int16 of -1 becomes 0xFFFF, with the upper 48 bits zero. FromBits keeps just the low bits,
// and 0xFFFF turns back into -1.
template <class V, NrbfPrimitive Code>
struct NrbfIntegerTraits {
    static constexpr NrbfPrimitive code = Code;
    static std::uint64_t ToBits(V v) { return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<V>>(v)); }
    static V FromBits(std::uint64_t b) { return static_cast<V>(static_cast<std::make_unsigned_t<V>>(b)); }
};
template <> struct NrbfPrimitiveTraits<std::uint8_t> : NrbfIntegerTraits<std::uint8_t, NrbfPrimitive::Byte> {};
template <> struct NrbfPrimitiveTraits<std::int8_t> : NrbfIntegerTraits<std::int8_t, NrbfPrimitive::SByte> {};
template <> struct NrbfPrimitiveTraits<std::int16_t> : NrbfIntegerTraits<std::int16_t, NrbfPrimitive::Int16> {};
template <> struct NrbfPrimitiveTraits<std::uint16_t> : NrbfIntegerTraits<std::uint16_t, NrbfPrimitive::UInt16> {};
template <> struct NrbfPrimitiveTraits<std::int32_t> : NrbfIntegerTraits<std::int32_t, NrbfPrimitive::Int32> {};
template <> struct NrbfPrimitiveTraits<std::uint32_t> : NrbfIntegerTraits<std::uint32_t, NrbfPrimitive::UInt32> {};
template <> struct NrbfPrimitiveTraits<std::int64_t> : NrbfIntegerTraits<std::int64_t, NrbfPrimitive::Int64> {};
template <> struct NrbfPrimitiveTraits<std::uint64_t> : NrbfIntegerTraits<std::uint64_t, NrbfPrimitive::UInt64> {};
template <>
struct NrbfPrimitiveTraits<float> {
    static constexpr NrbfPrimitive code = NrbfPrimitive::Single;
    // The pattern sits in the low 32 bits and the rest is zero; 1.0f is 0x3F800000.
    static std::uint64_t ToBits(float v) { return std::bit_cast<std::uint32_t>(v); }
    static float FromBits(std::uint64_t b) { return std::bit_cast<float>(static_cast<std::uint32_t>(b)); }
};
template <>
struct NrbfPrimitiveTraits<double> {
    static constexpr NrbfPrimitive code = NrbfPrimitive::Double;
    static std::uint64_t ToBits(double v) { return std::bit_cast<std::uint64_t>(v); }
    static double FromBits(std::uint64_t b) { return std::bit_cast<double>(b); }
};
// bool needs its own traits because std::make_unsigned does not accept it.
template <>
struct NrbfPrimitiveTraits<bool> {
    static constexpr NrbfPrimitive code = NrbfPrimitive::Boolean;
    static std::uint64_t ToBits(bool v) { return v ? 1 : 0; }
    // Only the low byte counts and any nonzero value in it is true, while ToBits writes exactly 0
    // or 1.
    static bool FromBits(std::uint64_t b) { return (b & 0xFF) != 0; }
};
template <>
struct NrbfPrimitiveTraits<DateTime> {
    static constexpr NrbfPrimitive code = NrbfPrimitive::DateTime;
    static std::uint64_t ToBits(const DateTime& v) { return v.ToRaw(); }
    static DateTime FromBits(std::uint64_t b) {
        DateTime d;
        DateTime::FromRaw(b, d);  // the reader has checked the range
        return d;
    }
};

// Holds for types that have a specialization above. Another field type then drops out of overload
// resolution at the NrbfField call instead of failing deep inside a member class.
template <class V>
concept NrbfPrimitiveValue = requires { NrbfPrimitiveTraits<V>::code; };

namespace detail {

// The registered class of T; throws when T is not registered.
template <class T>
const NrbfClass& NrbfClassFor() {
    // There is one cache for each T. A failed lookup throws before anything is stored, so a class
    // registered afterwards is still found by the next call. A stored pointer is never refreshed,
    // so the class it points to must stay alive.
    static std::atomic<const NrbfClass*> known{nullptr};  // the registry's lookup hashes the type's name
    const NrbfClass* cls = known.load(std::memory_order_relaxed);
    if (!cls) {
        cls = NrbfRegistry::Instance().Find<T>();
        if (!cls) throw NrbfError(fmt::format("type {} is not registered for saving", typeid(T).name()));
        known.store(cls, std::memory_order_relaxed);
    }
    return *cls;
}

// C is the class that declares the field. The casts from NrbfObject to C are unchecked here and in
// the other member classes, so a member may be used only with objects of C or of a class derived
// from it.
template <class C, class V>
class PrimitiveField final : public NrbfMember {
public:
    PrimitiveField(std::string name, V C::*field) : NrbfMember(std::move(name)), field_(field) {}
    NrbfMemberType Type() const override { return {NrbfBinaryType::Primitive, NrbfPrimitiveTraits<V>::code, {}, false}; }
    void Write(NrbfWriter& w, const NrbfObject& o) const override {
        w.WritePrimitive(NrbfPrimitiveTraits<V>::code, NrbfPrimitiveTraits<V>::ToBits(static_cast<const C&>(o).*field_));
    }
    void Assign(NrbfReader&, NrbfObject& o, const NrbfValue& v) const override {
        static_cast<C&>(o).*field_ = NrbfPrimitiveTraits<V>::FromBits(v.bits);
    }

private:
    V C::*field_;
};

template <class C>
class StringField final : public NrbfMember {
public:
    StringField(std::string name, std::string C::*field) : NrbfMember(std::move(name)), field_(field) {}
    NrbfMemberType Type() const override { return {NrbfBinaryType::String, NrbfPrimitive::None, {}, false}; }
    // Passes a pointer to the field even when it is empty, so a null that was read as empty is
    // written back as an empty string. OptionalStringField keeps the two apart.
    void Write(NrbfWriter& w, const NrbfObject& o) const override { w.WriteString(&(static_cast<const C&>(o).*field_)); }
    // A null string reads as empty.
    void Assign(NrbfReader& r, NrbfObject& o, const NrbfValue& v) const override {
        std::string& field = static_cast<C&>(o).*field_;
        if (!r.TakeString(v, *this, field)) field.clear();
    }

private:
    std::string C::*field_;
};

template <class C>
class OptionalStringField final : public NrbfMember {
public:
    OptionalStringField(std::string name, std::optional<std::string> C::*field) : NrbfMember(std::move(name)), field_(field) {}
    NrbfMemberType Type() const override { return {NrbfBinaryType::String, NrbfPrimitive::None, {}, false}; }
    void Write(NrbfWriter& w, const NrbfObject& o) const override {
        const auto& s = static_cast<const C&>(o).*field_;
        // An engaged but empty optional is written as an empty string; only nullopt becomes null.
        w.WriteString(s ? &*s : nullptr);
    }
    void Assign(NrbfReader& r, NrbfObject& o, const NrbfValue& v) const override {
        std::string text;
        auto& field = static_cast<C&>(o).*field_;
        // A false result stands for a null string and clears any earlier value of the field.
        if (r.TakeString(v, *this, text))
            field = std::move(text);
        else
            field = std::nullopt;
    }

private:
    std::optional<std::string> C::*field_;
};

// Whether `type` names a class of the game's library, followed by `suffix`, whose objects are
// also a T (the class itself or one derived from it).
template <class T>
bool NamesAssignableClass(const NrbfMemberType& type, const NrbfRegistry& registry, std::string_view suffix) {
    // The ends_with test also keeps the length subtraction below from wrapping. With suffix "[]",
    // the name "Game.Item[]" is looked up as "Game.Item"; with an empty suffix the whole name is
    // used. A name the registry does not know gives false.
    if (type.binary != NrbfBinaryType::Class || !type.gameLibrary || !type.className.ends_with(suffix)) return false;
    const NrbfClass* cls = registry.Find(std::string_view(type.className).substr(0, type.className.size() - suffix.size()));
    return cls && cls->IsA<T>();
}

// Wraps the template test in a plain function, so that its address can be handed to the reader as
// the check for T.
template <class T>
bool IsAssignableTo(const NrbfClass& cls) {
    return cls.IsA<T>();
}

// Turns one stream value into a typed pointer. ResolveObject gives the object together with its
// registered class; a null object returns early, before cls is needed.
template <class T>
std::shared_ptr<T> CastItem(NrbfReader& r, const NrbfMember& m, const NrbfValue& v) {
    const NrbfClass* cls = nullptr;
    std::shared_ptr<NrbfObject> object = r.ResolveObject(v, m, &cls);
    if (!object) return nullptr;
    const NrbfClass& wanted = NrbfClassFor<T>();
    // An exact class match is settled by comparing pointers, and the derivation test runs only
    // when that fails. The cast below checks nothing at run time, so it depends on this test.
    if (cls != &wanted && !r.ClassIsA(*cls, wanted, &IsAssignableTo<T>))
        r.Fail(fmt::format("member \"{}\" refers to a {}, not a {}", m.name(), cls->name(), wanted.name()));
    // Its class is a T, and saved classes derive from NrbfObject singly and not virtually.
    return std::static_pointer_cast<T>(std::move(object));
}

template <class C, class T>
class RefField final : public NrbfMember {
public:
    RefField(std::string name, std::shared_ptr<T> C::*field) : NrbfMember(std::move(name)), field_(field) {}
    // The name is that of the declared T, whatever the object's actual class is. It throws if T is
    // not registered.
    NrbfMemberType Type() const override { return {NrbfBinaryType::Class, NrbfPrimitive::None, NrbfClassFor<T>().name(), true}; }
    // Wider than an exact match: a field of a base class also takes a stream member declared as a
    // registered class derived from it.
    bool Accepts(const NrbfMemberType& type, const NrbfRegistry& registry) const override {
        return NamesAssignableClass<T>(type, registry, "");
    }
    // An empty shared_ptr is passed on as a null pointer.
    void Write(NrbfWriter& w, const NrbfObject& o) const override { w.WriteObjectRef((static_cast<const C&>(o).*field_).get()); }
    void Assign(NrbfReader& r, NrbfObject& o, const NrbfValue& v) const override {
        static_cast<C&>(o).*field_ = CastItem<T>(r, *this, v);
    }

private:
    std::shared_ptr<T> C::*field_;
};

// Serves both T[] and List<T>, which look the same in C++ but differ in the stream. The list_
// flag, fixed at construction, chooses the declared type, the accepted types, the write call and
// how the items are resolved.
template <class C, class T>
class RefVectorField final : public NrbfMember {
public:
    RefVectorField(std::string name, std::vector<std::shared_ptr<T>> C::*field, bool list)
        : NrbfMember(std::move(name)), field_(field), list_(list) {}
    NrbfMemberType Type() const override {
        const NrbfClass& element = NrbfClassFor<T>();
        // A list counts as a system class even when its elements are the game's own, so the game
        // library goes into the class name and the flag at the end is false.
        if (list_)
            return {NrbfBinaryType::SystemClass, NrbfPrimitive::None,
                    NrbfRegistry::ListClassName(element.name(), NrbfRegistry::Instance().gameLibrary()), false};
        // The "[]" added here is the suffix that Accepts strips again to find the element class.
        return {NrbfBinaryType::Class, NrbfPrimitive::None, element.name() + "[]", true};
    }
    // An array may be one of a derived class (arrays of classes are covariant in .NET); a list
    // is always of its own element class.
    bool Accepts(const NrbfMemberType& type, const NrbfRegistry& registry) const override {
        if (list_) return type == Type();
        return NamesAssignableClass<T>(type, registry, "[]");
    }
    void Write(NrbfWriter& w, const NrbfObject& o) const override {
        auto& pool = w.RefPool();
        // The pool is shared, so this member's items are appended and marked by where they start:
        // with 5 entries present, 3 items take 5 to 7 and first is 5. An index stays valid if the
        // pool reallocates, which a pointer would not.
        const std::size_t first = pool.size();
        // The pool gets raw pointers without ownership, so the objects must outlive their use by
        // the writer. Null items are added too and keep their positions.
        for (const auto& item : static_cast<const C&>(o).*field_) pool.push_back(item.get());
        if (list_)
            w.WriteRefList(NrbfClassFor<T>(), first);
        else
            w.WriteRefArray(NrbfClassFor<T>(), first);
    }
    // A null array or list reads as empty.
    void Assign(NrbfReader& r, NrbfObject& o, const NrbfValue& v) const override {
        // The items are resolved before the field is cleared, so an exception thrown by this call
        // leaves the old contents in place.
        auto items = r.ResolveRefItems(v, *this, NrbfClassFor<T>(), list_, &IsAssignableTo<T>);
        auto& out = static_cast<C&>(o).*field_;
        out.clear();
        out.reserve(items.size());
        // Each element goes through the class check in CastItem, since one array may mix objects
        // of several classes derived from T.
        for (const NrbfValue& item : items) out.push_back(CastItem<T>(r, *this, item));
    }

private:
    std::vector<std::shared_ptr<T>> C::*field_;
    bool list_;
};

// The counterpart of RefVectorField for plain values. It does not override Accepts, because
// primitive element types have no derived classes to allow for.
template <class C, class V>
class PrimitiveVectorField final : public NrbfMember {
public:
    PrimitiveVectorField(std::string name, std::vector<V> C::*field, bool list)
        : NrbfMember(std::move(name)), field_(field), list_(list) {}
    NrbfMemberType Type() const override {
        constexpr NrbfPrimitive p = NrbfPrimitiveTraits<V>::code;
        if (list_)
            return {NrbfBinaryType::SystemClass, NrbfPrimitive::None,
                    NrbfRegistry::ListClassName(NrbfRegistry::PrimitiveTypeName(p), NrbfRegistry::kSystemLibrary), false};
        // An array of primitives is identified by its element code alone, so the class name stays
        // empty.
        return {NrbfBinaryType::PrimitiveArray, p, {}, false};
    }
    void Write(NrbfWriter& w, const NrbfObject& o) const override {
        auto& pool = w.ValuePool();
        const std::size_t first = pool.size();
        // Every value is widened to a 64-bit word, so one pool serves all element types; the code
        // passed to the write call below tells them apart.
        for (const auto& item : static_cast<const C&>(o).*field_) pool.push_back(NrbfPrimitiveTraits<V>::ToBits(item));
        if (list_)
            w.WritePrimitiveList(NrbfPrimitiveTraits<V>::code, first);
        else
            w.WritePrimitiveArray(NrbfPrimitiveTraits<V>::code, first);
    }
    void Assign(NrbfReader& r, NrbfObject& o, const NrbfValue& v) const override {
        auto items = r.ResolvePrimitiveItems(v, *this, NrbfPrimitiveTraits<V>::code, list_);
        auto& out = static_cast<C&>(o).*field_;
        out.clear();
        out.reserve(items.size());
        // No check for each item is needed here: the expected element code was given to the reader
        // in the call above.
        for (const NrbfValue& item : items) out.push_back(NrbfPrimitiveTraits<V>::FromBits(item.bits));
    }

private:
    std::vector<V> C::*field_;
    bool list_;
};

}  // namespace detail

// Both template arguments are deduced from the pointer: a std::int32_t field of a class C yields
// PrimitiveField<C, std::int32_t>.
template <class C, NrbfPrimitiveValue V>
std::unique_ptr<NrbfMember> NrbfField(std::string name, V C::*field) {
    return std::make_unique<detail::PrimitiveField<C, V>>(std::move(name), field);
}
template <class C>
std::unique_ptr<NrbfMember> NrbfField(std::string name, std::string C::*field) {
    return std::make_unique<detail::StringField<C>>(std::move(name), field);
}
template <class C>
std::unique_ptr<NrbfMember> NrbfField(std::string name, std::optional<std::string> C::*field) {
    return std::make_unique<detail::OptionalStringField<C>>(std::move(name), field);
}
template <class C, class T>
std::unique_ptr<NrbfMember> NrbfField(std::string name, std::shared_ptr<T> C::*field) {
    return std::make_unique<detail::RefField<C, T>>(std::move(name), field);
}
// A C# array (T[]) of objects or primitives.
template <class C, class T>
std::unique_ptr<NrbfMember> NrbfArray(std::string name, std::vector<std::shared_ptr<T>> C::*field) {
    return std::make_unique<detail::RefVectorField<C, T>>(std::move(name), field, false);
}
// Array or list cannot be deduced from a std::vector, so the caller chooses by function name. The
// choice must match the stream, as the two declare different types.
template <class C, NrbfPrimitiveValue V>
std::unique_ptr<NrbfMember> NrbfArray(std::string name, std::vector<V> C::*field) {
    return std::make_unique<detail::PrimitiveVectorField<C, V>>(std::move(name), field, false);
}
// A C# generic list (List<T>) of objects or primitives.
template <class C, class T>
std::unique_ptr<NrbfMember> NrbfList(std::string name, std::vector<std::shared_ptr<T>> C::*field) {
    return std::make_unique<detail::RefVectorField<C, T>>(std::move(name), field, true);
}
// Differs from the NrbfArray overload only in the final flag, which selects the List<T> form for
// writing and for reading.
template <class C, NrbfPrimitiveValue V>
std::unique_ptr<NrbfMember> NrbfList(std::string name, std::vector<V> C::*field) {
    return std::make_unique<detail::PrimitiveVectorField<C, V>>(std::move(name), field, true);
}

}  // namespace Engine
