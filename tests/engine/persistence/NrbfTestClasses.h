#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/persistence/NrbfRegistration.h"

// Small classes covering every member kind the stream reader and writer support.
namespace Engine::Testing {

struct Shape : NrbfObject {};
inline const NrbfInterface<Shape> kShapeClass{"Test.IShape"};

struct Leaf : Shape {
    std::int32_t n = 0;
    std::string label;
};
inline const NrbfRegistration<Leaf> kLeafClass{"Test.Leaf", NrbfField("n", &Leaf::n), NrbfField("label", &Leaf::label)};

struct Link : Shape {
    std::shared_ptr<Shape> next;
};
inline const NrbfRegistration<Link> kLinkClass{"Test.Link", NrbfField("next", &Link::next)};

struct Outer {
    struct Inner : NrbfObject {
        double d = 0;
    };
};
inline const NrbfRegistration<Outer::Inner> kInnerClass{"Test.Outer+Inner", NrbfField("d", &Outer::Inner::d)};

struct Bag : NrbfObject {
    std::vector<std::shared_ptr<Shape>> items;
    std::vector<std::shared_ptr<Shape>> list;
};
inline const NrbfRegistration<Bag> kBagClass{"Test.Bag", NrbfArray("items", &Bag::items), NrbfList("list", &Bag::list)};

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
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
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
    Stream& Library(std::int32_t id = 2, const std::string& name = NrbfRegistry::Instance().gameLibrary()) {
        return U8(12).I32(id).Str(name);
    }
    // A Test.Link class record; its one value must follow.
    Stream& LinkClass(std::int32_t id, std::int32_t lib = 2) {
        return U8(5).I32(id).Str("Test.Link").I32(1).Str("next").U8(4).Str("Test.IShape").I32(lib).I32(lib);
    }
    Stream& LinkWithId(std::int32_t id, std::int32_t meta = 1) { return U8(1).I32(id).I32(meta); }
    Stream& BagClass(std::int32_t id) {
        return U8(5).I32(id).Str("Test.Bag").I32(2).Str("items").Str("list").U8(4).U8(3)
            .Str("Test.IShape[]").I32(2).Str(NrbfRegistry::ListClassName("Test.IShape", NrbfRegistry::Instance().gameLibrary())).I32(2);
    }
    Stream& ShapeArray(std::int32_t id, std::int32_t length) {
        return U8(7).I32(id).U8(0).I32(1).I32(length).U8(4).Str("Test.IShape").I32(2);
    }
    Stream& ShapeList(std::int32_t id, std::int32_t itemsId, std::int32_t size) {
        return U8(4).I32(id).Str(NrbfRegistry::ListClassName("Test.IShape", NrbfRegistry::Instance().gameLibrary()))
            .I32(3).Str("_items").Str("_size").Str("_version").U8(4).U8(0).U8(0).Str("Test.IShape[]").I32(2).U8(8).U8(8)
            .Ref(itemsId).I32(size).I32(0);
    }
    Stream& Ref(std::int32_t id) { return U8(9).I32(id); }
    Stream& Null() { return U8(10); }
    Stream& End() { return U8(11); }
};

}  // namespace Engine::Testing
