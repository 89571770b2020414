/*
 * Supplies a small family of serializable classes and a builder for hand-made streams, shared by
 * the reader and round-trip tests. Including the header is enough to register the classes: the
 * registrations are namespace-scope constants, and being inline they exist once however many files
 * include them. The builder's methods append bytes and return the stream, so a chain of calls
 * reads in the order of the bytes. It does not check what it is given, which is what allows
 * damaged streams to be built.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/persistence/NrbfRegistration.h"

// Small classes covering every member kind the stream reader and writer support.
namespace Engine::Testing {

struct Shape : NrbfObject {};
// Registered as an interface: members may be declared with this name, but an object of this class
// in a stream is refused.
inline const NrbfInterface<Shape> kShapeClass{"Test.IShape"};

struct Leaf : Shape {
    std::int32_t n = 0;
    std::string label;
};
// LeafObject below writes these names and types by hand, so a change here has to be made there
// too.
inline const NrbfRegistration<Leaf> kLeafClass{"Test.Leaf", NrbfField("n", &Leaf::n), NrbfField("label", &Leaf::label)};

// Derived from a registered class; its inherited members come after its own.
struct BigLeaf : Leaf {
    std::int32_t extra = 0;
};
// Inherited members carry the name of their declaring class in front, as .NET writes them, so they
// cannot clash with a member of the derived class.
inline const NrbfRegistration<BigLeaf> kBigLeafClass{"Test.BigLeaf", NrbfField("extra", &BigLeaf::extra),
                                                     NrbfField("Leaf+n", &Leaf::n), NrbfField("Leaf+label", &Leaf::label)};

// Since next takes any shape, a link can hold a leaf or another link, which is what the nesting,
// chain and cycle cases are built from.
struct Link : Shape {
    std::shared_ptr<Shape> next;
};
inline const NrbfRegistration<Link> kLinkClass{"Test.Link", NrbfField("next", &Link::next)};

// A member declared as a class, not an interface.
struct Pin : NrbfObject {
    std::shared_ptr<Leaf> leaf;
};
inline const NrbfRegistration<Pin> kPinClass{"Test.Pin", NrbfField("leaf", &Pin::leaf)};

struct Outer {
    // Not a Shape, so it also serves as the object that does not fit a shape member. Its
    // registered name joins the outer and the nested class with a plus sign.
    struct Inner : NrbfObject {
        double d = 0;
    };
};
inline const NrbfRegistration<Outer::Inner> kInnerClass{"Test.Outer+Inner", NrbfField("d", &Outer::Inner::d)};

struct Bag : NrbfObject {
    std::vector<std::shared_ptr<Shape>> items;
    std::vector<std::shared_ptr<Shape>> list;
};
// Both members have the same C++ type; the choice of NrbfArray or NrbfList alone decides which
// form the stream has to hold.
inline const NrbfRegistration<Bag> kBagClass{"Test.Bag", NrbfArray("items", &Bag::items), NrbfList("list", &Bag::list)};

// The defaults are false, zero or empty, so a member the reader skipped differs from the source
// wherever a test sets another value.
struct Probe : NrbfObject {
    bool b = false;
    std::uint8_t u8 = 0;
    std::int8_t i8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    DateTime when;
    std::string text;
    // Can tell a null text from an empty one, which a plain string cannot.
    std::optional<std::string> maybe;
    std::shared_ptr<Leaf> first;
    std::shared_ptr<Leaf> second;
    std::shared_ptr<Shape> any;
    std::shared_ptr<Outer::Inner> inner;
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::vector<std::shared_ptr<Leaf>> leafList;
    std::vector<std::int32_t> ints;
    std::vector<std::int32_t> intList;
    std::vector<float> floatList;
};
inline const NrbfRegistration<Probe> kProbeClass{
    "Test.Probe",
    NrbfField("b", &Probe::b), NrbfField("u8", &Probe::u8), NrbfField("i8", &Probe::i8),
    NrbfField("i16", &Probe::i16), NrbfField("u16", &Probe::u16), NrbfField("i32", &Probe::i32),
    NrbfField("u32", &Probe::u32), NrbfField("i64", &Probe::i64), NrbfField("u64", &Probe::u64),
    NrbfField("f", &Probe::f), NrbfField("d", &Probe::d), NrbfField("when", &Probe::when),
    NrbfField("text", &Probe::text), NrbfField("maybe", &Probe::maybe), NrbfField("first", &Probe::first),
    NrbfField("second", &Probe::second), NrbfField("any", &Probe::any), NrbfField("inner", &Probe::inner),
    NrbfArray("leaves", &Probe::leaves), NrbfList("leafList", &Probe::leafList), NrbfArray("ints", &Probe::ints),
    NrbfList("intList", &Probe::intList), NrbfList("floatList", &Probe::floatList)};

// Never registered: writing it must fail.
struct Stranger : Shape {};

// Builds streams byte by byte for the damaged-input cases.
struct Stream {
    std::vector<std::uint8_t> bytes;
    Stream& U8(std::uint8_t v) { bytes.push_back(v); return *this; }
    Stream& I32(std::int32_t v) {
        // Lowest byte first. The cast to unsigned makes negative values shift as plain bit
        // patterns: -1 becomes four bytes of 0xFF.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // The prefix counts bytes, 7 bits at a time from the lowest, with the top bit set while more
    // follow. A length of 300 gives 0xAC 0x02: 300 & 127 is 44, plus 128 is 172, and 300 >> 7 is
    // 2. The loop body runs at least once, so an empty string still gets its single 0 byte.
    Stream& Str(const std::string& s) {
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            bytes.push_back(n ? b | 0x80 : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Stream& Header(std::int32_t root = 1, std::int32_t major = 1) { return U8(0).I32(root).I32(-1).I32(major).I32(0); }
    // Id 2 is what the class helpers below write or default to, so a stream using them needs a
    // library with that id.
    Stream& Library(std::int32_t id = 2, const std::string& name = NrbfRegistry::Instance().gameLibrary()) {
        return U8(12).I32(id).Str(name);
    }
    // A Test.Link class record; its one value must follow. .NET may name the class of the value
    // it found as the member's type, in another library than the class's own (`typeLib`).
    Stream& LinkClass(std::int32_t id, std::int32_t lib = 2, const std::string& nextType = "Test.IShape", std::int32_t typeLib = 0) {
        // A typeLib of 0 means the class's own library, so 0 cannot be passed as a library id of
        // its own.
        return U8(5).I32(id).Str("Test.Link").I32(1).Str("next").U8(4).Str(nextType).I32(typeLib ? typeLib : lib).I32(lib);
    }
    // A Test.Pin class record; its one value must follow.
    Stream& PinClass(std::int32_t id, const std::string& leafType = "Test.Leaf") {
        return U8(5).I32(id).Str("Test.Pin").I32(1).Str("leaf").U8(4).Str(leafType).I32(2).I32(2);
    }
    // A whole Test.Leaf or Test.BigLeaf, with a null label.
    Stream& LeafObject(std::int32_t id, std::int32_t n) {
        // After the names come the type bytes, 0 for a primitive and 1 for a string, then the
        // detail 8, a 32-bit integer, for n alone. The library id and the values follow.
        return U8(5).I32(id).Str("Test.Leaf").I32(2).Str("n").Str("label").U8(0).U8(1).U8(8).I32(2).I32(n).Null();
    }
    Stream& BigLeafObject(std::int32_t id, std::int32_t extra, std::int32_t n) {
        // The values stand in the order of the names: extra, n, then the null label.
        return U8(5).I32(id).Str("Test.BigLeaf").I32(3).Str("extra").Str("Leaf+n").Str("Leaf+label").U8(0).U8(0).U8(1)
            .U8(8).U8(8).I32(2).I32(extra).I32(n).Null();
    }
    // Takes names and types from the class record of the object with id meta, which has to come
    // earlier in the stream, so only the values follow.
    Stream& LinkWithId(std::int32_t id, std::int32_t meta = 1) { return U8(1).I32(id).I32(meta); }
    Stream& BagClass(std::int32_t id, const std::string& itemsElement = "Test.IShape", const std::string& listElement = "Test.IShape") {
        // Two values must follow, items and then list. Type 4 is a class with a library, hence the
        // id after its name, while type 3 is a system class given by name alone.
        return U8(5).I32(id).Str("Test.Bag").I32(2).Str("items").Str("list").U8(4).U8(3)
            .Str(itemsElement + "[]").I32(2).Str(NrbfRegistry::ListClassName(listElement, NrbfRegistry::Instance().gameLibrary())).I32(2);
    }
    Stream& ShapeArray(std::int32_t id, std::int32_t length, const std::string& element = "Test.IShape") {
        // A one-dimensional array record. Elements for exactly length places must follow, where a
        // null run counts for as many places as it claims.
        return U8(7).I32(id).U8(0).I32(1).I32(length).U8(4).Str(element).I32(2);
    }
    Stream& ShapeList(std::int32_t id, std::int32_t itemsId, std::int32_t size) {
        // A system class record, so no library id closes it. The items are only referred to: the
        // array itemsId has to be added as a record of its own, and size says how many of its
        // places belong to the list.
        return U8(4).I32(id).Str(NrbfRegistry::ListClassName("Test.IShape", NrbfRegistry::Instance().gameLibrary()))
            .I32(3).Str("_items").Str("_size").Str("_version").U8(4).U8(0).U8(0).Str("Test.IShape[]").I32(2).U8(8).U8(8)
            .Ref(itemsId).I32(size).I32(0);
    }
    // The id may belong to a record that comes later in the stream.
    Stream& Ref(std::int32_t id) { return U8(9).I32(id); }
    Stream& Null() { return U8(10); }
    Stream& End() { return U8(11); }
};

}  // namespace Engine::Testing
