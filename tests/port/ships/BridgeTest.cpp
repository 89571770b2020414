/*
 * Folds the gangway away and back, both over time and at once, and checks its position, scale and
 * active state. Open and closed places come from where the object stood when it got its component.
 * Tweens move only while time is stepped, so the waits decide which moment is seen.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "framework/tween/Tween.h"
#include "port/ships/BridgeBehavior.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The gangway folds into 1.5 m behind its place and unfolds back into it.
class BridgeTest : public Engine::Testing::WorldTest {
protected:
    BridgeTest() {
        Tween::CreateHost();
        Engine::GameObject* object = Create("Gangway");
        // Placed before the component is added, so that the component finds it in its open place.
        object->transform().SetPosition(open);
        bridge = object->AddComponent<BridgeBehavior>();
    }
    const Engine::Vector3 open{-2.5f, 0.5f, 4.0f};
    // The open place less 1.5 along z: 4.0 - 1.5 = 2.5.
    const Engine::Vector3 closed{-2.5f, 0.5f, 2.5f};
    BridgeBehavior* bridge = nullptr;
};

TEST_F(BridgeTest, ItFoldsAwayBehindItsPlaceAndUnfoldsBackIntoIt) {
    EXPECT_EQ(bridge->OpenPosition(), open);
    EXPECT_EQ(bridge->ClosedPosition(), closed);
    Engine::Transform& t = bridge->transform();

    // Still active after 0.25 s and gone after 0.6 s, because switching off is the fold's last
    // act.
    bridge->Hide(false);
    StepSeconds(0.25);
    EXPECT_TRUE(bridge->gameObject().activeSelf()) << "folding";
    StepSeconds(0.35);
    EXPECT_FALSE(bridge->gameObject().activeSelf());
    EXPECT_LT(glm::distance(t.position(), closed), 1e-4f);
    // The animated fold flattens x alone, while Hide(true) below scales all three axes to 0.
    EXPECT_LT(glm::distance(t.localScale(), Engine::Vector3(0, 1, 1)), 1e-4f);

    bridge->Show(false);
    EXPECT_TRUE(bridge->gameObject().activeSelf());
    EXPECT_LT(glm::distance(t.position(), closed), 1e-4f) << "it starts folded, from behind";
    StepSeconds(0.6);
    EXPECT_LT(glm::distance(t.position(), open), 1e-4f);
    EXPECT_LT(glm::distance(t.localScale(), Engine::Vector3(1)), 1e-4f);

    // At once, also in the middle of a fold.
    bridge->Hide(false);
    StepSeconds(0.2);
    bridge->Show(true);
    EXPECT_EQ(t.position(), open);
    EXPECT_EQ(t.localScale(), Engine::Vector3(1));
    // Long enough to outlast what was left of the stopped fold.
    StepSeconds(0.6);
    EXPECT_TRUE(bridge->gameObject().activeSelf()) << "the fold that was stopped does not switch it off";
    bridge->Hide(true);
    EXPECT_FALSE(bridge->gameObject().activeSelf());
    EXPECT_EQ(t.localScale(), Engine::Vector3(0));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
