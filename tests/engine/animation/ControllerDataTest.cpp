/*
 * Checks how controller data is read, without any game object or frame. FromJson either returns a
 * controller with the omitted values filled in, or returns nothing and explains why in the error
 * string. The library test goes through real files in a temporary folder; the library's folder is
 * shared by the whole process, so that test saves the setting first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/animation/Animator.h"
#include "tests/engine/animation/AnimationFixture.h"

namespace Engine::Testing {
namespace {

// Two layers are needed because the defaults depend on position: the first is named "Base Layer"
// with weight 1, the second takes its index as its name and weight 0.
TEST(ControllerData, DefaultsWhenTheDataGivesNone) {
    std::string error;
    auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Go", "type": "trigger"}],
      "layers": [{"states": [{"name": "Idle", "events": [{"name": "Done"}],
                              "transitions": [{"to": "Idle", "conditions": [{"parameter": "Go"}]}]}]},
                 {"states": [{"name": "Idle"}]}]})"),
                                          "Defaults", error);
    // Stops the test here on failure, since the lines below dereference the controller.
    ASSERT_TRUE(c) << error;
    const AnimatorState& s = c->layers[0].states[0];
    EXPECT_DOUBLE_EQ(s.clip.length, AnimationClip::kDefaultLength);
    EXPECT_EQ(s.clip.name, "Idle");
    EXPECT_FALSE(s.clip.loop);
    ASSERT_EQ(s.clip.events.size(), 1u);
    EXPECT_DOUBLE_EQ(s.clip.events[0].time, s.clip.length) << "an event without a time sits at the end";
    EXPECT_FALSE(s.transitions[0].hasExitTime) << "a transition with conditions leaves at once";
    EXPECT_EQ(c->layers[0].name, "Base Layer");
    EXPECT_FLOAT_EQ(c->layers[0].defaultWeight, 1.0f);
    EXPECT_EQ(c->layers[1].name, "Layer 1");
    EXPECT_FLOAT_EQ(c->layers[1].defaultWeight, 0.0f);
    // The path is built from the default layer name, so lookup by full path works for a layer the
    // data left unnamed. The result is the state's index in the layer.
    EXPECT_EQ(c->layers[0].FindState(Animator::StringToHash("Base Layer.Idle")), 0);
}

// Each malformed controller is refused with a message that says where.
TEST(ControllerData, MalformedDataIsRefusedWithItsPlace) {
    // Each text is well-formed JSON with a single mistake in its content, so the parse call
    // succeeds and the refusal comes from FromJson. The message is a fragment to be found in the
    // error, which leaves the rest of the wording free.
    struct Row {
        const char* json;
        const char* message;
    } rows[] = {
        {R"([])", "must be a JSON object"},
        {R"({"layers": []})", "non-empty \"layers\""},
        {R"({"layers": [{"states": [{"name": "A"}]}], "extra": 1})", "unknown field \"extra\""},
        {R"({"layers": [{"states": [{"name": "A", "lenght": 1}]}]})", "unknown field \"lenght\""},
        {R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})", "\"length\" must be a number above 0"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "declared twice"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})", "unknown state 'B'"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "hasExitTime": false}]}]}]})",
         "needs conditions or an exit time"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [
             {"to": "A", "conditions": [{"parameter": "Nope"}]}]}]}]})", "unknown parameter 'Nope'"},
        {R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"states": [{"name": "A", "transitions": [
             {"to": "A", "conditions": [{"parameter": "F", "mode": "if"}]}]}]}]})", "does not apply"},
        {R"({"parameters": [{"name": "I", "type": "int"}], "layers": [{"states": [{"name": "A", "transitions": [
             {"to": "A", "conditions": [{"parameter": "I", "mode": "greater"}]}]}]}]})", "needs a \"threshold\""},
        {R"({"parameters": [{"name": "T", "type": "trigger", "default": true}], "layers": [{"states": [{"name": "A"}]}]})",
         "a trigger has no default"},
        {R"({"parameters": [{"name": "X", "type": "string"}], "layers": [{"states": [{"name": "A"}]}]})",
         "\"type\" must be"},
        {R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})", "unknown state 'Z'"},
        {R"({"layers": [{"states": [{"name": "A", "events": [{"time": 0.1}]}]}]})", "has no \"name\""},
    };
    for (const Row& r : rows) {
        // A new string for each row keeps an earlier message from satisfying a later check.
        std::string error;
        auto c = AnimatorController::FromJson(nlohmann::json::parse(r.json), "Bad", error);
        EXPECT_FALSE(c) << r.json;
        EXPECT_NE(error.find(r.message), std::string::npos) << r.json << "\n gave: " << error;
    }
}

TEST(ControllerData, LibraryLoadsFilesByNameAndRefusesPathsOutOfItsFolder) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("kelp_animators_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "characters");
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the library reads it.
    std::ofstream(dir / "characters" / "Crane.json") << R"({"layers": [{"states": [{"name": "Take"}, {"name": "Place"}]}]})";
    // Cut off on purpose: the file is found but cannot be parsed, unlike "Missing" below, which
    // has no file.
    std::ofstream(dir / "Broken.json") << R"({"layers": [)";
    const std::string previous = AnimatorControllerLibrary::folder();
    AnimatorControllerLibrary::SetFolder(dir.string());
    std::string error;
    auto crane = AnimatorControllerLibrary::Get("characters/Crane", error);
    ASSERT_TRUE(crane) << error;
    EXPECT_EQ(crane->layers[0].states.size(), 2u);
    EXPECT_EQ(AnimatorControllerLibrary::Get("characters/Crane", error), crane) << "loaded once and shared";
    EXPECT_FALSE(AnimatorControllerLibrary::Get("Broken", error));
    EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
    EXPECT_FALSE(AnimatorControllerLibrary::Get("Missing", error));
    EXPECT_NE(error.find("file not found"), std::string::npos) << error;
    // The third name starts inside the folder and still ends one level above it, so looking at the
    // first characters is not enough. The "not a valid" message shows that the name itself was
    // refused, not that a file was looked for and not found.
    for (const char* bad : {"../Crane", "/etc/passwd", "characters/../../x", ""}) {
        EXPECT_FALSE(AnimatorControllerLibrary::Get(bad, error)) << bad;
        EXPECT_NE(error.find("not a valid"), std::string::npos) << bad;
    }
    AnimatorControllerLibrary::SetFolder(previous);
    // Controllers are kept once loaded, so those read from this folder must not stay behind for
    // later tests.
    AnimatorControllerLibrary::Clear();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Engine::Testing
