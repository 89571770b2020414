/*
 * Builds a small converter rig and drives it frame by frame in game time, checking how ingredients
 * become products, how the bar and lever follow, and how the count behaves with a full output, a
 * clear, a long frame and a stalled one. MakeConverter wires input pile, output stack, lever and
 * canvas and initialises the converter; a test then usually queues ingredients, steps the world
 * and compares counts. The input is reached through the converter, while the output stack is kept
 * in the fixture. Two tests run JuicyBounce on its own, and the last covers the spawn animation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/SimpleAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "resources/converters/ConverterBehavior.h"
#include "tests/resources/zones/ZonesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

class ConverterTest : public ZonesTest {
protected:
    // Takes the ingredients per product, the seconds per ingredient and the places in the output
    // stack. The references are all assigned before Init, which fixes the kinds as Fish_1 in and
    // Sushi_1 out; Queue relies on that input kind.
    ConverterBehavior* MakeConverter(int perResult, float duration, int outPlaces) {
        auto* in = MakePile<ResourcePileChaoticQueueBehavior>("In", [&](ResourcePileChaoticQueueBehavior& p) {
            p.positionData = ResourcesTest::Column(10, 0.5f);
            p.data = PileData({1, 1, 1}, {1, 1, 1});
        }, {-3, 0, 0});
        out = MakeStack(outPlaces, 0.5f, {3, 0, 0}, 50);
        Engine::GameObject* go = Create("Converter");
        Engine::GameObject* leverObject = Create("Lever", &go->transform());
        Engine::GameObject* ui = Create("Progress", &go->transform());
        auto* c = go->AddComponent<ConverterBehavior>();
        c->inStorage = in;
        c->outStorage = out;
        c->lever = &leverObject->transform();
        c->middlePoint = &go->transform();
        c->ingridientsPerResult = perResult;
        c->ingridientConversionDuration = duration;
        c->canvas = ui->AddComponent<Engine::Canvas>();
        c->canvasGroup = ui->AddComponent<Engine::CanvasGroup>();
        c->fillbar = ui->AddComponent<Engine::Image>();
        c->Init(nullptr, ResourceType::Fish_1, ResourceType::Sushi_1);
        return c;
    }
    void Queue(ConverterBehavior& c, int n) { c.inStorage->StoreInstant(Items(ResourceType::Fish_1, n)); }
    // The angle of a quaternion carries no axis, so a lever turned 90 degrees the other way would
    // read the same here.
    float LeverAngle(ConverterBehavior& c) const {
        return glm::degrees(glm::angle(c.lever->localRotation()));
    }

    // Null until MakeConverter has run; the bounce tests leave it so.
    ResourcePileChaoticBehavior* out = nullptr;
};

// Six ingredients at three a product and one second each give products at 3 s and 6 s. The bar
// starts full and loses a third per ingredient, so half way through the second it stands at 1 -
// 1.5/3 = 0.5, and it is full again when the second product begins.
TEST_F(ConverterTest, ThreeIngredientsAProductWithTheBarSteppingDown) {
    ConverterBehavior* c = MakeConverter(3, 1, 5);
    Queue(*c, 6);
    Step();
    ASSERT_TRUE(c->IsConverting());
    // Taken after the step that began the conversion, so the times below count from the moment the
    // first ingredient was under way.
    const float start = Engine::Time::time();
    std::vector<float> products;
    out->OnCountChanged.Add([&](int) { products.push_back(Engine::Time::time() - start); });
    const std::vector<std::pair<float, float>> bar = {{0.5f, 1 - 0.5f / 3}, {1.5f, 0.5f}, {2.5f, 1.0f / 6},
                                                      {3.5f, 1 - 0.5f / 3}, {5.5f, 1.0f / 6}};
    for (const auto& [at, fill] : bar) {
        StepUntil([&] { return Engine::Time::time() - start >= at; }, 10.0);
        EXPECT_NEAR(c->fillbar->fillAmount(), fill, 0.02f) << "at " << at;
        EXPECT_NEAR(LeverAngle(*c), 90, 0.5f);
        EXPECT_TRUE(c->canvas->enabled());
    }
    StepSeconds(1.0);
    ASSERT_EQ(products.size(), 2u);
    // Two frames of slack, since a product can appear only on a frame boundary.
    EXPECT_NEAR(products[0], 3, 2.0f / 60);
    EXPECT_NEAR(products[1], 6, 2.0f / 60);
    // The lever is given this extra half second to swing back before its angle is checked.
    StepSeconds(0.5);
    EXPECT_FALSE(c->IsConverting());
    EXPECT_NEAR(LeverAngle(*c), 0, 0.5f);
    EXPECT_FALSE(c->canvas->enabled());
    EXPECT_EQ(out->Count(), 2);
    EXPECT_EQ(c->InStorageCount(), 0);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0);  // the ingredients went back to their pool
}

// One product needs 2 x 0.5 = 1 s. Of five ingredients two go into the first product, and the
// remaining three must stay in the input while the single output place is taken.
TEST_F(ConverterTest, AFullOutputPausesTheCountAndRoomResumesIt) {
    ConverterBehavior* c = MakeConverter(2, 0.5f, 1);
    Queue(*c, 5);
    StepSeconds(3);
    EXPECT_EQ(out->Count(), 1);
    EXPECT_FALSE(c->IsConverting());
    EXPECT_EQ(c->InStorageCount(), 3);
    // Withdrawing frees the place but leaves the item active, so the test switches it off itself.
    out->WithdrawFromTop()->gameObject().SetActive(false);
    Step();
    EXPECT_TRUE(c->IsConverting());
    // Another two ingredients take 1 s, which fills the output again and strands the fifth.
    StepSeconds(1.2);
    EXPECT_EQ(out->Count(), 1);
    EXPECT_EQ(c->InStorageCount(), 1);
    // The last ingredient is half a product; the next run goes on counting from it.
    out->WithdrawFromTop()->gameObject().SetActive(false);
    StepSeconds(1.0);
    EXPECT_FALSE(c->IsConverting());
    EXPECT_EQ(c->ingridientsCollected, 1);
    EXPECT_EQ(out->Count(), 0);
    // With one ingredient already counted, a single new one completes the product after 0.5 s, and
    // the count returns to zero.
    Queue(*c, 1);
    StepSeconds(0.7);
    EXPECT_EQ(out->Count(), 1);
    EXPECT_EQ(c->ingridientsCollected, 0);
}

TEST_F(ConverterTest, ALongFrameFinishesSeveralIngredients) {
    // Frames are at most a third of a second, so the ingredient is short: a frame of 2.5
    // ingredient times finishes two and leaves the third half done.
    ConverterBehavior* c = MakeConverter(5, 0.1f, 5);
    Queue(*c, 5);
    // This ordinary step takes the first ingredient, so the long frame that follows begins with a
    // conversion already running.
    Step();
    ASSERT_TRUE(c->IsConverting());
    Step(0.25);
    EXPECT_EQ(c->ingridientsCollected, 2);
    // Five were queued: two are finished and the third has left the input too, which leaves two.
    EXPECT_EQ(c->InStorageCount(), 2);
    // The third: hi 3/5, lo 2/5, half way.
    EXPECT_NEAR(c->fillbar->fillAmount(), 0.5f, 0.07f);
}

// With zero ingredients per product taken as one, two ingredients of 0.2 s make two products well
// within the second.
TEST_F(ConverterTest, PerResultBelowOneCountsAsOne) {
    ConverterBehavior* c = MakeConverter(0, 0.2f, 5);
    Queue(*c, 2);
    StepSeconds(1);
    EXPECT_EQ(out->Count(), 2);
}

// After 1.5 s one ingredient is done, one is half shrunk and two are queued. Clear has to dispose
// of the one under way as well as the queue, which is why the active Fish_1 items must drop to
// zero and not merely the input count.
TEST_F(ConverterTest, ClearedAndRefilledItConvertsAgain) {
    ConverterBehavior* c = MakeConverter(3, 1, 5);
    Queue(*c, 4);
    StepSeconds(1.5);
    ASSERT_TRUE(c->IsConverting());
    c->Clear();
    EXPECT_FALSE(c->IsConverting());
    EXPECT_EQ(c->InStorageCount(), 0);
    EXPECT_FALSE(c->canvas->enabled());
    EXPECT_NEAR(LeverAngle(*c), 0, 0.5f);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0);
    Queue(*c, 3);
    Step();
    EXPECT_TRUE(c->IsConverting());
    // Three ingredients of 1 s each, with 0.2 s of slack.
    StepSeconds(3.2);
    EXPECT_EQ(out->Count(), 1);
}

TEST_F(ConverterTest, UpdateResourcesRefillsTheOutputWithTheNewKind) {
    ConverterBehavior* c = MakeConverter(1, 1, 5);
    c->FillOutStorage(4);
    ASSERT_EQ(out->CountType(ResourceType::Sushi_1), 4);
    c->UpdateResources(ResourceType::Fish_2, ResourceType::Sushi_2);
    // The refill is given two frames to settle before the new kind is counted.
    StepFrames(2);
    EXPECT_EQ(out->CountType(ResourceType::Sushi_2), 4);
    EXPECT_EQ(out->Count(), 4);
    EXPECT_EQ(c->inStorage->requiredResource, ResourceType::Fish_2);
}

TEST_F(ConverterTest, InterruptedBouncesGoDeeperAndACompletedOneRestsAtDepthOne) {
    Engine::GameObject* go = Create("Bounced");
    JuicyBounce bounce;
    bounce.transform = &go->transform();
    bounce.bounceDuration = 0.5f;
    bounce.maxBounceDepth = 0.2f;
    // All three axes share one curve: 1 at the start, 0.8 half way and 1.2 at the end. Reading the
    // scale of a single axis is then enough.
    for (auto* curve : {&bounce.bounceScaleX, &bounce.bounceScaleY, &bounce.bounceScaleZ}) {
        curve->keys = {Engine::Keyframe{0, 1}, Engine::Keyframe{0.5f, 0.8f}, Engine::Keyframe{1, 1.2f}};
    }
    std::vector<float> depths;
    // Calls come 0.1 s apart and a bounce lasts 0.5 s, so every call after the first interrupts
    // the one before. Each interruption adds 0.05 to the depth: call 3 gives 0.15, and call 5
    // would give 0.25 but is held at maxBounceDepth.
    for (int i = 0; i < 6; ++i) {
        bounce.Bounce();
        depths.push_back(bounce.BounceDepth());
        StepSeconds(0.1);
    }
    EXPECT_FLOAT_EQ(depths[0], 0);
    EXPECT_FLOAT_EQ(depths[1], 0.05f);
    EXPECT_FLOAT_EQ(depths[3], 0.15f);
    EXPECT_FLOAT_EQ(depths[5], 0.2f);  // capped
    // Longer than the whole bounce duration, so the last bounce runs to its end undisturbed.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bounce.BounceDepth(), 1);
    EXPECT_FLOAT_EQ(bounce.BounceValue(), 0);
    // The end value at 1, raised to the depth the last bounce ran with.
    EXPECT_NEAR(go->transform().localScale().y, std::pow(1.2f, 0.2f), 1e-4f);

    // Restarting mid-bounce starts where the Y curve has got to.
    bounce.Bounce();
    StepSeconds(0.15);
    // GetStartBounceTime returns a time on the curve, not a scale, so both sides are passed
    // through Evaluate and compared as scale values.
    const float reached = bounce.bounceScaleY.Evaluate(bounce.BounceValue());
    EXPECT_NEAR(bounce.bounceScaleY.Evaluate(bounce.GetStartBounceTime(0)), reached, 0.01f);

    // Clear in mid-bounce leaves the depth at 1, just as completion does, and deactivates the
    // bounce: the next Bounce creates no tween case until Activate is called.
    bounce.Clear();
    EXPECT_FALSE(bounce.IsActive());
    EXPECT_FLOAT_EQ(bounce.BounceDepth(), 1);
    bounce.Bounce();
    EXPECT_EQ(bounce.BounceCase(), nullptr);
    bounce.Activate();
    bounce.Bounce();
    EXPECT_NE(bounce.BounceCase(), nullptr);
}

// With nothing running there is nothing to complete, so the depth keeps its initial 0 instead of
// going to 1.
TEST_F(ConverterTest, ClearWithoutARunningBounceOnlyDeactivatesIt) {
    JuicyBounce bounce;
    bounce.Clear();
    EXPECT_FALSE(bounce.IsActive());
    EXPECT_FLOAT_EQ(bounce.BounceDepth(), 0);
    EXPECT_FLOAT_EQ(bounce.BounceValue(), 0);
}

// The engine caps a frame's game time at a third of a second, and the converter counts game
// time: a 2.5 s stall of the machine's clock moves it on by a third of an ingredient, no more.
TEST_F(ConverterTest, AStalledFrameMovesTheConversionOnByTheCappedGameTimeOnly) {
    ConverterBehavior* c = MakeConverter(3, 1, 5);
    Queue(*c, 6);
    Step();
    ASSERT_TRUE(c->IsConverting());
    const float before = c->fillbar->fillAmount();
    Step(2.5);
    // An uncapped 2.5 s would have finished two ingredients here.
    EXPECT_EQ(c->ingridientsCollected, 0);
    EXPECT_NEAR(before - c->fillbar->fillAmount(), (1.0f / 3) / 3, 0.02f);
}

// Items of the previous kind are replaced in place in both piles, counts unchanged; the
// ingredient being shrunk is the converter's own and stays what it was.
TEST_F(ConverterTest, SwapResourcesReplacesTheOldKindInBothPiles) {
    ConverterBehavior* c = MakeConverter(1, 1, 5);
    c->FillOutStorage(2);
    Queue(*c, 3);
    c->inStorage->StoreInstant(Items(ResourceType::Box, 1));
    Step();  // the front ingredient is taken
    ASSERT_TRUE(c->IsConverting());
    // The new kind comes first and the kind to be replaced second; exchanging the arguments would
    // look for Fish_2 items, of which there are none.
    c->SwapResources(ResourceType::Fish_2, ResourceType::Fish_1);
    // Three fish and a box were stored and one fish was taken, so two fish and the box remain.
    EXPECT_EQ(c->InStorageCount(), 3);
    EXPECT_EQ(c->inStorage->CountType(ResourceType::Fish_2), 2);
    EXPECT_EQ(c->inStorage->CountType(ResourceType::Box), 1) << "other kinds are kept";
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 1) << "only the ingredient under way";
    c->SwapResources(ResourceType::Sushi_2, ResourceType::Sushi_1);
    EXPECT_EQ(c->OutStorageCount(), 2);
    EXPECT_EQ(out->CountType(ResourceType::Sushi_2), 2);
    EXPECT_EQ(ActiveItems(ResourceType::Sushi_1), 0);
}

// The spawn animation is switched on to play and off again once its clip has ended.
TEST_F(ConverterTest, TheSpawnAnimationPlaysAndSwitchesItselfOff) {
    ConverterBehavior* c = MakeConverter(1, 1, 5);
    auto* anim = c->gameObject().AddComponent<Engine::SimpleAnimation>();
    Engine::AnimationClip clip;
    clip.name = "Spawn";
    clip.length = 0.5;
    anim->AddClip(clip);
    // Automatic play is off and the component disabled, so being enabled and playing below can
    // come only from PlaySpawnAnimation.
    anim->SetPlayAutomatically(false);
    anim->SetEnabled(false);
    c->spawnAnimation = anim;
    c->PlaySpawnAnimation();
    EXPECT_TRUE(anim->enabled());
    EXPECT_TRUE(anim->isPlaying());
    // The clip lasts 0.5 s: 0.3 s falls inside it, and 0.6 s in all falls past its end.
    StepSeconds(0.3);
    EXPECT_TRUE(anim->enabled());
    StepSeconds(0.3);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->enabled());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
