/*
 * Checks the skin store: the first start, selecting, buying and locking, random draws, catalogue
 * queries and the migration of an old store file. A test prepares the catalogue or the files,
 * calls Start, which initialises a store on top of the current save, and then asks StoreController
 * through its static methods. Restart repeats this from what was written to disk. Selection events
 * are collected in selected, and the save is global state in SaveController, which the fixture
 * resets before and after a test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/persistence/AtomicFile.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"
#include "framework/save/Serializer.h"
#include "framework/save/SaveController.h"
#include "framework/save/SimpleIntSave.h"
#include "progression/store/CommingSoonProduct.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreComponents.h"
#include "progression/store/StoreController.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Makes one catalogue entry; by default it has no boost and stands on the first page.
std::shared_ptr<PlayerSkinProduct> Skin(int id, bool isDefault, BoostType boost = BoostType::None, float value = 0,
                                        StorePageName page = StorePageName::Page1) {
    auto p = std::make_shared<PlayerSkinProduct>();
    p->id = id;
    p->productName = "Skin " + std::to_string(id);
    p->isDefault = isDefault;
    p->boostType = boost;
    p->boostValue = value;
    p->page = page;
    return p;
}

// A catalogue of two default skins (1, then 2), three skins with boosts and a placeholder.
class StoreTest : public Engine::Testing::WorldTest {
protected:
    StoreTest() {
        // The temporary folder is a member and so exists before this body runs. Reset comes first
        // to drop whatever save an earlier test left in memory.
        SaveController::Reset();
        SaveController::SetBuildId("test-build");
        SaveController::Initialise(0, false);
        database = std::make_shared<StoreDatabase>();
        database->products = {Skin(1, true), Skin(2, true, BoostType::SpeedBoost, 1.2f),
                              Skin(3, false, BoostType::IncomeBoost, 1.5f, StorePageName::Page2),
                              Skin(4, false, BoostType::StackSizeBoost, 2, StorePageName::Page2),
                              Skin(5, false, BoostType::WorkersSpeed, 1.3f, StorePageName::Page2)};
        // The placeholder has an id and a page like the skins, so every query that should pass
        // over it has a real chance to return it.
        auto dummy = std::make_shared<CommingSoonProduct>();
        dummy->id = 99;
        dummy->page = StorePageName::Page2;
        database->products.push_back(dummy);
        // Connected before any store starts, because the first start already selects skins and
        // those events are checked too.
        selections = StoreController::OnProductSelected().Connect([this](StoreProduct& p) { selected.push_back(p.id); });
    }
    ~StoreTest() override {
        SaveController::Reset();
        // The fault plan is global, so one left set would make the writes of later tests fail.
        Engine::AtomicFile::SetFaultPlan(std::nullopt);
    }

    StoreController* Start() {
        auto* store = Create("Store")->AddComponent<StoreController>();
        // The catalogue must be assigned before Init; without one, Init logs a request for it and
        // the store answers nothing.
        store->storeDatabase = database;
        store->Init();
        return store;
    }
    // A new run: the save from the file and a new store.
    StoreController* Restart() {
        // Reset drops the save in memory, so changes that were not written are lost, as between
        // two real runs. The recorded events are cleared before Start, so they belong to the new
        // run alone.
        SaveController::Reset();
        SaveController::Initialise(0, false);
        selected.clear();
        return Start();
    }
    // Returns a copy in the order in which the ids were unlocked, and the tests compare that order
    // as well.
    std::vector<int> Unlocked() const { return StoreController::Save()->unlockedProductsIds; }
    std::filesystem::path LegacyFile() const { return temp.path() / "StoreData.dat"; }
    // Writes an old store file, and must be called before Start because the migration takes place
    // there. ASSERT_TRUE leaves just the function it stands in, which has to return void; the
    // calling test goes on after a failure here.
    void WriteLegacy(std::vector<int> ids, int selectedId) {
        StoreSaveData old;
        old.unlockedProductsIds = std::move(ids);
        old.selectedCharacterSkinId = selectedId;
        ASSERT_TRUE(Serializer::SerializeToPDP(old, "StoreData.dat").ok);
    }

    Engine::Testing::TempFolder temp;
    std::shared_ptr<StoreDatabase> database;
    std::vector<int> selected;
    // Declared after selected, so it is destroyed first and the connection ends before the list
    // that its handler writes to.
    Engine::Event<StoreProduct&>::Scoped selections;
};

TEST_F(StoreTest, AFirstStartUnlocksTheDefaultsAndSelectsTheLaterOne) {
    Start();
    EXPECT_TRUE(log.Contains("[Store Database]: Initialized!"));
    EXPECT_TRUE(log.Contains("[Store Module] Default skins initialization."));
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2}));
    // Each default is selected as it is unlocked, so the last one in the catalogue, skin 2, stays
    // selected.
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 2);
    EXPECT_TRUE(StoreController::IsInitialized());
    EXPECT_TRUE(SaveController::isSaveRequired());
    EXPECT_EQ(StoreController::GetAllProductTypes(), std::vector<StoreProductType>{StoreProductType::PlayerSkin});
}

TEST_F(StoreTest, TheSelectedSkinsBoostsReachItsReaders) {
    Start();
    auto* skin = dynamic_cast<PlayerSkinProduct*>(StoreController::GetSelectedProduct(StoreProductType::PlayerSkin));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->BoostType(), BoostType::SpeedBoost);
    EXPECT_EQ(skin->BoostValue(), 1.2f);
    EXPECT_EQ(StoreController::CurrentSkinBoost(), BoostType::SpeedBoost);

    // Unlocking also selects: no other call is made, yet the selected skin and its boost change
    // from 2 to 3.
    StoreController::UnlockProduct(3);
    skin = dynamic_cast<PlayerSkinProduct*>(StoreController::GetSelectedProduct(StoreProductType::PlayerSkin));
    EXPECT_EQ(skin->id, 3);
    EXPECT_EQ(skin->BoostType(), BoostType::IncomeBoost);
    EXPECT_EQ(skin->BoostValue(), 1.5f);
    EXPECT_EQ(selected.back(), 3);
}

TEST_F(StoreTest, SelectingTakesOnlyAnUnlockedSkinThatIsNotSelectedAndMarksTheSave) {
    Start();
    // The first start leaves the save marked as changed. Writing it clears the mark, so the checks
    // below show the effect of selecting alone.
    ASSERT_TRUE(SaveController::ForceSave());
    ASSERT_FALSE(SaveController::isSaveRequired());
    selected.clear();
    EXPECT_FALSE(StoreController::TryToSelectProduct(2));  // already selected
    EXPECT_FALSE(StoreController::TryToSelectProduct(3));  // locked
    EXPECT_FALSE(StoreController::TryToSelectProduct(99));  // a placeholder
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(SaveController::isSaveRequired());

    EXPECT_TRUE(StoreController::TryToSelectProduct(1));
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_TRUE(SaveController::isSaveRequired());
    // Restart forgets the save in memory, so the new selection has to be on disk before it.
    ASSERT_TRUE(SaveController::Save());
    Restart();
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 1);
    EXPECT_TRUE(selected.empty());  // a saved store unlocks no defaults again
}

TEST_F(StoreTest, AnOldStoreFileMigratesOnceAfterTheDefaults) {
    WriteLegacy({5, 3, 1}, 5);
    Start();
    EXPECT_TRUE(log.Contains("[Store Module] Store save migration completed!"));
    // The defaults 1 and 2 come first, then the old ids in their own order. Of 5, 3, 1 the last is
    // already unlocked and is not added again.
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2, 5, 3}));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 2);  // the old selection is not taken over
    ASSERT_NE(StoreController::SavedData(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(LegacyFile()));
    EXPECT_FALSE(SaveController::isSaveRequired());  // written before the file went

    log.Clear();
    // The old file is gone, so this run has nothing to migrate and takes its ids from the written
    // save.
    Restart();
    EXPECT_FALSE(log.Contains("migration"));
    EXPECT_EQ(StoreController::SavedData(), nullptr);
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2, 5, 3}));
}

TEST_F(StoreTest, AnOldFileStaysWhileTheMigratedSaveCannotBeWritten) {
    WriteLegacy({4}, 4);
    // Set after the old file was written, so the fault can only hit the store's own save. A save
    // that fails at its rename is not in place on disk, and deleting the old file then would lose
    // the player's skins.
    Engine::AtomicFile::SetFaultPlan(Engine::AtomicFile::FaultPlan{.failRename = true});
    Start();
    EXPECT_TRUE(log.Contains("[Store Module]: The old store file is kept until the save is written"));
    EXPECT_TRUE(std::filesystem::exists(LegacyFile()));
    // The old ids count in this run even though they could not be written.
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2, 4}));

    Engine::AtomicFile::SetFaultPlan(std::nullopt);
    // This run starts from the defaults and migrates the kept file once more. The result is again
    // 1, 2, 4, and since the write now succeeds the file can go.
    Restart();  // the earlier run's ids were never written
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2, 4}));
    EXPECT_FALSE(std::filesystem::exists(LegacyFile()));
}

// The parameter picks the kind of broken file; the switch below describes each of them.
class UnreadableOldFiles : public StoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnreadableOldFiles, AreLoggedAndKeptWhileTheStoreGoesOn) {
    // Holds exactly what ends up in the file, so that the content can be compared after the start.
    // The cut and the foreign stream are made by writing a proper file and reading it back.
    std::vector<std::uint8_t> bytes;
    switch (GetParam()) {
        case 0: bytes = {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x01}; break;  // no stream at all
        case 1: {  // a stream cut short
            WriteLegacy({3, 4}, 3);
            bytes = *Engine::AtomicFile::Read(LegacyFile(), 1 << 20);
            // Half of a proper stream still begins correctly, so the reader meets the error on the
            // way and not at the first byte.
            bytes.resize(bytes.size() / 2);
            break;
        }
        case 2: {  // a good stream of another record class
            SimpleIntSave other;
            other.value = 3;
            ASSERT_TRUE(Serializer::SerializeToPDP(other, "StoreData.dat").ok);
            bytes = *Engine::AtomicFile::Read(LegacyFile(), 1 << 20);
            break;
        }
        default: break;  // empty file
    }
    {
        // The stream lives in its own block, so it is closed and its data written out before the
        // store reads the file. Truncating removes what WriteLegacy or the serializer had put
        // there.
        std::ofstream out(LegacyFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Start();
    EXPECT_TRUE(log.Contains("[Store Module]: The old store file"));
    EXPECT_TRUE(log.Contains("cannot be read and is kept"));
    EXPECT_FALSE(log.Contains("migration completed"));
    ASSERT_TRUE(std::filesystem::exists(LegacyFile()));
    // It is not enough that the file exists: the failed read must leave its bytes unchanged.
    EXPECT_EQ(*Engine::AtomicFile::Read(LegacyFile(), 1 << 20), bytes);
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2}));
    // Buying still works after the failed migration, so the bad file does not stop the store from
    // being used.
    EXPECT_TRUE(StoreController::TryToBuyProduct(4));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 4);
}

// The value 3 has no case of its own and gives the empty file.
INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableOldFiles, ::testing::Values(0, 1, 2, 3));

TEST_F(StoreTest, RandomDrawsNeverGiveAPlaceholderOrAnUnlockedSkin) {
    Start();
    // Three locked and two unlocked make five of the six entries; the placeholder is in neither
    // count.
    EXPECT_EQ(StoreController::GetAmountOfLockedProductsByType(StoreProductType::PlayerSkin), 3);
    EXPECT_EQ(StoreController::GetAmountOfUnlockedProductsByType(StoreProductType::PlayerSkin), 2);
    std::set<int> drawn;
    // If the three locked skins are drawn evenly, the chance that 200 draws miss one of them is
    // about 3 * (2/3)^200, near 2e-35, so the comparison with the full set does not fail by bad
    // luck. The result may be used without a null check here because there are locked skins left.
    for (int i = 0; i < 200; ++i) drawn.insert(StoreController::GetRandomLockedProductByType(StoreProductType::PlayerSkin)->id);
    EXPECT_EQ(drawn, (std::set<int>{3, 4, 5}));
    StoreController::UnlockAllProducts();
    // With every skin unlocked the placeholder is all that remains, and the answer must be null
    // rather than that entry.
    EXPECT_EQ(StoreController::GetRandomLockedProductByType(StoreProductType::PlayerSkin), nullptr);
    EXPECT_EQ(StoreController::GetRandomLockedProduct(), nullptr);
    EXPECT_EQ(StoreController::GetAmountOfUnlockedProductsByType(StoreProductType::PlayerSkin), 5);  // not the placeholder
}

TEST_F(StoreTest, UnlockingTwiceKeepsOneEntry) {
    Start();
    StoreController::UnlockProduct(4);
    StoreController::UnlockProduct(4);
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2, 4}));
}

TEST_F(StoreTest, AnUnknownIdIsStoredLoggedAndStandsInAsTheFirstEntry) {
    Start();
    selected.clear();
    // The id goes into the list as given, but the product to select comes from the lookup, which
    // falls back to the first entry, skin 1. Skin 2 was selected after Start, so this is a change
    // and sends an event for 1.
    StoreController::UnlockProduct(42);
    EXPECT_TRUE(log.Contains("Product with id: 42 is not found."));
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2, 42}));
    EXPECT_EQ(selected, std::vector<int>{1});  // entry 1 was unlocked and not selected
    EXPECT_EQ(StoreController::GetProduct(42)->id, 1);
}

TEST_F(StoreTest, LockingAllKeepsTheSelectionUntilTheNextStart) {
    Start();
    // Clears the unlocked ids but leaves the selected id alone, so for the rest of this run the
    // selected skin is a locked one.
    StoreController::LockAllProducts();
    EXPECT_TRUE(Unlocked().empty());
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 2);
    ASSERT_TRUE(SaveController::ForceSave());
    // The written list is empty, so the defaults are unlocked as on a first start. Skin 1 is
    // selected and then 2, which gives both events although 2 was the stored selection.
    Restart();
    EXPECT_EQ(Unlocked(), (std::vector<int>{1, 2}));
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));  // the defaults are chosen again in order
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 2);
}

TEST_F(StoreTest, BuyingTakesEveryProductThatCanBeUnlocked) {
    Start();
    // The fixture sets up no money, so the purchase depends just on whether the product can be
    // unlocked. It also selects what it bought.
    EXPECT_TRUE(StoreController::TryToBuyProduct(5));
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 5);
    EXPECT_FALSE(StoreController::TryToBuyProduct(99));  // a placeholder cannot be unlocked
    EXPECT_FALSE(StoreController::IsProductUnlocked(99));
}

TEST_F(StoreTest, ACatalogueWithoutDefaultsStartsWithNothingUnlocked) {
    // Done before Start, because the defaults are looked up while the store initialises.
    for (auto& p : database->products) p->isDefault = false;
    Start();
    EXPECT_TRUE(log.Contains("[Store Module]: No default skins was found."));
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(StoreTest, AStoreWithoutACatalogueLogsAndAnswersNothing) {
    // Built by hand because Start would assign the catalogue.
    auto* store = Create("Store")->AddComponent<StoreController>();
    store->Init();
    EXPECT_TRUE(log.Contains("[Store Controller] Please assign StoreDatabase"));
    // The static queries must cope with the missing catalogue and answer null or None.
    EXPECT_EQ(StoreController::GetSelectedProduct(StoreProductType::PlayerSkin), nullptr);
    EXPECT_EQ(StoreController::CurrentSkinBoost(), BoostType::None);
}

TEST_F(StoreTest, PagesOfTheCatalogue) {
    Start();
    // Skins 3, 4 and 5 and the placeholder: page queries include it under the skin type, unlike
    // the draws and the counts of locked and unlocked products.
    EXPECT_EQ(database->GetProductsByPage(StorePageName::Page2, StoreProductType::PlayerSkin).size(), 4u);
    EXPECT_EQ(database->GetAllProductsByPage(StorePageName::Page3).size(), 0u);
    auto byPage = database->GetProductsByPageDictionary(StoreProductType::PlayerSkin);
    // The products stand on two pages only, so three entries mean that a page without products
    // gets one too. The amount of pages below counts just the two that are filled.
    ASSERT_EQ(byPage.size(), 3u);
    EXPECT_EQ(byPage[StorePageName::Page1].size(), 2u);
    EXPECT_EQ(database->GetPagesAmountPerProducts()[StoreProductType::PlayerSkin], 2);
    EXPECT_EQ(database->GetDefaultSkinsIDs(), (std::vector<int>{1, 2}));
}

TEST_F(StoreTest, TheCatalogueReadsFromData) {
    // The types named in the data have to be registered before anything is loaded, since the
    // loader finds their classes through this registry.
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    Engine::RegisterRenderComponents(registry);
    RegisterStoreComponents(registry);
    auto& db = Engine::AssetDatabase::Of(*world);
    db.SetRegistry(&registry);
    db.AddSource(Engine::AssetKind::Data, "Fisher",
                 R"({"type": "PlayerSkinProduct", "fields": {"id": 7, "isDefault": true, "page": "Page2",
                     "boostType": "WorkersSpeed", "boostValue": 1.25}})");
    db.AddSource(Engine::AssetKind::Data, "Soon", R"({"type": "CommingSoonProduct", "fields": {"id": 8}})");
    // The catalogue lists its products by the names under which they were added above.
    db.AddSource(Engine::AssetKind::Data, "Catalogue",
                 R"({"type": "StoreDatabase", "fields": {"products": ["Fisher", "Soon"], "characterSkinPrice": 500}})");
    // Replaces the fixture's catalogue, so Start hands the loaded one to the store.
    database = Engine::Assets::Load<StoreDatabase>("Catalogue");
    ASSERT_TRUE(database);
    Start();
    auto* skin = dynamic_cast<PlayerSkinProduct*>(StoreController::GetSelectedProduct(StoreProductType::PlayerSkin));
    ASSERT_NE(skin, nullptr);
    // Skin 7 is the one default in the data, so the first start unlocks and selects it.
    EXPECT_EQ(skin->id, 7);
    EXPECT_EQ(skin->BoostType(), BoostType::WorkersSpeed);
    EXPECT_EQ(database->GetProductPrice(), 500);
    // The second name in the list must be the second product, so loading keeps the order of the
    // data.
    EXPECT_TRUE(database->products[1]->IsDummy());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
