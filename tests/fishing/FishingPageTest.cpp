/*
 * Tests the fishing page as a whole: its requirement rows, its hooks counter and its close button,
 * built by hand under a canvas. Each test opens the page with a list of wanted kinds, a number of
 * hooks and whether it may be closed, then sends updates and steps through the animations. As the
 * page staggers its rows and chains its fades, the checks are tied to moments between the steps,
 * and a changed duration in the page can break them.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishing/FishingHookUIBehavior.h"
#include "fishing/FishingRequirementsUIBehavior.h"
#include "fishing/UIFishing.h"
#include "tests/fishing/FishingFixture.h"

namespace Orvane::Kelporia::Fishing::Testing {
namespace {

// A fishing page of three rows and a hooks counter under a canvas.
class FishingPageTest : public FishingTest {
protected:
    FishingPageTest() {
        for (FishCase& entry : database->fishes) {
            // Each kind gets a sprite of its own, so comparing pointers is enough to tell which
            // icon a row shows.
            entry.icon = std::make_shared<Engine::Sprite>();
            icons[entry.type] = entry.icon;
        }
        Engine::GameObject* root = Create("Interface");
        root->AddComponent<Engine::Canvas>();
        Engine::GameObject* go = Create("Fishing Page", &root->transform());
        // Inactive while it is wired, so the page and its children do not wake before their fields
        // are set.
        go->SetActive(false);
        Engine::RectTransform::Of(*go);
        go->AddComponent<Engine::Canvas>();
        page = go->AddComponent<UIFishing>();
        page->canvasGroup = go->AddComponent<Engine::CanvasGroup>();
        page->database = database;
        Engine::GameObject* close = Create("Close", &go->transform());
        Engine::RectTransform::Of(*close);
        close->AddComponent<Engine::Image>();
        closeButton = close->AddComponent<Engine::Button>();
        page->closeButton = close;
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* rowObject = Create("Row " + std::to_string(i), &go->transform());
            Engine::RectTransform::Of(*rowObject);
            rowObject->AddComponent<Engine::CanvasGroup>();
            auto* row = rowObject->AddComponent<FishingRequirementsUIBehavior>();
            row->fishImage = Create("Icon", &rowObject->transform())->AddComponent<Engine::Image>();
            row->amountText = Create("Amount", &rowObject->transform())->AddComponent<Engine::Text>();
            row->maxAmountText = Create("Max", &rowObject->transform())->AddComponent<Engine::Text>();
            row->checkmarkImage = Create("Check", &rowObject->transform())->AddComponent<Engine::Image>();
            if (i == 0) {  // the other rows have no rims
                row->fishImage->gameObject().AddComponent<Engine::Outline>();
                row->checkmarkImage->gameObject().AddComponent<Engine::Outline>();
            }
            page->fishRequirements.emplace_back(row);
        }
        Engine::GameObject* hooksObject = Create("Hooks", &go->transform());
        Engine::RectTransform::Of(*hooksObject);
        hooksObject->AddComponent<Engine::CanvasGroup>();
        hooks = hooksObject->AddComponent<FishingHookUIBehavior>();
        hooks->hookImage = Create("Hook", &hooksObject->transform())->AddComponent<Engine::Image>();
        hooks->hooksAmountText = Create("Number", &hooksObject->transform())->AddComponent<Engine::Text>();
        Engine::GameObject* red = Create("Red Hook", &hooksObject->transform());
        Engine::RectTransform::Of(*red);
        hooks->redHookImage = red->AddComponent<Engine::Image>();
        // A bump that rises to 1.3 halfway and comes back to 1, so the hook icon must end at the
        // scale it began with.
        hooks->scaleCurve.keys = {{0.0f, 1.0f}, {0.5f, 1.3f}, {1.0f, 1.0f}};
        page->hooksPanel = hooks;
        // Switching the page on for a moment lets its components wake with all fields in place;
        // the tests then find it hidden, with its rows hidden too.
        go->SetActive(true);
        go->SetActive(false);  // the page starts hidden
    }

    // The index has to be 0 to 2, as the constructor makes three rows.
    FishingRequirementsUIBehavior* Row(int i) { return page->fishRequirements[static_cast<std::size_t>(i)].get(); }

    // These pointers refer to components that belong to objects in the world; the fixture does not
    // own them.
    UIFishing* page = nullptr;
    FishingHookUIBehavior* hooks = nullptr;
    Engine::Button* closeButton = nullptr;
    std::map<FishType, std::shared_ptr<Engine::Sprite>> icons;
};

TEST_F(FishingPageTest, OpeningShowsTheLargestCountFirstAndTheOtherRowsAMomentLater) {
    EXPECT_FALSE(Row(0)->gameObject().activeSelf()) << "rows start hidden";
    // The list is given in the wrong order on purpose: Fish1 with 2 has to move ahead of Fish3
    // with 1. The 4 is the number of hooks, and false withholds the close button.
    page->Open({{FishType::Fish3, 1}, {FishType::Fish1, 2}}, 4, false);
    EXPECT_TRUE(page->IsPageDisplayed());
    EXPECT_FALSE(page->closeButton->activeSelf()) << "no way out during the tutorial";
    ASSERT_EQ(page->Info().size(), 2u);
    EXPECT_EQ(Row(0)->FishType(), FishType::Fish1);
    EXPECT_EQ(Row(0)->maxAmountText->text(), "/2");
    // The row counts the catches upwards from 0 towards the number after the slash, not downwards.
    EXPECT_EQ(Row(0)->amountText->text(), "0");
    EXPECT_EQ(Row(0)->fishImage->sprite(), icons[FishType::Fish1]);
    EXPECT_TRUE(Row(1)->gameObject().activeSelf());
    EXPECT_EQ(Row(1)->FishType(), FishType::None) << "the second row waits";
    EXPECT_FALSE(Row(2)->gameObject().activeSelf());
    EXPECT_EQ(hooks->hooksAmountText->text(), "4");
    ASSERT_NE(Row(0)->FishImageOutline(), nullptr);
    EXPECT_FALSE(Row(0)->FishImageOutline()->enabled()) << "the icon's rim waits for the row to fade in";
    EXPECT_EQ(Row(1)->FishImageOutline(), nullptr);
    // The second row is active from the start but gets its kind only after a short delay, which
    // has passed by now.
    StepSeconds(0.25);
    EXPECT_EQ(Row(1)->FishType(), FishType::Fish3);
    EXPECT_EQ(Row(1)->maxAmountText->text(), "/1");
    StepSeconds(0.3);
    EXPECT_NEAR(page->canvasGroup->alpha(), 1.0f, 1e-4f);
    EXPECT_TRUE(Row(0)->FishImageOutline()->enabled());
    // At 0.55 s after opening, the rim has been switched on but is still between nothing and its
    // full size; 0.3 s later it is done.
    EXPECT_GT(Row(0)->FishImageOutline()->effectDistance().x, 0.0f);
    EXPECT_LT(Row(0)->FishImageOutline()->effectDistance().x, FishingRequirementsUIBehavior::OUTLINE_SIZE) << "the rim grows";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Row(0)->FishImageOutline()->effectDistance().x, FishingRequirementsUIBehavior::OUTLINE_SIZE);
    EXPECT_FLOAT_EQ(Row(0)->FishImageOutline()->effectDistance().y, FishingRequirementsUIBehavior::OUTLINE_SIZE);

    page->Hide();
    // Opened again straight after Hide, with no frame in between, so the new request has to win
    // over the fade-out and over the two rows of the old one.
    page->Open({{FishType::Fish2, 3}}, 3, true);
    EXPECT_TRUE(page->closeButton->activeSelf());
    EXPECT_EQ(page->Info().size(), 1u);
    EXPECT_FALSE(Row(1)->gameObject().activeSelf()) << "a one-kind request uses one row";
}

// An update lists what is still wanted, and a row shows the difference from its request: 2 asked
// and 1 left gives 1. A kind missing from the list has none left, so its row goes to 2 of 2 and
// then to the check mark.
TEST_F(FishingPageTest, ACompletedKindTurnsItsCountIntoACheckMark) {
    page->Open({{FishType::Fish1, 2}, {FishType::Fish4, 1}}, 4, true);
    // Gives the delayed second row time to take on its kind before the first update reaches it.
    StepSeconds(0.5);
    page->UpdateRequrements({{FishType::Fish1, 1}, {FishType::Fish4, 1}});
    StepSeconds(0.4);
    EXPECT_EQ(Row(0)->Amount(), 1);
    EXPECT_EQ(Row(0)->amountText->text(), "1");
    EXPECT_EQ(Row(1)->Amount(), 0);
    page->UpdateRequrements({{FishType::Fish4, 1}});  // Fish1 done and gone from the list
    // The steps that follow catch the stages in turn: after 0.4 s the full count is showing, by
    // 1.1 s the check mark has replaced both texts, and its rim appears and grows only after the
    // mark has faded in.
    StepSeconds(0.4);
    EXPECT_EQ(Row(0)->amountText->text(), "2");
    EXPECT_TRUE(Row(0)->amountText->enabled());
    EXPECT_FALSE(Row(0)->checkmarkImage->enabled());
    StepSeconds(0.7);
    EXPECT_TRUE(Row(0)->checkmarkImage->enabled());
    EXPECT_FALSE(Row(0)->amountText->enabled());
    EXPECT_FALSE(Row(0)->maxAmountText->enabled());
    ASSERT_NE(Row(0)->CheckmarkOutline(), nullptr);
    EXPECT_FALSE(Row(0)->CheckmarkOutline()->enabled()) << "the check mark's rim waits for it to fade in";
    StepSeconds(0.4);
    EXPECT_NEAR(Row(0)->checkmarkImage->color().a, 1.0f, 1e-4f);
    EXPECT_TRUE(Row(0)->CheckmarkOutline()->enabled());
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Row(0)->CheckmarkOutline()->effectDistance().x, FishingRequirementsUIBehavior::OUTLINE_SIZE);
    // Fish4 is still on the list, so its row must not have been completed along with the other.
    EXPECT_FALSE(Row(1)->checkmarkImage->enabled());
}

TEST_F(FishingPageTest, ASpentHookDropsARedHookWhileGrantedHooksJustChangeTheNumber) {
    page->Open({{FishType::Fish1, 1}}, 1, true);
    StepSeconds(0.5);
    EXPECT_FALSE(hooks->redHookImage->enabled());
    hooks->ChangeAmount(0);
    // The red hook shows at once, while the number is read half a second later, when it has
    // changed to 0.
    EXPECT_TRUE(hooks->redHookImage->enabled());
    StepSeconds(0.5);
    EXPECT_EQ(hooks->hooksAmountText->text(), "0");
    StepSeconds(0.6);
    const auto& red = Engine::RectTransform::Of(hooks->redHookImage->gameObject());
    // The red hook ends its fall here, to the right and below, and has faded out by then; it stays
    // enabled but cannot be seen.
    EXPECT_EQ(red.anchoredPosition(), Engine::Vector2(50.0f, -100.0f));
    EXPECT_NEAR(hooks->redHookImage->color().a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hooks->hookImage->transform().localScale().x, 1.0f) << "the bump ends where it began";

    page->Hide();
    page->Open({{FishType::Fish1, 1}}, 0, true);
    StepSeconds(0.5);
    // Raises the number from 0 to 2 without the drop. The red hook being disabled also shows that
    // nothing of the earlier fall survives closing and reopening the page.
    hooks->ChangeAmountNoAnimation(2);
    StepSeconds(0.5);
    EXPECT_EQ(hooks->hooksAmountText->text(), "2");
    EXPECT_FALSE(hooks->redHookImage->enabled());
}

TEST_F(FishingPageTest, HidingFadesThePageOutAndTheCloseButtonReportsBack) {
    int closed = 0;
    page->onFishingUIClosed.Add([&] { ++closed; });
    page->Open({{FishType::Fish1, 1}, {FishType::Fish2, 2}}, 4, true);
    StepSeconds(0.5);
    // Raising the button's event directly tests its binding without a pointer or a raycast.
    closeButton->onClick.Invoke();  // what a click on the button does
    EXPECT_EQ(closed, 1) << "the close button is bound to Close";
    page->Hide();
    // Hide clears the request at once, but the canvas has to stay enabled until the fade is over,
    // or the page would vanish without fading.
    EXPECT_TRUE(page->Info().empty());
    EXPECT_TRUE(page->Canvas()->enabled());
    StepSeconds(0.4);
    EXPECT_NEAR(page->canvasGroup->alpha(), 0.0f, 1e-4f);
    EXPECT_FALSE(page->Canvas()->enabled());
    EXPECT_FALSE(page->IsPageDisplayed());
    // The rows are switched off as well, so the next opening starts from hidden rows, whatever
    // number of kinds this one used.
    EXPECT_FALSE(Row(0)->gameObject().activeSelf());
    EXPECT_FALSE(Row(1)->gameObject().activeSelf());
}

}  // namespace
}  // namespace Orvane::Kelporia::Fishing::Testing
