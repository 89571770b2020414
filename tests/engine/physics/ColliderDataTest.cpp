/*
 * Loads small scenes from JSON text and checks the colliders that come out of them. The tests read
 * the fields back from the components, look at whether a collider counts in physics, and step the
 * world once to see that a copied collider makes its own contact. A misspelt field must stop the
 * load with an error that names the component.
 */
#include <gmock/gmock.h>

#include "engine/scene/Instantiate.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/SceneFixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class ColliderDataTest : public Testing::SceneTest {};

TEST_F(ColliderDataTest, ScenesSetTheFieldsOfEveryColliderKind) {
    Load(R"({"objects": [
        {"name": "Zone", "layer": 9, "components": [{"type": "BoxCollider",
            "fields": {"isTrigger": true, "center": [0, 1, 0], "size": [2, 3, 4]}}]},
        {"name": "Ball", "components": [{"type": "SphereCollider", "fields": {"radius": 0.25}}]},
        {"name": "Worker", "components": [{"type": "CapsuleCollider", "enabled": false,
            "fields": {"radius": 0.3, "height": 1.8, "direction": 2}}]}]})");

    auto* box = Find("Zone")->GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->center(), Vector3(0, 1, 0));
    EXPECT_EQ(box->size(), Vector3(2, 3, 4));
    EXPECT_TRUE(box->isRegistered());
    EXPECT_EQ(Find("Zone")->layer(), 9);

    auto* ball = Find("Ball")->GetComponent<SphereCollider>();
    ASSERT_TRUE(ball);
    EXPECT_FLOAT_EQ(ball->radius(), 0.25f);
    EXPECT_FALSE(ball->isTrigger());

    auto* capsule = Find("Worker")->GetComponent<CapsuleCollider>();
    ASSERT_TRUE(capsule);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_FALSE(capsule->isRegistered()) << "a collider disabled in data stays out of physics";
    // Zone and Ball make the two; the disabled capsule exists as a component but is not counted.
    EXPECT_EQ(world->physics().colliderCount(), 2u);
}

TEST_F(ColliderDataTest, ADirectionOutOfRangeInDataCountsAsUpright) {
    Load(R"({"objects": [{"name": "Worker", "components": [{"type": "CapsuleCollider",
            "fields": {"radius": 0.5, "height": 3, "direction": 7}}]}]})");
    // Direction 7 is no axis, so the capsule stands along y. Its cap centres lie height minus two
    // radii apart: 3 - 2 * 0.5 = 2.
    const WorldShape s = Find("Worker")->GetComponent<CapsuleCollider>()->worldShape();
    EXPECT_NEAR(std::fabs(s.p1.y - s.p0.y), 2.0f, 1e-5f);
}

TEST_F(ColliderDataTest, ACopyHasTheSameVolumeAndIsAContactOfItsOwn) {
    Load(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 4, 4]}}]},
        {"name": "Crate", "position": [0.5, 0, 0], "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5]}}]}]})");
    std::vector<std::string> events;
    // Only the zone gets a recorder, so each contact leaves one note instead of two.
    Find("Zone")->AddComponent<Testing::ContactRecorder>(&events);
    // The copy lands on the original's position, inside the zone's reach of 2 m. Crate and copy
    // overlap too, but neither is a trigger, so that pair adds nothing.
    GameObject* copy = Instantiate(Find("Crate"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->size(), Vector3(0.5f));
    Step(0.02);
    EXPECT_THAT(events, ElementsAre("Zone+Crate", "Zone+Crate(Clone)"));
}

TEST_F(ColliderDataTest, AnUnknownColliderFieldIsAnError) {
    auto error = Testing::FixtureSceneError(*world, R"({"objects": [{"name": "Zone",
        "components": [{"type": "BoxCollider", "fields": {"sizes": [1, 1, 1]}}]}]})");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->component, "BoxCollider");
}

}  // namespace
