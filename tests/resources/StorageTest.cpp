/*
 * Checks how stored items move and are seen: the lean of a carried pile, the frustum test behind
 * visibility, and the pop that drops an item into a freed slot. Each test builds a pile through
 * the fixture, changes one thing (a velocity, a camera, a withdrawn item), steps the world and
 * reads the slots and transforms. Frame counts and step lengths matter, since the expected numbers
 * are worked out from them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/resources/ResourcesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

// A carried two-layer column (slot heights 0.25 and 0.75) whose carrier faces +x.
class WobbleTest : public ResourcesTest {
protected:
    WobbleTest() {
        carrierObject = Create("Carrier");
        carrierObject->transform().SetRotation(Engine::Math::Euler(0, 90, 0));
        mover = carrierObject->AddComponent<Mover>();
    }
    // Two piles made here in one test follow the same carrier, so any difference between them
    // comes from isMovable alone.
    ResourcePileBehavior* Carried(bool movable) {
        auto data = PileData({1, 1, 1}, {1, 0.5f, 1});
        data->isMovable = movable;
        data->shiftMultiplier = 0.1f;
        // The spring begins at the full lean, swings to half of it on the other side at 0.5 s and
        // is at rest at 1 s.
        data->springCurve = Engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, -0.5f, 0, 0}, {1, 0, 0, 0}});
        ResourcePileBehavior* pile = MakeGrid(data);
        pile->StoreInstant(Items(ResourceType::Box, 2));
        pile->SetMovementTarget(&carrierObject->transform());
        return pile;
    }
    // The top slot's lean: shift.z times half its height.
    static float Shift(const ResourcePileBehavior& pile) {
        // Cells of 1 x 0.5 x 1 in a unit box give one slot per layer, so the second item is alone
        // in layer 1. Its divisor is 0.5 x 0.75 = 0.375, so a lean of 0.2 shows as a z offset of
        // 0.075.
        const auto& top = *pile.layers[1].fullSlots[0];
        return (top.adjustedLocalPos.z - top.initialLocalPos.z) / (0.5f * top.initialLocalPos.y);
    }
    Engine::GameObject* carrierObject;
    Mover* mover;
};

TEST_F(WobbleTest, TheLeanSettlesAtSpeedTimesTheMultiplierThenSpringsBack) {
    ResourcePileBehavior* pile = Carried(true);
    ResourcePileBehavior* still = Carried(false);
    const auto& top = *pile->layers[1].fullSlots[0];
    mover->velocity = {2, 0, 0};  // forward, at 2 m/s
    // The smoothing closes 5/60 of the gap each frame. After 180 frames the part left is
    // (55/60)^180, far below the tolerance, so the lean reads as 2 x 0.1 = 0.2.
    StepSeconds(3);
    EXPECT_NEAR(Shift(*pile), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(top.item->transform().localPosition().z, top.adjustedLocalPos.z) << "resting items follow";
    EXPECT_EQ(Shift(*still), 0.0f) << "an unmovable layout never leans";

    mover->velocity = {0, 0, 0};
    // The first frame at rest still smooths towards zero, giving 0.2 x 55/60 = 0.1833. The spring
    // then scales that value, not the 0.2 from before the stop, so it is read here as the
    // reference.
    Step();
    const float start = Shift(*pile);
    EXPECT_NEAR(start, 0.2f * (1 - 5.0f / 60.0f), 1e-5f) << "the smoothed lean at the stop";
    const Engine::AnimationCurve& spring = pile->data->springCurve;
    for (int frame = 1; frame <= 70; ++frame) {
        Step();
        const float t = static_cast<float>(frame) / 60.0f;
        const float expected = t > 1.0001f ? 0.0f : spring.Evaluate(t) * start;
        // Summed frame times may land just under or just over one second, where the spring ends.
        if (std::abs(t - 1) < 1e-3f) continue;  // the frame at one second may fall either side
        EXPECT_NEAR(Shift(*pile), expected, 1e-4f) << "at " << t << " s";
    }
    EXPECT_EQ(Shift(*pile), 0.0f);
    EXPECT_EQ(Shift(*still), 0.0f);
}

TEST_F(WobbleTest, AFrameOfNoDurationCountsAsASixtiethOfASecond) {
    ResourcePileBehavior* pile = Carried(true);
    Step();
    // The mover's velocity stays zero, so this shift by hand is the only movement the pile can
    // measure. It is along +x, the carrier's forward.
    carrierObject->transform().SetPosition(carrierObject->transform().position() + Vector3(0.1f, 0, 0));
    Step(0.0);
    // v = 0.1 m / (1/60 s) x 0.1 = 0.6, smoothed by 5/60.
    EXPECT_NEAR(Shift(*pile), 0.6f * 5.0f / 60.0f, 1e-5f);
}

// The two defaults differ: without a renderer a pile counts as seen and an item as unseen. Once
// both have one, the camera decides, and a Step runs after each change before visibility is read
// again.
TEST_F(ResourcesTest, VisibilityComesFromTheFrustumTest) {
    ResourcePileChaoticBehavior* pile = MakeStack(3, 0.5f, {0, 0, 0});
    EXPECT_TRUE(pile->IsVisible()) << "a storage without a renderer counts as seen";
    pile->renderer = AddRenderer(pile->gameObject());
    TestItem* item = Item(ResourceType::Box, {0, 0, 0});
    EXPECT_FALSE(item->IsVisible()) << "an item without a renderer is never seen";
    item->renderer = AddRenderer(item->gameObject());
    Step();
    EXPECT_FALSE(pile->IsVisible()) << "no camera";
    EXPECT_FALSE(item->IsVisible());

    AddCameraLookingAt({0, 0, 0});
    Step();
    EXPECT_TRUE(pile->IsVisible());
    EXPECT_TRUE(item->IsVisible());
    item->transform().SetPosition({0, 0, -50});  // behind the camera
    Step();
    EXPECT_FALSE(item->IsVisible());
}

class PopTest : public ResourcesTest {
protected:
    // Three items in a stack; the middle one is taken, so the top one pops into its place.
    ResourcePileChaoticBehavior* Popping(float duration) {
        // Places lie at heights 0, 0.5 and 1. The middle item is of another kind, so withdrawing
        // Fish_1 empties exactly slot 1 and the top box has to come down from height 1 to 0.5.
        ResourcePileChaoticBehavior* pile = MakePile<ResourcePileChaoticBehavior>("Pile", [&](ResourcePileChaoticBehavior& p) {
            p.positionData = Column(3, 0.5f);
            p.data = PileData({1, 1, 1}, {1, 1, 1});
            p.data->scaleDuration = duration;
            p.data->scaleEasing = Ease::Type::Linear;
        });
        Step(0.02);
        pile->StoreInstant(Item(ResourceType::Box));
        pile->StoreInstant(Item(ResourceType::Fish_1));
        top = Item(ResourceType::Box);
        pile->StoreInstant(top);
        pile->Withdraw(ResourceType::Fish_1);
        return pile;
    }
    TestItem* top = nullptr;
};

TEST_F(PopTest, TheItemShrinksChangesPlaceAtMidPopAndGrowsBack) {
    ResourcePileChaoticBehavior* pile = Popping(0.3f);
    // The slot owns the item as soon as the withdrawal returns, while the item itself is still
    // drawn at its old place. isStill stays true until the item really moves.
    const auto& hole = *pile->slots[1];
    ASSERT_EQ(hole.item.get(), top);
    EXPECT_TRUE(hole.isStill);
    for (int frame = 1; frame <= 7; ++frame) {  // up to 0.14 s
        Step(0.02);
        EXPECT_FLOAT_EQ(top->transform().localPosition().y, 1.0f) << "still at the old top";
        EXPECT_TRUE(hole.isStill);
    }
    // Mid-pop is at 0.15 s, between the seventh and eighth steps. At 0.16 s the item has grown for
    // 0.01 of 0.15 s, a scale of about 0.07, hence the bound of 0.1.
    Step(0.02);  // 0.16 s: the first frame past mid-pop
    EXPECT_EQ(top->transform().localPosition(), hole.adjustedLocalPos);
    EXPECT_FALSE(hole.isStill);
    EXPECT_LT(top->transform().localScale().x, 0.1f);
    StepFrames(7, 0.02);  // 0.30 s
    EXPECT_GT(top->transform().localScale().x, 0.99f);
    // Fifteen steps of 0.02 s reach 0.30 s only to within rounding, so one more makes sure the pop
    // has ended and its case is removed.
    Step(0.02);
    EXPECT_EQ(top->transform().localScale(), Vector3(1.0f));
    EXPECT_TRUE(pile->scaleBehavior->ScaleCases().empty());
}

// One 0.02 s step jumps over both the middle and the end of a 0.001 s pop. The change of place due
// at the middle must still happen, or the item would stay at the old top.
TEST_F(PopTest, APopShorterThanAFrameStillEndsInTheNewPlace) {
    ResourcePileChaoticBehavior* pile = Popping(0.001f);
    Step(0.02);
    EXPECT_EQ(top->transform().localPosition(), pile->slots[1]->adjustedLocalPos);
    EXPECT_EQ(top->transform().localScale(), Vector3(1.0f));
    EXPECT_FALSE(pile->slots[1]->isStill);
}

TEST_F(PopTest, APopWhoseSlotLostItsItemIsDropped) {
    ResourcePileChaoticBehavior* pile = Popping(0.3f);
    Step(0.02);
    // The popping item now sits in slot 1, the highest filled one, so this takes it away in
    // mid-pop. The next step must drop the case without putting the item back on the pile.
    ASSERT_EQ(pile->WithdrawFromTop(), top);
    Step(0.02);
    EXPECT_TRUE(pile->scaleBehavior->ScaleCases().empty());
    EXPECT_EQ(top->transform().parent(), nullptr);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
