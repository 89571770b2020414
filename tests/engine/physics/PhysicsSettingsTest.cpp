/*
 * Reads layer names and the layer collision matrix from JSON text or a file, and checks both the
 * accepted settings and the exact wording of each refusal. Parse feeds text straight to
 * PhysicsSettings::FromText, which returns no value and fills the error string on bad input. The
 * last two tests go through LayerMask, whose lookups use the settings of the current world and
 * find nothing when there is none.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>

#include "engine/physics/PhysicsSettings.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;
using Engine::Testing::PhysicsTest;

namespace {

// Fixes the source name, which is why the expected messages begin with "physics.json: ".
std::optional<PhysicsSettings> Parse(std::string_view text, std::string& error) {
    return PhysicsSettings::FromText(text, "physics.json", error);
}

TEST(PhysicsSettings, DefaultsNameLayerZeroAndLetEveryLayerMeetEveryLayer) {
    PhysicsSettings s;
    EXPECT_EQ(s.LayerToName(0), "Default");
    EXPECT_EQ(s.NameToLayer("Default"), 0);
    EXPECT_EQ(s.NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
    EXPECT_TRUE(s.LayersCollide(0, 31));
    // Layers run from 0 to 31. An index outside that range answers false, 0 or an empty name and
    // must not reach a bit shift, which would be undefined for 32 or -1.
    EXPECT_FALSE(s.LayersCollide(0, 32));
    EXPECT_FALSE(s.LayersCollide(-1, 0));
    EXPECT_EQ(s.CollisionMask(40), 0u);
    EXPECT_EQ(s.LayerToName(32), "");
    EXPECT_FALSE(s.SetLayerName(32, "Beyond"));
}

TEST(PhysicsSettings, ReadsNamesAndASymmetricCollisionMatrix) {
    std::string error;
    auto s = Parse(R"({
        "layers": {"8": "Player", "9": "Worker", "10": "Buying Point", "31": "Customer"},
        "ignoreCollisions": [["Player", "Buying Point"], ["Worker", "Worker"]]
    })", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->NameToLayer("Buying Point"), 10);
    EXPECT_EQ(s->LayerToName(31), "Customer");
    // The text does not mention layer 0, which keeps its built-in name.
    EXPECT_EQ(s->LayerToName(0), "Default");
    EXPECT_FALSE(s->LayersCollide(8, 10));
    // The pair was written in one order only, yet it must hold in both.
    EXPECT_FALSE(s->LayersCollide(10, 8));
    // A pair that names one layer twice stops that layer from meeting itself.
    EXPECT_FALSE(s->LayersCollide(9, 9));
    EXPECT_TRUE(s->LayersCollide(8, 9));
    EXPECT_TRUE(s->LayersCollide(10, 10));
    // Every bit stays set except bit 10, the one layer that Player ignores.
    EXPECT_EQ(s->CollisionMask(8), ~(1u << 10));
}

TEST(PhysicsSettings, EmptyObjectGivesTheDefaults) {
    std::string error = "stale";
    auto s = Parse("{}", error);
    ASSERT_TRUE(s);
    // A successful parse clears the text left over from an earlier failure, so a caller can reuse
    // one string.
    EXPECT_EQ(error, "");
    EXPECT_EQ(s->LayerToName(0), "Default");
}

struct BadCase {
    const char* name;
    const char* text;
    const char* message;  // the whole error, source included
};

// Names the case in failure output, where GoogleTest would otherwise print the bytes of its
// pointers.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadPhysicsSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadPhysicsSettings, AreRefusedWithAMessageNamingTheField) {
    std::string error;
    EXPECT_FALSE(Parse(GetParam().text, error));
    // The whole message is compared, so a change to its wording must be made in the table below as
    // well.
    EXPECT_EQ(error, GetParam().message);
}

// Some refusals are less obvious. "08" is turned down for its spelling, before it could clash with
// "8". "Default" is already taken by layer 0 even though the text never lists it, and for the same
// reason a pair may use that name. In IgnoreUnknownLayer the first pair is valid, so the error
// points at index 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPhysicsSettings,
    ::testing::Values(
        BadCase{"NotAnObject", "[]", "physics.json: physics settings must be a JSON object"},
        BadCase{"UnknownField", R"({"layer": {}})",
                "physics.json: unknown field \"layer\" (expected \"layers\" or \"ignoreCollisions\")"},
        BadCase{"LayersNotAnObject", R"({"layers": ["Player"]})",
                "physics.json: \"layers\" must be an object of layer index to name"},
        BadCase{"IndexTooLarge", R"({"layers": {"32": "Player"}})",
                "physics.json: layers.\"32\": a layer index must be a whole number from 0 to 31"},
        BadCase{"IndexNegative", R"({"layers": {"-1": "Player"}})",
                "physics.json: layers.\"-1\": a layer index must be a whole number from 0 to 31"},
        BadCase{"IndexNotANumber", R"({"layers": {"eight": "Player"}})",
                "physics.json: layers.\"eight\": a layer index must be a whole number from 0 to 31"},
        BadCase{"IndexWithLeadingZero", R"({"layers": {"8": "Player", "08": "Worker"}})",
                "physics.json: layers.\"08\": a layer index must be a whole number from 0 to 31"},
        BadCase{"NameNotText", R"({"layers": {"8": 3}})", "physics.json: layers.\"8\": the name must be a non-empty text"},
        BadCase{"NameEmpty", R"({"layers": {"8": ""}})", "physics.json: layers.\"8\": the name must be a non-empty text"},
        BadCase{"NameTwice", R"({"layers": {"8": "Player", "9": "Player"}})",
                "physics.json: layers.\"9\": the name \"Player\" is already layer 8"},
        BadCase{"DefaultTakenAgain", R"({"layers": {"3": "Default"}})",
                "physics.json: layers.\"3\": the name \"Default\" is already layer 0"},
        BadCase{"IgnoreNotAList", R"({"ignoreCollisions": {"Player": "Worker"}})",
                "physics.json: \"ignoreCollisions\" must be a list of pairs of layer names"},
        BadCase{"IgnoreNotAPair", R"({"layers": {"8": "Player"}, "ignoreCollisions": [["Player"]]})",
                "physics.json: ignoreCollisions[0]: expected a pair of layer names"},
        BadCase{"IgnoreByNumber", R"({"ignoreCollisions": [[0, 0]]})",
                "physics.json: ignoreCollisions[0]: expected a pair of layer names"},
        BadCase{"IgnoreUnknownLayer", R"({"layers": {"8": "Player"}, "ignoreCollisions": [["Player", "Default"], ["Player", "Ghost"]]})",
                "physics.json: ignoreCollisions[1]: no layer is named \"Ghost\""}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(PhysicsSettings, BrokenJsonNamesTheSource) {
    std::string error;
    EXPECT_FALSE(Parse(R"({"layers": {"8": "Player",})", error));
    // Only the start is checked, because what follows is the description of the syntax error
    // itself.
    EXPECT_THAT(error, ::testing::StartsWith("physics.json: not valid JSON: "));
}

TEST(PhysicsSettings, LoadsAFileAndReportsAMissingOne) {
    const std::string path = ::testing::TempDir() + "kelp_physics_settings.json";
    {
        // The inner block closes the stream, which flushes the text to disk before LoadFile opens
        // the path.
        std::ofstream out(path);
        out << R"({"layers": {"12": "Worker"}})";
    }
    std::string error;
    auto s = PhysicsSettings::LoadFile(path, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->NameToLayer("Worker"), 12);
    // Removing the file also sets up the second half of the test, which loads the same path and
    // must fail.
    std::remove(path.c_str());

    EXPECT_FALSE(PhysicsSettings::LoadFile(path, error));
    EXPECT_EQ(error, path + ": cannot open the physics settings");
}

TEST_F(PhysicsTest, LayerLookupsReadTheCurrentWorldsSettings) {
    // The world has not been configured yet, so only the built-in name exists and "Player" gives
    // -1.
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Player"}), 0u) << "unknown names add nothing";
    PhysicsSettings s;
    s.SetLayerName(8, "Player");
    s.SetLayerName(9, "Worker");
    physics().Configure(s);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Worker");
    // Ghost is skipped without spoiling the rest: the mask is 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Worker", "Ghost"}), (1u << 8) | (1u << 9));
    EXPECT_EQ(LayerMask::Bit(31), 1u << 31);
    // An index outside 0 to 31 gives an empty mask, so a -1 from a failed name lookup selects
    // nothing.
    EXPECT_EQ(LayerMask::Bit(32), 0u);
    EXPECT_EQ(LayerMask::Bit(-1), 0u);
}

TEST(LayerMaskWithoutWorld, FindsNothing) {
    // The test depends on no world being alive, so it stops here if one is. Without a world even
    // the built-in "Default" is not found.
    ASSERT_EQ(World::currentOrNull(), nullptr);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), -1);
    EXPECT_EQ(LayerMask::LayerToName(0), "");
}

}  // namespace
