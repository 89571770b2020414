// A phone with a notch: the real main scene keeps the rows and buttons at the top of its pages
// below the notch, where a finger can reach them.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "fishing/UIFishing.h"
#include "framework/ui/UIController.h"
#include "tests/progression/ui/game/InterfaceGameFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

class SafeAreaGameTest : public InterfaceGameTest {
protected:
    static constexpr int kWidth = 1080, kHeight = 2340, kNotch = 120;

    // The top edge, in screen pixels, of the named element under a page.
    float TopOf(std::string_view page, std::string_view path) {
        Engine::GameObject* root = world->Find(page, true);
        Engine::GameObject* element = root ? Child(*root, path) : nullptr;
        if (!element) {
            ADD_FAILURE() << page << "/" << path << " is not in the scene";
            return 0;
        }
        Engine::Canvas::ForceUpdateCanvases();
        return Engine::RectTransform::Of(*element).GetWorldCorners()[1].y;
    }
};

TEST_F(SafeAreaGameTest, TheTopRowsOfThePagesStayBelowTheNotch) {
    Engine::Screen::SetResolution(kWidth, kHeight);
    Engine::Screen::SetSafeArea(Engine::Rect(0, 0, kWidth, kHeight - kNotch));
    StartGame();
    UIController::ShowPage<Fishing::UIFishing>();
    StepSeconds(0.5, kDt);

    struct Case {
        std::string_view page, element;
    };
    for (const Case& c : {Case{"Game Page", "Settings Button"}, Case{"Game Page", "Top Panel/Currencies"},
                          Case{"Fishing Page", "Close Button"}, Case{"Fishing Page", "Requirements"},
                          Case{"Fishing Page", "Hooks"}}) {
        const float top = TopOf(c.page, c.element);
        EXPECT_LE(top, kHeight - kNotch) << c.page << "/" << c.element << " reaches under the notch";
        EXPECT_GT(top, kHeight - kNotch - 300) << c.page << "/" << c.element << " keeps its place under the notch";
    }
    Engine::GameObject* close = Child(*world->Find("Fishing Page", true), "Close Button");
    ASSERT_TRUE(close);
    EXPECT_TRUE(IsReachable(*close)) << "the fishing page's close button takes a press below the notch";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
