/*
 * Feeds NrbfReader hand-built, mutated and truncated streams, and checks that damaged ones end in
 * an NrbfError while intact ones give the right object graph. The Stream builder puts records
 * together by hand, and a table pairs each damaged stream with a part of the message it must
 * cause. Other tests take valid bytes from NrbfWriter and then cut them or change them at random.
 * The type given to Read is the expected root class, so it has to match the first object unless
 * the mismatch is what is being tested.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/persistence/NrbfError.h"
#include "engine/persistence/NrbfReader.h"
#include "engine/persistence/NrbfWriter.h"
#include "tests/engine/persistence/NrbfTestClasses.h"

namespace Engine::Testing {
namespace {

// The stream is read as a Bag when bagRoot is set and as a Link otherwise. With the wrong flag the
// root's class would be refused before the intended damage is reached.
struct BadStream {
    const char* name;
    Stream stream;
    const char* error;  // part of the expected message
    bool bagRoot = false;
};

// Each link's value is the next link's whole record, so the bytes themselves nest. DeepInline(3)
// is link 1 containing link 2 containing link 3, whose next is null.
Stream DeepInline(int depth) {
    Stream s;
    s.Header().Library().LinkClass(1);
    for (int i = 2; i <= depth; ++i) s.LinkWithId(i);
    s.Null();
    return s.End();
}

// The same kind of chain laid out flat: each link holds just the id of the next, so the depth
// shows only when references are followed. LongChain(3) gives 1 to 2, 2 to 3, and 3 to null. The
// length must be at least 2, since the root refers to 2 in any case and a last link with id 1
// would repeat the root's id.
Stream LongChain(int length) {
    Stream s;
    s.Header().Library().LinkClass(1).Ref(2);
    for (int i = 2; i < length; ++i) s.LinkWithId(i).Ref(i + 1);
    s.LinkWithId(length).Null();
    return s.End();
}

// The expected text shows that the intended check refused the stream and not an earlier one, so
// rewording a message in the reader means changing its row here. Library id 2 and object id 2
// often stand in one stream without a clash, because the two kinds of id are separate.
std::vector<BadStream> Cases() {
    std::vector<BadStream> c;
    c.push_back({"empty", Stream{}, "empty"});
    c.push_back({"not a header", Stream{}.U8(5).I32(1), "does not start"});
    c.push_back({"other version", Stream{}.Header(1, 2).End(), "version"});
    // The object graph is complete here; the absent end record alone makes it an error.
    c.push_back({"no message end", Stream{}.Header().Library().LinkClass(1).Null(), "ends inside"});
    c.push_back({"no root", Stream{}.Header(4).Library().LinkClass(1).Null().End(), "root object 4 is missing"});
    c.push_back({"duplicate object id",
                 Stream{}.Header().Library().LinkClass(1).Ref(2).LinkWithId(2).Null().LinkWithId(2).Null().End(), "defined twice"});
    c.push_back({"duplicate library", Stream{}.Header().Library().Library().End(), "library id 2 is defined twice"});
    c.push_back({"dangling reference", Stream{}.Header().Library().LinkClass(1).Ref(5).End(), "undefined object id 5"});
    // Links own each other through shared_ptr, so a cycle that was let through would keep itself
    // alive for good.
    c.push_back({"cycle of two", Stream{}.Header().Library().LinkClass(1).Ref(2).LinkWithId(2).Ref(1).End(), "cycle"});
    c.push_back({"object referring to itself", Stream{}.Header().Library().LinkClass(1).Ref(1).End(), "cycle"});
    // A class record written by hand: id 1, the class name, 0 members, library 2. With no members
    // to object to, only the name can be refused.
    c.push_back({"unregistered class",
                 Stream{}.Header().Library().U8(5).I32(1).Str("System.Diagnostics.Process").I32(0).I32(2).End(), "not accepted"});
    // Test.Link is registered, but library id 2 stands for a different library here. A known class
    // name is not enough by itself.
    c.push_back({"registered name in another library",
                 Stream{}.Header().Library(2, "Evil, Version=1.0.0.0").LinkClass(1).Null().End(), "not accepted"});
    c.push_back({"undefined library", Stream{}.Header().LinkClass(1, 7).Null().End(), "library id 7 is not defined"});
    c.push_back({"interface as a class", Stream{}.Header().Library().U8(5).I32(1).Str("Test.IShape").I32(0).I32(2).End(), "interface"});
    // Type 0 with detail 8 describes next as a 32-bit integer, while the registered member is an
    // object pointer.
    c.push_back({"wrong member type",
                 Stream{}.Header().Library().U8(5).I32(1).Str("Test.Link").I32(1).Str("next").U8(0).U8(8).I32(2).I32(0).End(),
                 "expected"});
    c.push_back({"unknown member",
                 Stream{}.Header().Library().U8(5).I32(1).Str("Test.Link").I32(1).Str("prev").U8(4).Str("Test.IShape").I32(2).I32(2).Null().End(),
                 "no member"});
    c.push_back({"member count differs",
                 Stream{}.Header().Library().U8(5).I32(1).Str("Test.Link").I32(0).I32(2).End(), "expected 1"});
    // Nothing follows the count, yet the error has to be about the members and not about the
    // stream ending: the number is refused before any name is read.
    c.push_back({"huge member count", Stream{}.Header().Library().U8(5).I32(1).Str("Test.Link").I32(0x7FFFFFFF), "members"});
    c.push_back({"class without member types", Stream{}.Header().Library().U8(3).I32(1).Str("Test.Link").I32(0).End(),
                 "without member types"});
    // The record wants to reuse the class description of object 9, which does not occur in the
    // stream.
    c.push_back({"undefined class metadata", Stream{}.Header().Library().LinkWithId(1, 9).Null().End(), "undefined class metadata"});
    c.push_back({"string where an object belongs", Stream{}.Header().Library().LinkClass(1).U8(6).I32(2).Str("x").End(),
                 "other than an object"});
    // The length bytes give 127 + 127 * 128 + 3 * 16384 = 65535, and not one character follows.
    c.push_back({"string longer than the stream", Stream{}.Header().Library().LinkClass(1).U8(6).I32(2).U8(0xFF).U8(0xFF).U8(0x03),
                 "ends inside"});
    // Four bytes of 0xFF fill 28 bits and the fifth adds 7 more, so the length takes 35 bits and
    // cannot fit a non-negative 32-bit integer.
    c.push_back({"string length past 31 bits",
                 Stream{}.Header().Library().LinkClass(1).U8(6).I32(2).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F), "31 bits"});
    c.push_back({"object id 0", Stream{}.Header().Library().LinkClass(1).Ref(0).End(), "object id 0"});
    c.push_back({"unknown record", Stream{}.Header().U8(99), "unexpected record"});
    // This row and the next tell two depths apart: records nested in the bytes, and objects linked
    // by id in a flat stream.
    c.push_back({"deep inline nesting", DeepInline(5000), "nested too deeply"});
    c.push_back({"deep chain of references", LongChain(500), "chained too deeply"});
    // In the Bag rows the two values after BagClass are items and then list. Here items refers to
    // array 2, whose claimed length must be refused as a number, before any element is looked for.
    c.push_back({"huge array length", Stream{}.Header().Library().BagClass(1).Ref(2).Null().ShapeArray(2, 0x7FFFFFFF).End(),
                 "an array of 2147483647", true});
    c.push_back({"negative array length", Stream{}.Header().Library().BagClass(1).Ref(2).Null().ShapeArray(2, -1).End(),
                 "an array of -1", true});
    // A length of 1000 is believable, so reading goes on to the elements and meets the end record,
    // type 11, where the first should be.
    c.push_back({"array longer than the stream", Stream{}.Header().Library().BagClass(1).Ref(2).Null().ShapeArray(2, 1000).End(),
                 "unexpected record type 11", true});
    // Record 13 is a run of nulls with a one-byte count: 5 nulls for an array of 2 places.
    c.push_back({"null run past the array",
                 Stream{}.Header().Library().BagClass(1).Ref(2).Null().ShapeArray(2, 2).U8(13).U8(5).End(), "past the end", true});
    // Record 14 is the same run with a four-byte count, here claiming 2147483647 nulls for 3
    // places.
    c.push_back({"huge null run",
                 Stream{}.Header().Library().BagClass(1).Ref(2).Null().ShapeArray(2, 3).U8(14).I32(0x7FFFFFFF).End(), "past the end", true});
    c.push_back({"null run outside an array", Stream{}.Header().Library().LinkClass(1).U8(13).U8(2).End(), "outside an array"});
    // List 2 claims 2 items, but array 3 behind it has a single place. The opposite, an array
    // longer than the list's size, is normal and is read further down.
    c.push_back({"list size past its items",
                 Stream{}.Header().Library().BagClass(1).Null().Ref(2).ShapeList(2, 3, 2).ShapeArray(3, 1).Null().End(), "has size 2",
                 true});
    c.push_back({"negative list size",
                 Stream{}.Header().Library().BagClass(1).Null().Ref(2).ShapeList(2, 3, -1).ShapeArray(3, 1).Null().End(), "has size -1",
                 true});
    c.push_back({"list where an array belongs",
                 Stream{}.Header().Library().BagClass(1).Ref(2).Null().ShapeList(2, 3, 0).ShapeArray(3, 0).End(), "other than an array",
                 true});
    // The name is a properly formed list name in the right library, so the refusal has to come
    // from the element class inside it.
    c.push_back({"list of an unregistered class",
                 Stream{}.Header().Library().BagClass(1).Null().Ref(2).U8(4).I32(2)
                     .Str(NrbfRegistry::ListClassName("Evil", NrbfRegistry::Instance().gameLibrary())).I32(0).End(),
                 "list of \"Evil\"", true});
    c.push_back({"other system class",
                 Stream{}.Header().Library().BagClass(1).Null().Ref(2).U8(4).I32(2).Str("System.IO.FileInfo").I32(0).End(),
                 "not accepted", true});
    // A member's type may name a class assignable to the declared one, no other.
    const std::string other = "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The value is null, so only the type the record claims for the member can be wrong. It is
    // checked even when there is no object to compare it with.
    c.push_back({"unrelated class in an interface-typed member",
                 Stream{}.Header().Library().LinkClass(1, 2, "Test.Outer+Inner").Null().End(),
                 "is a class Test.Outer+Inner, expected a class Test.IShape or a class assignable to it"});
    // Test.Leaf from library 2 would be accepted for this member; here only the library of the
    // named type differs.
    c.push_back({"class of another library in an interface-typed member",
                 Stream{}.Header().Library().Library(3, other).LinkClass(1, 2, "Test.Leaf", 3).Null().End(),
                 "is a class Test.Leaf of another library"});
    c.push_back({"unregistered class in an interface-typed member",
                 Stream{}.Header().Library().LinkClass(1, 2, "Test.Evil").Null().End(), "expected a class Test.IShape"});
    // Assignability runs one way: a leaf fits where a shape is declared, but a shape does not fit
    // where a leaf is declared.
    c.push_back({"the interface in a member of one of its classes", Stream{}.Header().Library().PinClass(1, "Test.IShape").Null().End(),
                 "expected a class Test.Leaf"});
    c.push_back({"a sibling class in a class member", Stream{}.Header().Library().PinClass(1, "Test.Link").Null().End(),
                 "expected a class Test.Leaf"});
    // Unlike arrays, .NET lists are not covariant, so a list of leaves does not pass for a list of
    // shapes.
    c.push_back({"a list of a derived class", Stream{}.Header().Library().BagClass(1, "Test.IShape", "Test.Leaf").Null().Null().End(),
                 "member \"list\" of \"Test.Bag\" is a system class", true});
    {
        // Runs of nulls are cheap to claim: the total of all arrays is capped.
        Stream s;
        s.Header().Library().BagClass(1).Null().Null();
        // An array and its null run take 36 bytes of stream but claim 1048576 places, and the six
        // together claim 6291456. The root refers to none of them, yet they count towards the
        // total.
        for (int i = 0; i < 6; ++i) s.ShapeArray(10 + i, 1 << 20).U8(14).I32(1 << 20);
        c.push_back({"arrays of nulls past the total", s.End(), "too many array items", true});
    }
    return c;
}

TEST(NrbfReaderTest, DamagedStreamsAreErrorsWithAReason) {
    for (const auto& c : Cases()) {
        try {
            if (c.bagRoot)
                NrbfReader().Read<Bag>(c.stream.bytes);
            else
                NrbfReader().Read<Link>(c.stream.bytes);
            // Reached only when a damaged stream was accepted. The failure is recorded without a
            // throw, so the remaining rows still run; an exception other than NrbfError is not
            // caught and fails the whole test.
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const NrbfError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// .NET writes the class of the value it found as a member's type (for the first object of a
// class only; later ones reuse that record whatever their own values are).
TEST(NrbfReaderTest, AMemberTypeMayNameAClassAssignableToTheDeclaredOne) {
    // The reference to object 2 stands before its definition, so the member can be filled only
    // once the later record has been read.
    auto implementation = NrbfReader().Read<Link>(Stream{}.Header().Library().LinkClass(1, 2, "Test.Leaf").Ref(2).LeafObject(2, 5).End().bytes);
    auto leaf = std::dynamic_pointer_cast<Leaf>(implementation->next);
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->n, 5);

    // The first link names Test.Link; the second, reusing that record, holds a leaf.
    auto reused = NrbfReader().Read<Link>(
        Stream{}.Header().Library().LinkClass(1, 2, "Test.Link").Ref(2).LinkWithId(2).Ref(3).LeafObject(3, 6).End().bytes);
    auto second = std::dynamic_pointer_cast<Link>(reused->next);
    ASSERT_TRUE(second);
    ASSERT_TRUE(std::dynamic_pointer_cast<Leaf>(second->next));

    // The stream holds extra before the inherited n. The values 9 and 4 differ, so swapping the
    // two members would show.
    auto derived = NrbfReader().Read<Pin>(Stream{}.Header().Library().PinClass(1, "Test.BigLeaf").Ref(2).BigLeafObject(2, 9, 4).End().bytes);
    auto big = std::dynamic_pointer_cast<BigLeaf>(derived->leaf);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->extra, 9);
    EXPECT_EQ(big->n, 4);

    // Arrays of classes are covariant: an array of leaves where shapes are declared.
    auto bag = NrbfReader().Read<Bag>(Stream{}.Header().Library().BagClass(1, "Test.Leaf").Ref(2).Null()
                                          .ShapeArray(2, 2, "Test.Leaf").Ref(3).Null().LeafObject(3, 7).End().bytes);
    ASSERT_EQ(bag->items.size(), 2u);
    ASSERT_TRUE(std::dynamic_pointer_cast<Leaf>(bag->items[0]));
    EXPECT_FALSE(bag->items[1]);
}

TEST(NrbfReaderTest, TheHandBuiltStreamsAreValidWhenIntact) {
    auto chain = NrbfReader().Read<Link>(LongChain(10).bytes);
    int n = 0;
    // The cast holds because LongChain writes nothing but links; the null in the last one ends the
    // count.
    for (const Shape* s = chain.get(); s; s = static_cast<const Link*>(s)->next.get()) ++n;
    EXPECT_EQ(n, 10);
    // Array 2 has 3 places: a run of two nulls, then object 4. List 3 has size 1 but stands on
    // array 5 with 4 places, holding object 4 and three nulls.
    auto bag = NrbfReader().Read<Bag>(
        Stream{}.Header().Library().BagClass(1).Ref(2).Ref(3).ShapeArray(2, 3).U8(13).U8(2).Ref(4).ShapeList(3, 5, 1)
            .LinkClass(4).Null().ShapeArray(5, 4).Ref(4).U8(13).U8(3).End().bytes);
    ASSERT_EQ(bag->items.size(), 3u);
    EXPECT_FALSE(bag->items[0]);
    EXPECT_TRUE(bag->items[2]);
    ASSERT_EQ(bag->list.size(), 1u);  // the items past _size are not the list's
    EXPECT_EQ(bag->list[0], bag->items[2]);
}

// One array held by a member and by a list, one text held by two objects: every holder gets them.
TEST(NrbfReaderTest, SharedArraysObjectsAndTextsReachEveryHolder) {
    Stream s;
    // Array 2 is the value of items and also the storage of list 3, whose size equals the array's
    // length.
    s.Header().Library().BagClass(1).Ref(2).Ref(3).ShapeArray(2, 2).Ref(4).Ref(5).ShapeList(3, 2, 2);
    // Leaf 4 brings the class description. Its n is 1 and its label is a string record with id 6.
    s.U8(5).I32(4).Str("Test.Leaf").I32(2).Str("n").Str("label").U8(0).U8(1).U8(8).I32(2).I32(1).U8(6).I32(6).Str("shared text");
    // Leaf 5 reuses the description of object 4. Its n is 2, and its label is only a reference to
    // id 6: strings take ids and are referred to just as objects are.
    s.U8(1).I32(5).I32(4).I32(2).Ref(6);
    auto bag = NrbfReader().Read<Bag>(s.End().bytes);
    ASSERT_EQ(bag->items.size(), 2u);
    ASSERT_EQ(bag->list.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(bag->items[i]);
        EXPECT_EQ(bag->items[i], bag->list[i]);
        EXPECT_EQ(std::static_pointer_cast<Leaf>(bag->items[i])->label, "shared text");
    }
}

TEST(NrbfReaderTest, ARootOfAnotherClassIsRefused) {
    Leaf leaf;
    const auto bytes = NrbfWriter().Write(leaf);
    EXPECT_THROW(NrbfReader().Read<Link>(bytes), NrbfError);
    // The same bytes read well as a Leaf, so the refusal above is about the requested root class
    // and not about the stream.
    EXPECT_TRUE(NrbfReader().Read<Leaf>(bytes));
}

TEST(NrbfReaderTest, AnObjectOfAnotherClassThanItsMemberTakesIsRefused) {
    // The record names the member's own class, but the object is of a sibling class.
    Stream s;
    // The check of the named member type passes here. Only comparing the object itself keeps a
    // Link from ending up behind a pointer to Leaf.
    s.Header().Library().PinClass(1).Ref(2).LinkClass(2).Null().End();
    try {
        NrbfReader().Read<Pin>(s.bytes);
        ADD_FAILURE() << "read without error";
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("refers to a Test.Link, not a Test.Leaf"), std::string::npos) << e.what();
    }
}

TEST(NrbfReaderTest, AnObjectOfTheWrongClassInATypedMemberIsRefused) {
    // Link.next is declared Test.IShape; an Outer+Inner object is no shape.
    Stream s;
    // This time the object stands inline as the value of next. Primitive type 6 is a double, and
    // the two zero integers are its eight bytes.
    s.Header().Library().LinkClass(1).U8(5).I32(2).Str("Test.Outer+Inner").I32(1).Str("d").U8(0).U8(6).I32(2).I32(0).I32(0).End();
    try {
        NrbfReader().Read<Link>(s.bytes);
        ADD_FAILURE() << "read without error";
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("refers to a Test.Outer+Inner, not a Test.IShape"), std::string::npos) << e.what();
    }
}

TEST(NrbfReaderTest, RandomBytesAndMutationsNeverCrash) {
    // The fixed seed repeats the same streams on each run, so a failure can be reproduced.
    std::mt19937 rng(1234);
    Probe p;
    p.first = std::make_shared<Leaf>();
    p.leaves = {p.first, nullptr};
    p.leafList = {p.first};
    p.ints = {1, 2, 3};
    p.text = "text";
    const auto valid = NrbfWriter().Write(p);
    int errors = 0;
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::uint8_t> bytes = valid;
        // A third of the rounds are pure noise of 0 to 199 bytes. The others overwrite 1 to 4
        // bytes of a valid stream, possibly hitting the same place twice.
        if (i % 3 == 0) {
            bytes.resize(rng() % 200);
            for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
        } else {
            for (int k = 0; k < 1 + i % 4; ++k) bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng());
        }
        try {
            // Reading without an error is allowed, since a changed byte may only alter a value and
            // leave the stream well formed.
            NrbfReader().Read<Probe>(bytes);
        } catch (const NrbfError&) {
            ++errors;
        }
    }
    // Noise accounts for just 1000 of the 3000 rounds, so passing this needs errors from the
    // mutated streams as well.
    EXPECT_GT(errors, 1000);
}

TEST(NrbfReaderTest, TruncationAtEveryByteIsAnError) {
    Probe p;
    p.first = std::make_shared<Leaf>();
    p.leafList = {p.first};
    p.text = "some text";
    const auto valid = NrbfWriter().Write(p);
    // Starts at the empty stream and stops one short of the full size, where only the end record
    // is cut off.
    for (std::size_t n = 0; n < valid.size(); ++n) {
        std::vector<std::uint8_t> cut(valid.begin(), valid.begin() + static_cast<long>(n));
        EXPECT_THROW(NrbfReader().Read<Probe>(cut), NrbfError) << n;
    }
}

}  // namespace
}  // namespace Engine::Testing
