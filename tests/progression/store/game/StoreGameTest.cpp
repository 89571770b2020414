/*
 * Loads the game's main scene and opens and closes the store window in it, which checks the wiring
 * in the scene's own data, where the fixture tests build theirs by hand. The expected cell count
 * comes from the loaded catalogue, so adding skins to the first page does not break the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "port/level/LevelController.h"
#include "progression/store/StoreController.h"
#include "progression/store/UIStore.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The real main scene on a fresh save.
class StoreGameTest : public Engine::Testing::SceneTest {
protected:
    StoreGameTest() {
        // A constructor cannot use the ASSERT macros, so a failed setup is recorded with its error
        // text instead.
        if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
        UIStore::Reset();
    }
    ~StoreGameTest() override {
        // The scene's objects go before the static state they may still use.
        world.reset();
        UIStore::Reset();
        LevelController::Reset();
        SaveController::Reset();
    }

    Engine::Testing::TempFolder temp;
};

const std::string kMainScene = std::string(KELP_TEST_DIR) + "/../../../../assets/scenes/Game.json";

TEST_F(StoreGameTest, TheStoreWindowOpensOverTheGameWithTheCatalogueAndClosesAgain) {
    ASSERT_TRUE(Load(kMainScene));
    StepSeconds(1);
    UIStore* store = UIController::GetPage<UIStore>();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->IsPageDisplayed());
    const int skins = static_cast<int>(StoreController::Database()->GetProductsByPage(StorePageName::Page1, StoreProductType::PlayerSkin).size());
    // Without this an empty catalogue would match an empty page and the test would pass on
    // nothing.
    ASSERT_GT(skins, 0);

    UIController::ShowPage<UIStore>();
    StepSeconds(1);
    ASSERT_TRUE(store->IsPageDisplayed());
    ASSERT_EQ(UIStore::PagesList().size(), 1u);
    EXPECT_EQ(static_cast<int>(UIStore::PagesList()[0]->StoreItemsList().size()), skins);
    EXPECT_TRUE(store->productPreview->previewHolderTransform->activeInHierarchy());
    // Standing at the root, the preview is not hidden along with the window, so closing has to
    // switch its holder off separately, as checked at the end.
    EXPECT_EQ(store->productPreview->transform().parent(), nullptr) << "the preview stands at the scene's root";

    store->CloseStoreButton();
    StepSeconds(1);
    EXPECT_FALSE(store->IsPageDisplayed());
    EXPECT_FALSE(store->productPreview->previewHolderTransform->activeInHierarchy());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
