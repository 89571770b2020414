// The in-game page's gain text: it rises into its place and fades in, collects gains while it
// grows and pulses faster, and flies to the money counter, fading out on the way.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/Tween.h"
#include "progression/ui/FlyingTextBehavior.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

class FlyingTextBehaviorTest : public Engine::Testing::SceneTest {
protected:
    FlyingTextBehaviorTest() {
        Tween::CreateHost();
        Engine::GameObject* page = Create("Page");
        page->AddComponent<Engine::Canvas>();
        parent = &Engine::RectTransform::Of(*page);
        Engine::GameObject* object = Create("Gain Text");
        label = Create("Label", &object->transform())->AddComponent<Engine::Text>();
        gain = object->AddComponent<FlyingTextBehavior>();
        gain->text = label;
        // A pulse that peaks half-way through each cycle.
        gain->scaleAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 0.5f, 1);
        rect = &Engine::RectTransform::Of(*object);
        group = object->GetComponent<Engine::CanvasGroup>();
    }
    float Scale() const { return gain->transform().localScale().x; }

    Engine::RectTransform* parent = nullptr;
    Engine::RectTransform* rect = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::Text* label = nullptr;
    FlyingTextBehavior* gain = nullptr;
};

TEST_F(FlyingTextBehaviorTest, ItRisesIntoPlaceCollectsGainsAndFliesToTheCounterFadingOut) {
    ASSERT_NE(group, nullptr) << "the text fades through a group of its own";
    gain->Init(parent, nullptr, {200, -300});
    EXPECT_EQ(gain->transform().parent(), &parent->transform());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -350);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_TRUE(gain->IsAlive());
    StepSeconds(0.55);
    EXPECT_NEAR(rect->anchoredPosition().y, -300, 0.01f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    gain->UpdateText(1500);
    EXPECT_EQ(label->text(), "+1.5K");
    EXPECT_EQ(gain->Amount(), 1500);
    // It swells the longer it collects: about its own size at first, about one and a half
    // after ten seconds, and pulses on top.
    const float early = Scale();
    EXPECT_GE(early, 1.0f);
    EXPECT_LT(early, 1.2f);
    StepSeconds(10);
    EXPECT_GT(Scale(), 1.45f);

    int arrived = 0;
    gain->Fly({600, -80}, [&] { ++arrived; });
    EXPECT_FALSE(gain->IsAlive());
    StepSeconds(0.3);
    EXPECT_EQ(arrived, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "it fades only from 0.4 s into the flight";
    StepSeconds(0.35);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(rect->anchoredPosition().x, 600, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition().y, -80, 0.01f);
    EXPECT_NEAR(Scale(), 0.5f, 0.01f);
    EXPECT_LT(group->alpha(), 0.3f);
    StepSeconds(1);
    EXPECT_EQ(arrived, 1);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
