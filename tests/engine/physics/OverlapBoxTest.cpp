/*
 * Asks the physics world which colliders a world-aligned box touches, and compares the names
 * found. Query wraps OverlapBox and turns its result into names in the same order, so the tests
 * check order as well as content. The scenes place volumes just inside or just outside the query
 * box to show that the test is exact, reads current positions, and respects layers, triggers and
 * activity.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;
using Engine::Testing::PhysicsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::vector<std::string> Names(const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name());
    return out;
}

class OverlapBoxTest : public PhysicsTest {
protected:
    std::vector<std::string> Query(const Vector3& center, const Vector3& half, std::uint32_t mask = LayerMask::Everything,
                                   bool triggers = true) {
        return Names(physics().OverlapBox(center, half, mask, triggers));
    }
};

TEST_F(OverlapBoxTest, FindsWhatTheBoxTouchesInOrderOfCreation) {
    // Near begins at 1.4 - 0.5 = 0.9, inside the query's reach of 1, while Far begins at 2.5.
    // Inside lies wholly within the query box and Around encloses it, so containment counts as
    // touching either way.
    Box("Near", {1.4f, 0, 0});
    Box("Far", {3, 0, 0});
    Box("Inside", {0, 0, 0}, Vector3{0.2f});
    Zone("Around", {0, 0, 0}, Vector3{10});
    EXPECT_THAT(Query({0, 0, 0}, {1, 1, 1}), ElementsAre("Near", "Inside", "Around"));
}

TEST_F(OverlapBoxTest, ReadsPositionsAsTheyAreNowNotAtTheLastStep) {
    BoxCollider* mover = Box("Mover", {5, 0, 0});
    Fixed();
    mover->transform().SetPosition({0, 0, 0});
    // No step runs between the move and the query, so a result based on the last step would still
    // place the mover at x 5.
    EXPECT_THAT(Query({0, 0, 0}, {1, 1, 1}), ElementsAre("Mover"));
}

TEST_F(OverlapBoxTest, TheBoxIsWorldAlignedAndMeetsTurnedVolumesExactly) {
    BoxCollider* turned = Box("Turned", {1.6f, 0, 0});
    turned->transform().SetEulerAngles({0, 45, 0});  // its corner reaches x 1.6 - 0.707
    // The corner is at about 0.893, so a reach of 0.85 misses it and one of 0.95 meets it. An
    // unturned box would begin at 1.1 and miss both.
    EXPECT_THAT(Query({0, 0, 0}, {0.85f, 1, 1}), IsEmpty());
    EXPECT_THAT(Query({0, 0, 0}, {0.95f, 1, 1}), ElementsAre("Turned"));
    auto* ball = Create("Ball");
    // The nearest edge of the query box is 0.3 away on both x and y, a distance of about 0.424,
    // which is more than the radius of 0.4. The ball's bounds begin at 0.9. A z of -10 keeps
    // Turned out of this query.
    ball->transform().SetPosition({1.3f, 1.3f, -10});
    ball->AddComponent<SphereCollider>()->SetRadius(0.4f);  // its bounds touch the box, the ball does not
    EXPECT_THAT(Query({0, 0, -10}, {1, 1, 1}), IsEmpty());
}

TEST_F(OverlapBoxTest, LayerMaskAndTriggerChoiceFilter) {
    PhysicsSettings settings;
    settings.SetLayerName(8, "Player");
    settings.SetLayerName(9, "Buying Point");
    physics().Configure(settings);
    Box("Player", {0, 0, 0})->gameObject().SetLayer(8);
    Zone("Purchase Zone", {0, 0, 0})->gameObject().SetLayer(9);
    Zone("Money Stack", {0, 0, 0});

    // The inverted bit leaves out layer 9 alone, so Money Stack, which was given no layer here, is
    // still found.
    EXPECT_THAT(Query({0, 0, 0}, Vector3{1}, ~LayerMask::Bit(LayerMask::NameToLayer("Buying Point"))),
                ElementsAre("Player", "Money Stack"));
    EXPECT_THAT(Query({0, 0, 0}, Vector3{1}, LayerMask::GetMask({"Player", "Buying Point"})),
                ElementsAre("Player", "Purchase Zone"));
    EXPECT_THAT(Query({0, 0, 0}, Vector3{1}, LayerMask::Everything, false), ElementsAre("Player"));
    EXPECT_THAT(Query({0, 0, 0}, Vector3{1}, LayerMask::Nothing), IsEmpty());
}

TEST_F(OverlapBoxTest, SkipsCollidersOutOfPhysics) {
    Box("Inactive", {0, 0, 0})->gameObject().SetActive(false);
    Box("Disabled", {0, 0, 0})->SetEnabled(false);
    // No step runs between Destroy and the query, so an object must drop out of results as soon as
    // its destruction is requested. DoomedChild shows that this also holds when only the parent
    // was named.
    world->Destroy(&Box("Doomed", {0, 0, 0})->gameObject());
    GameObject* parent = Create("DoomedParent");
    Box("DoomedChild", {0, 0, 0}, Vector3{1}, false, &parent->transform());
    world->Destroy(parent);
    Box("Present", {0, 0, 0});
    EXPECT_THAT(Query({0, 0, 0}, Vector3{1}), ElementsAre("Present"));
    std::vector<Collider*> reused{nullptr, nullptr, nullptr};
    physics().OverlapBox({0, 0, 0}, Vector3{1}, reused);
    EXPECT_THAT(Names(reused), ElementsAre("Present")) << "the caller's list is cleared first";
}

}  // namespace
