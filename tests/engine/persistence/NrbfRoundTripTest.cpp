/*
 * Writes object graphs with NrbfWriter, reads them back with NrbfReader and compares the two, so
 * writer and reader have to agree on each kind of member that Probe has. Some tests also search
 * the written bytes for class names or repeated text, which a round trip alone would not reveal.
 * The last two cover what the registry and the writer refuse.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/persistence/NrbfError.h"
#include "engine/persistence/NrbfReader.h"
#include "engine/persistence/NrbfWriter.h"
#include "tests/engine/persistence/NrbfTestClasses.h"

namespace Engine::Testing {
namespace {

std::shared_ptr<Leaf> MakeLeaf(int n, std::string label) {
    auto l = std::make_shared<Leaf>();
    l->n = n;
    l->label = std::move(label);
    return l;
}

// The result is a new graph, so its pointers differ from the source's. Sharing is therefore tested
// by comparing pointers within the result.
template <class T>
std::shared_ptr<T> RoundTrip(const T& object) {
    auto bytes = NrbfWriter().Write(object);
    return NrbfReader().Read<T>(bytes);
}

TEST(NrbfRoundTrip, EveryMemberKindComesBackEqual) {
    Probe p;
    p.b = true;
    p.u8 = 250;
    p.i8 = -7;
    p.i16 = -30000;
    p.u16 = 65000;
    // Written as a difference because the literal 2147483648 does not fit an int, and the minus
    // would apply only afterwards.
    p.i32 = -2147483647 - 1;
    p.u32 = 4000000000u;
    p.i64 = -9000000000000000000;
    p.u64 = 18000000000000000000u;
    p.f = -1.25e-3f;
    p.d = 6.02214076e23;
    p.when = DateTime::FromCivil(2031, 7, 14, 23, 59, 58, DateTime::Kind::Local);
    // The text has 318 bytes, so its prefix is 0xBE 0x02: 62 + 2 * 128. Its two-byte and four-byte
    // UTF-8 characters make bytes and characters differ in number.
    p.text = "Kai \xC3\xA0 la mer \xF0\x9F\x90\x9F" + std::string(300, 'x');  // two-byte length prefix
    p.maybe = std::nullopt;
    p.first = MakeLeaf(1, "one");
    p.any = MakeLeaf(3, "");
    p.inner = std::make_shared<Outer::Inner>();
    p.inner->d = -0.5;
    // Holds first a second time and a null in the middle, so one vector tests both identity and
    // gaps.
    p.leaves = {p.first, nullptr, MakeLeaf(2, "two")};
    p.leafList = {MakeLeaf(4, "four")};
    p.ints = {1, -2, 2147483647};
    p.intList = {};
    p.floatList = {0.5f, 1e30f};

    auto q = RoundTrip(p);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->b, p.b);
    EXPECT_EQ(q->u8, p.u8);
    EXPECT_EQ(q->i8, p.i8);
    EXPECT_EQ(q->i16, p.i16);
    EXPECT_EQ(q->u16, p.u16);
    EXPECT_EQ(q->i32, p.i32);
    EXPECT_EQ(q->u32, p.u32);
    EXPECT_EQ(q->i64, p.i64);
    EXPECT_EQ(q->u64, p.u64);
    // Exact comparison is right for f and d, because the binary format stores them without
    // rounding to decimals.
    EXPECT_EQ(q->f, p.f);
    EXPECT_EQ(q->d, p.d);
    EXPECT_EQ(q->when, p.when);
    EXPECT_EQ(q->text, p.text);
    EXPECT_FALSE(q->maybe);
    ASSERT_TRUE(q->first);
    EXPECT_EQ(q->first->label, "one");
    EXPECT_FALSE(q->second);
    auto any = std::dynamic_pointer_cast<Leaf>(q->any);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->n, 3);
    EXPECT_EQ(q->inner->d, -0.5);
    ASSERT_EQ(q->leaves.size(), 3u);
    EXPECT_EQ(q->leaves[0], q->first);  // shared, not copied
    EXPECT_FALSE(q->leaves[1]);
    EXPECT_EQ(q->leaves[2]->label, "two");
    ASSERT_EQ(q->leafList.size(), 1u);
    EXPECT_EQ(q->leafList[0]->n, 4);
    EXPECT_EQ(q->ints, p.ints);
    EXPECT_TRUE(q->intList.empty());
    EXPECT_EQ(q->floatList, p.floatList);
}

TEST(NrbfRoundTrip, SharedObjectsAreWrittenOnceAndStayShared) {
    Probe p;
    p.first = p.second = MakeLeaf(9, "shared");
    p.leaves = {p.first, p.first};
    const auto bytes = NrbfWriter().Write(p);
    const std::string text(bytes.begin(), bytes.end());
    // Two copies of the text would be found at two different positions.
    EXPECT_EQ(text.find("shared"), text.rfind("shared"));
    auto q = NrbfReader().Read<Probe>(bytes);
    EXPECT_EQ(q->first, q->second);
    EXPECT_EQ(q->leaves[1], q->first);
}

TEST(NrbfRoundTrip, RunsOfNullsOfEveryLength) {
    // 255 is the longest run a one-byte count can hold and 256 the first that needs the four-byte
    // count; 1 is a lone null.
    for (std::size_t run : {1u, 2u, 255u, 256u, 1000u}) {
        Probe p;
        p.leaves.push_back(MakeLeaf(1, "a"));
        // Growing to run + 1 elements leaves exactly run null pointers behind the first leaf. The
        // leaves at both ends show whether the run shifted its neighbours.
        p.leaves.resize(run + 1);
        p.leaves.push_back(MakeLeaf(2, "b"));
        auto q = RoundTrip(p);
        ASSERT_EQ(q->leaves.size(), run + 2) << run;
        EXPECT_EQ(q->leaves.front()->n, 1);
        EXPECT_EQ(q->leaves.back()->n, 2);
        EXPECT_EQ(std::count(q->leaves.begin(), q->leaves.end(), nullptr), static_cast<long>(run));
    }
}

TEST(NrbfRoundTrip, NestedClassNamesAndTheLibraryAreRecorded) {
    Probe p;
    p.inner = std::make_shared<Outer::Inner>();
    const auto bytes = NrbfWriter().Write(p);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("Test.Outer+Inner"), std::string::npos);
    EXPECT_NE(text.find(NrbfRegistry::Instance().gameLibrary()), std::string::npos);
    // The leaf list is empty here, so its full class name, with the element's library in the
    // brackets, must be written even when there are no items.
    EXPECT_NE(text.find("System.Collections.Generic.List`1[[Test.Leaf, " + NrbfRegistry::Instance().gameLibrary() + "]]"),
              std::string::npos);
    EXPECT_NE(text.find("System.Collections.Generic.List`1[[System.Int32, mscorlib"), std::string::npos);
    EXPECT_EQ(bytes.back(), 11);  // message end
}

TEST(NrbfRoundTrip, AnUnregisteredObjectCannotBeWritten) {
    Link l;
    // Stranger is a Shape, so this compiles; that it has no registration comes out only when the
    // writer meets the object.
    l.next = std::make_shared<Stranger>();
    EXPECT_THROW(NrbfWriter().Write(l), NrbfError);
}

TEST(NrbfRoundTrip, TheRegistryRefusesASecondClassOfTheSameName) {
    LogCapture log;
    struct Twin : NrbfObject {};
    EXPECT_FALSE(NrbfRegistry::Instance().Add(std::make_unique<NrbfClass>(
        "Test.Leaf", std::type_index(typeid(Twin)), [] { return std::make_shared<Twin>(); },
        std::vector<std::unique_ptr<NrbfMember>>{})));
    // The first registration has to stay in force: a name that changed its class would make the
    // reader build the wrong objects.
    EXPECT_EQ(NrbfRegistry::Instance().Find("Test.Leaf")->type(), std::type_index(typeid(Leaf)));
}

}  // namespace
}  // namespace Engine::Testing
