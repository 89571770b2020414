// The count badge over customers and stalls: it grows in only while it is wanted and the player
// is near, and its background follows the width of its count.
#include <gtest/gtest.h>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/Tween.h"
#include "progression/ui/CarUIIndicator.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

class CarUIIndicatorTest : public Engine::Testing::SceneTest {
protected:
    CarUIIndicatorTest() {
        Tween::CreateHost();
        player = Create("Player")->AddComponent<PlayerBehavior>();
        world->SuspendActivation();
        Engine::GameObject* root = Create("Badge");
        root->transform().SetLocalScale(Vector3(0.5f));
        background = Create("Background", &root->transform())->AddComponent<Engine::RectTransform>();
        background->SetSizeDelta({60, 40});
        Engine::GameObject* iconObject = Create("Icon", &root->transform());
        iconObject->AddComponent<Engine::RectTransform>()->SetSizeDelta({30, 30});
        Engine::Image* icon = iconObject->AddComponent<Engine::Image>();
        Engine::GameObject* textObject = Create("Count", &root->transform());
        textObject->AddComponent<Engine::RectTransform>()->SetSizeDelta({20, 40});
        text = textObject->AddComponent<Engine::Text>();
        badge = root->AddComponent<CarUIIndicator>();
        badge->backgroundRect = background;
        badge->icon = icon;
        badge->capacity = text;
        world->ResumeActivation();
        world->ActivateBuilt({root});
    }
    void PlayerAt(float distance) { player->transform().SetPosition({distance, 3, 0}); }
    float Scale() const { return badge->transform().localScale().x; }

    PlayerBehavior* player = nullptr;
    CarUIIndicator* badge = nullptr;
    Engine::RectTransform* background = nullptr;
    Engine::Text* text = nullptr;
};

TEST_F(CarUIIndicatorTest, TheCountReadsAmountOfMaximumAndTheBackgroundWidensAFrameLater) {
    badge->Init(12, nullptr);
    EXPECT_EQ(text->text(), "0/12");
    badge->UpdateAmount(3);
    EXPECT_EQ(text->text(), "3/12");
    Step();
    StepSeconds(0.3);
    const float narrow = background->sizeDelta().x;
    badge->UpdateAmount(1000);
    EXPECT_EQ(background->sizeDelta().x, narrow);  // not before the next frame
    Step();
    StepSeconds(0.3);
    EXPECT_GT(background->sizeDelta().x, narrow);
}

// What the badge does when it is wanted or not, and where the player is; its own scale is 0.5.
TEST_F(CarUIIndicatorTest, ItGrowsInOnlyWhileWantedWithThePlayerWithinFiftyMetres) {
    struct Case {
        const char* name;
        bool hideFirst;      // hidden at once before
        bool show;           // wanted (animated show), else hidden (animated)
        float playerAt;      // metres, horizontally
        float movePlayerTo;  // then the player walks here (same as playerAt: stays)
        float scale;         // after a second
        bool visible;
    };
    const Case cases[] = {
        {"wanted, near", false, true, 10, 10, 0.5f, true},
        {"wanted, 60 m away: stays away", true, true, 60, 60, 0.0f, false},
        {"wanted far, then the player comes within 50 m", true, true, 60, 40, 0.5f, true},
        {"wanted near, then the player goes beyond 50 m", true, true, 10, 70, 0.0f, false},
        {"hidden at once, then wanted near: grows from 0", true, true, 5, 5, 0.5f, true},
        {"not wanted: never shows, however near", true, false, 60, 1, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAt(c.playerAt);
        if (c.hideFirst) {
            badge->Hide(true);
            EXPECT_EQ(Scale(), 0.0f);
        }
        if (c.show) badge->Show(false);
        else badge->Hide(false);
        StepSeconds(0.5);
        PlayerAt(c.movePlayerTo);
        StepSeconds(1.0);
        EXPECT_NEAR(Scale(), c.scale, 1e-3f);
        EXPECT_EQ(badge->IsVisible(), c.visible);
        EXPECT_EQ(badge->IsShowing(), c.show);
    }
}

// Shown at once near the player, the badge stands at its own size at once, and stays so.
TEST_F(CarUIIndicatorTest, ShownAtOnceNearThePlayerItStandsAtItsOwnSize) {
    PlayerAt(5);
    badge->Hide(true);
    badge->Show(true);
    EXPECT_NEAR(Scale(), 0.5f, 1e-6f);
    EXPECT_TRUE(badge->IsVisible());
    StepSeconds(1.0);
    EXPECT_NEAR(Scale(), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
