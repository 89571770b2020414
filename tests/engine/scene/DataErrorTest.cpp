/*
 * Gives the scene loader faulty JSON and checks what it reports. A table pairs each scene with the
 * pieces of text that its error must contain, and one test runs through it; two more go through
 * the scene manager and check what a failed load leaves behind and which names are turned down.
 * The fixture registers the test component types, so that a scene's own fault is what gets
 * reported.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SceneFixture.h"

using namespace Engine;
using namespace SceneTests;

namespace {

class DataErrorTest : public Testing::SceneTest {
protected:
    DataErrorTest() {
        RegisterTestComponents();
        AssetDatabase::Of(*world).SetRoots({});
        Testing::AddFixtureTemplate(*world, "Crate", R"({"components": [{"type": "Mover"}]})");
    }
};

struct ErrorCase {
    const char* what;
    const char* json;
    // Pieces of the message, each looked for on its own; their order and the text in between are
    // not checked.
    std::vector<const char*> mentions;
};

// Each faulty scene is reported with the file, the object (its path of names), the component
// and the field, and the fault itself.
const ErrorCase kCases[] = {
    {"malformed", "{\"objects\": [\n  {\"name\": \"A\",, }\n]}", {"fixture scene: ", "parse error at line 2, column 16"}},
    {"unknown type", R"({"objects": [{"name": "Port", "children": [{"name": "A", "components": [{"type": "Nope"}]}]}]})",
     {"fixture scene: object 'Port/A'", "unknown component type 'Nope'"}},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"sped": 1}}]}]})",
     {"object 'A', component 'Mover', field 'sped': no such field in 'Mover'"}},
    {"wrong value", R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"speed": "fast"}}]}]})",
     {"field 'speed': expected a number, got string"}},
    {"nested field", R"({"objects": [{"name": "A", "components": [{"type": "AllKinds", "fields": {"legs": [{}, {"length": true}]}}]}]})",
     {"component 'AllKinds', field 'legs[1].length': expected a number"}},
    {"unknown nested field", R"({"objects": [{"name": "A", "components": [{"type": "AllKinds", "fields": {"leg": {"size": 1}}}]}]})",
     {"field 'leg.size': no such field"}},
    {"unknown id", R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"target": 99}}]}]})",
     {"field 'target': no object or component with id 99 in this file"}},
    {"wrong target", R"({"objects": [{"name": "A", "components": [{"type": "AllKinds", "fields": {"mover": 1}}]}, {"id": 1, "name": "B"}]})",
     {"field 'mover': id 1 is not a component of the field's type"}},
    {"duplicate id", R"({"objects": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})", {"object 'B'", "id 1 is used twice"}},
    {"unknown template", R"({"objects": [{"name": "A", "components": [{"type": "AllKinds", "fields": {"spawn": "Nope"}}]}]})",
     {"field 'spawn': template 'Nope': no file Nope.json"}},
    {"unknown placed template", R"({"objects": [{"name": "A", "template": "Nope"}]})", {"template 'Nope'"}},
    {"unknown data asset", R"({"objects": [{"name": "A", "components": [{"type": "AllKinds", "fields": {"settings": "Nope"}}]}]})",
     {"field 'settings': data asset 'Nope'"}},
    {"unknown key", R"({"objects": [{"name": "A", "positon": [0, 0, 0]}]})", {"object 'A': unknown key \"positon\""}},
    {"short vector", R"({"objects": [{"name": "A", "position": [0, 0]}]})", {"field 'position': expected an array of 3 numbers"}},
    {"unknown layer", R"({"objects": [{"name": "A", "layer": "Flying Fish"}]})", {"unknown layer \"Flying Fish\""}},
    {"unknown enum name", R"({"objects": [{"name": "A", "components": [{"type": "AllKinds", "fields": {"kind": "Whale"}}]}]})",
     {"field 'kind': unknown value \"Whale\" (one of None, Fish, Box)"}},
    {"out of range", R"({"objects": [{"name": "A", "components": [{"type": "AllKinds", "fields": {"small": 300}}]}]})",
     {"field 'small': number out of range"}},
    {"data asset as component", R"({"objects": [{"name": "A", "components": [{"type": "Settings"}]}]})",
     {"'Settings' is a data asset class, not a component"}},
};

}  // namespace

TEST_F(DataErrorTest, FaultsNameFileObjectAndField) {
    // In the "wrong target" case, object B stands after the reference to its id 1. The id is found
    // all the same and the complaint is about its type, so references may point forward in a file.
    for (const ErrorCase& c : kCases) {
        SCOPED_TRACE(c.what);
        auto err = Testing::FixtureSceneError(*world, c.json);
        // Leaves the whole test, so when one scene gives no error the later ones are not tried.
        ASSERT_TRUE(err);
        for (const char* m : c.mentions) EXPECT_NE(err->message.find(m), std::string::npos) << err->message;
    }
}

// A faulty scene file stops the load: the old level stays, the operation fails, and the error
// (with the file's path) is kept for the app, which stops on it.
TEST_F(DataErrorTest, AFaultySceneFileFailsItsLoadAndIsKept) {
    // Adds the JSON under a name, straight from memory; the error still names a path for it,
    // scenes/Broken.json.
    AssetDatabase::Of(*world).AddSource(AssetKind::Scene, "Broken",
                                        R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"sped": 1}}]}]})");
    // Stands for the old level, which must outlive the failed load.
    Create("Old");
    auto op = world->scenes().LoadSceneAsync("Broken");
    Step();
    // A failed load is also done, so code that waits for the end does not wait forever.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(world->Find("Old"));
    // Nothing half-built may be left: the object is sound up to its faulty field, yet must not
    // appear.
    EXPECT_FALSE(world->Find("A", true));
    ASSERT_TRUE(world->scenes().dataError());
    EXPECT_EQ(world->scenes().dataError()->message,
              "scenes/Broken.json: object 'A', component 'Mover', field 'sped': no such field in 'Mover'");
    EXPECT_TRUE(log.Contains("field 'sped'"));
}

TEST_F(DataErrorTest, NamesThatAreNoPlainFileNamesAreRefused) {
    for (const char* name : {"../secrets", "a/b", ".hidden", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(world->scenes().Exists(name));
        // Refused in the call itself: the operation has failed with no step run.
        auto op = world->scenes().LoadSceneAsync(name);
        EXPECT_TRUE(op->failed());
    }
}
