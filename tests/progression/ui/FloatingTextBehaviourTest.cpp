// The world's floating texts that grow in while they drift up: both kinds show their text, grow to
// the scale they were made with, drift by their offset and go back to their pool at the end; a
// text taken again mid-drift starts afresh, so the earlier drift does not send it away.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/tween/Tween.h"
#include "progression/ui/FloatingTextBehaviour.h"
#include "progression/ui/FloatingTextFollowBehaviour.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

class FloatingTextBehaviourTest : public Engine::Testing::SceneTest {
protected:
    FloatingTextBehaviourTest() { Tween::CreateHost(); }

    // A text of the kind, made at scale 2 and standing at (1, 0, 0); its drift is 1 m up over 1 s
    // and its growth takes 0.3 s.
    template <class Kind>
    Kind* Make() {
        Engine::GameObject* object = Create("Floating Text");
        object->transform().SetLocalScale(Engine::Vector3(2.0f));
        object->transform().SetPosition({1, 0, 0});
        Engine::Text* label = Create("Label", &object->transform())->AddComponent<Engine::Text>();
        Kind* text = object->AddComponent<Kind>();
        text->floatingText = label;
        text->offset = {0, 1, 0};
        text->time = 1.0f;
        text->scaleTime = 0.3f;
        return text;
    }
};

TEST_F(FloatingTextBehaviourTest, BothKindsGrowInDriftAndGoBackToTheirPoolAndStartAfreshWhenTakenAgain) {
    auto* curved = Make<FloatingTextBehaviour>();
    auto* eased = Make<FloatingTextFollowBehaviour>();
    for (FloatingTextBaseBehaviour* text : {static_cast<FloatingTextBaseBehaviour*>(curved),
                                            static_cast<FloatingTextBaseBehaviour*>(eased)}) {
        SCOPED_TRACE(text->TypeName());
        Engine::Transform& t = text->transform();
        Engine::Text* label = text->GetComponentInChildren<Engine::Text>();
        ASSERT_NE(label, nullptr);

        text->Activate("+5");
        EXPECT_EQ(label->text(), "+5");
        EXPECT_FLOAT_EQ(t.localScale().x, 0.0f) << "it grows from nothing";
        StepSeconds(0.4);
        EXPECT_NEAR(t.localScale().x, 2.0f, 1e-3f) << "to the scale it was made with";
        EXPECT_GT(t.position().y, 0.3f);
        EXPECT_LT(t.position().y, 0.5f);
        EXPECT_TRUE(text->gameObject().activeSelf());

        // Taken again from its pool while drifting: a new drift from where it stands.
        text->Activate("+7");
        EXPECT_EQ(label->text(), "+7");
        EXPECT_FLOAT_EQ(t.localScale().x, 0.0f);
        const float from = t.position().y;
        StepSeconds(0.7);
        EXPECT_TRUE(text->gameObject().activeSelf()) << "the first drift's end does not send it away";
        StepSeconds(0.4);
        EXPECT_FALSE(text->gameObject().activeSelf()) << "back to its pool when its own drift ends";
        EXPECT_NEAR(t.position().y, from + 1.0f, 1e-3f);
        EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
        EXPECT_NEAR(t.localScale().x, 2.0f, 1e-3f);
        text->gameObject().SetActive(true);
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
