// Saves written by .NET's own serializer (Mono's, through the C# peer beside this file) load in
// the game, and the game's saves load in it. The kept files in fixtures/ were written by the
// peer; the tests that run the peer itself need Mono (scripts/setup installs it).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "KelpPaths.h"
#ifdef KELP_HAS_SAVE_PEER
#include "SavePeerPaths.h"
#endif

#include "engine/persistence/AtomicFile.h"
#include "engine/persistence/NrbfReader.h"
#include "engine/persistence/NrbfWriter.h"
#include "fishing/FishingTutorialSave.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesSave.h"
#include "framework/save/SaveController.h"
#include "framework/save/SimpleFloatSave.h"
#include "framework/save/SimpleIntSave.h"
#include "integration/analytics/AnalyticsSaveData.h"
#include "port/level/GlobalLevelSave.h"
#include "port/level/LevelController.h"
#include "port/level/LevelSave.h"
#include "port/level/PierSave.h"
#include "port/level/SeaportSave.h"
#include "port/settings/SettingsSave.h"
#include "port/upgrades/MultiChoiceUpgradeSavableObject.h"
#include "port/zones/BuyingPointSave.h"
#include "progression/experience/ExperienceSave.h"
#include "progression/offers/HoverboardSave.h"
#include "progression/store/StoreSave.h"
#include "progression/tasks/TasksController.h"
#include "progression/tasks/TasksSave.h"
#include "progression/tutorials/TutorialBaseSave.h"
#include "resources/storage/ResourcePileSave.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"

namespace Orvane::Kelporia::Testing {
namespace {

const std::filesystem::path kHere = KELP_TEST_DIR;
const std::filesystem::path kRepository = KELP_SOURCE_DIR;
const std::string kMainScene = (kRepository / "assets/scenes/Game.json").string();

// A file that cannot be read fails the test but gives an empty vector, so the caller carries on
// with no bytes.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) {
    auto bytes = Engine::AtomicFile::Read(path, 1 << 24);
    EXPECT_TRUE(bytes) << "cannot read " << path;
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// The build identifier of the main scene's composition root: a save of another is dropped.
std::string GameBuildId() {
    std::ifstream in(kMainScene);
    // The third argument makes a malformed scene throw, the fourth skips comments.
    const auto scene = nlohmann::json::parse(in, nullptr, true, true);  // the scenes carry comments
    std::string found;
    // A std::function because the walk calls itself, which a plain lambda held in an auto variable
    // cannot do by name.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            // The last match of the walk wins, and an object's own value is taken before its
            // children are visited. A scene without a string "buildId" gives an empty result,
            // which the caller has to check.
            if (auto it = j.find("buildId"); it != j.end() && it->is_string()) found = *it;
            for (const auto& [key, value] : j.items()) walk(value);
        } else if (j.is_array()) {
            for (const auto& value : j) walk(value);
        }
    };
    walk(scene);
    return found;
}

// The exit code stays -1 when the peer was not built, could not be started or was ended by a
// signal, so a test that expects 0 fails in those cases too and prints the output.
struct PeerRun {
    int exitCode = -1;
    std::string output;
};

// Runs the C# peer under Mono with `args`; its standard output and error together.
PeerRun RunPeer(const std::vector<std::string>& args) {
    PeerRun run;
#ifdef KELP_HAS_SAVE_PEER
    // Wraps an argument in single quotes for the shell. A quote inside closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    auto quote = [](const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string command = quote(KELP_MONO) + " " + quote(KELP_SAVE_PEER);
    for (const auto& a : args) command += " " + quote(a);
    // Added without quotes, since the shell has to act on it and not pass it on as an argument.
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // Reads until the peer closes its output, and only then waits for it. Waiting first could
    // hang, with the peer blocked on a full pipe.
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
    (void)args;
    // The exit code is left at -1, so tests that need the peer fail with this text and are not
    // skipped.
    run.output = "the save peer was not built: mcs and mono were not found (scripts/setup installs them)";
#endif
    return run;
}

// Every record class the game saves, as the peer's every-record file holds them.
class PeerFileTest : public Engine::Testing::WorldTest {
protected:
    // The build identifier has to match the one in the peer's files, "0.1.0" in the write-every
    // call below, because a save of another build is dropped.
    PeerFileTest() {
        SaveController::Reset();
        SaveController::SetBuildId("0.1.0");
    }
    ~PeerFileTest() override { SaveController::Reset(); }

    // Loads `file` as the save, as the game starts; fails the test if it was not read.
    void LoadAsSave(const std::filesystem::path& file) {
        // Has to come before Initialise, which reads the file. The copy throws if a save is
        // already there, so this works once per test.
        std::filesystem::copy_file(file, temp.path() / "save");
        log.Clear();
        SaveController::Initialise(0, false);
        EXPECT_EQ(log.ErrorCount(), 0) << "the peer's file did not load";
        // A file that could not be read would have been moved aside, so its presence is a second
        // sign that it was accepted.
        EXPECT_TRUE(std::filesystem::exists(temp.path() / "save"));
    }

    // Looks each record up by its key and class and compares it with the values the peer wrote.
    // These literals mirror the peer's, so the two have to change together. An ASSERT leaves only
    // this function, not the test that called it.
    void ExpectEveryRecord() {
        const auto root = SaveController::globalSave();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->saveObjects.size(), 22u);  // 20 records, one entry without a record, one null entry
        EXPECT_FLOAT_EQ(SaveController::GameTime(), 600);
        EXPECT_EQ(root->lastExitTime.kind(), Engine::DateTime::Kind::Local);

        auto multi = SaveController::GetSaveObject<MultiChoiceUpgradeSavableObject>("upgrades:multi");
        ASSERT_TRUE(multi);
        EXPECT_EQ(multi->upgradeLevel, 2);
        EXPECT_EQ(multi->choices, (std::vector<int>{1, 0, 2}));
        EXPECT_EQ(SaveController::GetSaveObject<UpgradeSavableObject>("upgrades:plain")->upgradeLevel, 3);
        auto zone = SaveController::GetSaveObject<BuyingPointSave>("zone");
        EXPECT_EQ(zone->value, 250);
        EXPECT_TRUE(zone->isBought);
        // A negative number, so the sign has to survive as well.
        EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("int")->value, -7);
        // 0.25 has an exact binary form, so plain equality is enough.
        EXPECT_EQ(SaveController::GetSaveObject<SimpleFloatSave>("float")->value, 0.25f);
        EXPECT_EQ(SaveController::GetSaveObject<Currency::Save>("currency:0")->amount, 987654);
        auto currencies = SaveController::GetSaveObject<CurrenciesSave>("currencies")->currenciesSaves;
        ASSERT_EQ(currencies.size(), 3u);
        EXPECT_EQ(currencies[0]->amount, 1);
        // A null element keeps its place in the array: three entries with the middle one empty,
        // not two.
        EXPECT_FALSE(currencies[1]);
        EXPECT_EQ(currencies[2]->amount, 3);
        auto level = SaveController::GetSaveObject<GlobalLevelSave>("level");
        EXPECT_EQ(level->currentLevelNumber, 2);
        EXPECT_EQ(level->maxAllowedLevel, 3);
        EXPECT_EQ(SaveController::GetSaveObject<LevelSave>("Level_1")->openedPier, 2);
        EXPECT_TRUE(SaveController::GetSaveObject<PierSave>("pier")->isBought);
        EXPECT_EQ(SaveController::GetSaveObject<SeaportSave>("seaport")->stageId, 4);
        auto settings = SaveController::GetSaveObject<SettingsSave>("Settings");
        EXPECT_EQ(settings->settingsLevel, 2);
        EXPECT_TRUE(settings->vibration);
        EXPECT_FALSE(settings->sound);
        auto tasks = SaveController::GetSaveObject<TasksSave>("Tasks Save")->taskSaves;
        ASSERT_EQ(tasks.size(), 1u);
        EXPECT_EQ(tasks[0]->type, 1);
        EXPECT_EQ(tasks[0]->target, 500);
        EXPECT_EQ(tasks[0]->value, 120);
        EXPECT_FALSE(tasks[0]->isCompleted);
        auto board = SaveController::GetSaveObject<HoverboardSave>("Hoverboard");
        EXPECT_TRUE(board->isActive);
        EXPECT_EQ(board->timeLeft, 42);
        auto tutorial = SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:FirstDock");
        EXPECT_TRUE(tutorial->isActive);
        EXPECT_FALSE(tutorial->isFinished);
        EXPECT_EQ(tutorial->progress, 3);
        auto fishing = SaveController::GetSaveObject<Fishing::FishingTutorialSave>("TUTORIAL:Fishing");
        EXPECT_TRUE(fishing->isActive);
        EXPECT_FALSE(fishing->isFinished);
        EXPECT_EQ(fishing->progress, 2);
        EXPECT_EQ(fishing->lastAnalyticsProgressSent, 1);
        EXPECT_TRUE(fishing->isRVUsed);
        auto store = SaveController::GetSaveObject<StoreSave>("store");
        EXPECT_EQ(store->unlockedProductsIds, (std::vector<int>{1, 4}));
        EXPECT_EQ(store->selectedCharacterSkinId, 4);
        EXPECT_EQ(store->selectedEnvironmentSkinId, 2);
        auto experience = SaveController::GetSaveObject<ExperienceSave>("Experience");
        EXPECT_EQ(experience->currentLevel, 5);
        EXPECT_EQ(experience->currentExperiencePoints, 1234);
        // Far above 4294967295, the largest unsigned 32-bit number, so a field cut to 32 bits
        // would show here.
        EXPECT_EQ(SaveController::GetSaveObject<AnalyticsSaveData>("analytics")->lastProgressionEventPlaytime, 1234567890123);
        // The repeated 2 matters: the pile is an ordered list in which duplicates count.
        EXPECT_EQ(SaveController::GetSaveObject<ResourcePileSave>("pile")->storedResources, (std::vector<std::int32_t>{2, 2, 5}));
        // The key exists but its entry holds no record. The lookup gives null here and not a new
        // record with default values.
        EXPECT_FALSE(SaveController::GetSaveObject<SimpleIntSave>("empty"));
    }

    Engine::Testing::TempFolder temp;
};

TEST_F(PeerFileTest, AKeptPeerFileLoadsWithEveryRecordClassAndValue) {
    LoadAsSave(kHere / "fixtures/every-record.save");
    ExpectEveryRecord();
}

TEST_F(PeerFileTest, AFreshPeerFileLoadsWithEveryRecordClassAndValue) {
    // The peer writes into a subfolder because LoadAsSave copies to "save" in the same temporary
    // folder, and source and target must differ.
    const PeerRun run = RunPeer({"write-every", (temp.path() / "peer/save").string(), "0.1.0"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    LoadAsSave(temp.path() / "peer/save");
    ExpectEveryRecord();
}

// The real game, started in this process as the application starts it, on a save in the data folder.
class PeerGameTest : public Engine::Testing::SceneTest {
protected:
    PeerGameTest() {
        // An ASSERT cannot be used in a constructor because it returns a value-less statement from
        // the function, so the failure is only recorded and the test body still runs.
        if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
    }
    ~PeerGameTest() override {
        // The world goes first, so that its objects are destroyed before the controllers they may
        // use are reset.
        world.reset();
        LevelController::Reset();
        SaveController::Reset();
    }

    std::filesystem::path SaveFile() const { return temp.path() / "save"; }

    // Plays a few seconds on the file in the data folder, then writes as on focus loss.
    void PlayAndSave(double seconds) {
        ASSERT_TRUE(Load(kMainScene));
        StepSeconds(seconds);
        ASSERT_TRUE(SaveController::ForceSave());
    }

    // The peer's sample loads in the game, which keeps its money, its pier record that nothing
    // asks for and its list of tasks, and writes all three again.
    void ExpectTheGameKeepsTheSample() {
        log.Clear();
        ASSERT_TRUE(Load(kMainScene));
        EXPECT_FALSE(log.Contains("cannot be read"));
        EXPECT_TRUE(log.Contains("[Save Controller]: Save is loaded!"));
        // The sample's amount, checked before any time passes in the game and again in the
        // rewritten file below.
        EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 12345);
        StepSeconds(2);
        TasksController* tasks = TasksController::Instance();
        ASSERT_NE(tasks, nullptr);
        ASSERT_EQ(tasks->Tasks().size(), 1u);  // the other kind has no data: kept, not restored
        EXPECT_EQ(tasks->Tasks().front()->Value(), 120);
        ASSERT_TRUE(SaveController::ForceSave());

        // Decodes the file itself and does not ask SaveController, so the checks below see what
        // was written and not what is in memory.
        const auto root = Engine::NrbfReader().Read<GlobalSave>(Bytes(SaveFile()));
        // Entries carry only the hash of their key, so the key is hashed the same way to find one.
        // Null entries are skipped and an absent key gives null. The casts below turn a missing
        // record and one of the wrong class both into null, so a single ASSERT covers the two.
        auto find = [&](std::string_view key) -> std::shared_ptr<ISaveObject> {
            for (const auto& entry : root->saveObjects)
                if (entry && entry->hash == LegacyStringHash::Compute(key)) return entry->saveObject;
            return nullptr;
        };
        auto money = std::dynamic_pointer_cast<Currency::Save>(find("currency:0"));
        ASSERT_TRUE(money);
        EXPECT_EQ(money->amount, 12345);
        auto pier = std::dynamic_pointer_cast<PierSave>(find("pier:2"));
        ASSERT_TRUE(pier);
        EXPECT_TRUE(pier->isBought);
        auto saved = std::dynamic_pointer_cast<TasksSave>(find("Tasks Save"));
        ASSERT_TRUE(saved);
        // Only one task was restored into the game, yet both have to be in the file, in their old
        // order, including the one of type 7 that the game has no data for.
        ASSERT_EQ(saved->taskSaves.size(), 2u);
        EXPECT_EQ(saved->taskSaves[0]->value, 120);
        EXPECT_EQ(saved->taskSaves[1]->type, 7);
        EXPECT_TRUE(saved->taskSaves[1]->isCompleted);
    }

    Engine::Testing::TempFolder temp;
};

TEST_F(PeerGameTest, AKeptPeerSaveLoadsInTheGameWhichKeepsItsRecords) {
    // Put in place before the scene loads, since that is when the save is read.
    std::filesystem::copy_file(kHere / "fixtures/sample.save", SaveFile());
    ExpectTheGameKeepsTheSample();
}

TEST_F(PeerGameTest, APeerSaveLoadsInTheGameAndTheGamesRewriteLoadsInThePeer) {
    // The peer has to stamp its file with the scene's own build identifier, or the game would drop
    // it on loading.
    const std::string buildId = GameBuildId();
    ASSERT_FALSE(buildId.empty());
    const PeerRun write = RunPeer({"write-sample", SaveFile().string(), buildId});
    ASSERT_EQ(write.exitCode, 0) << write.output;
    // Ends with a ForceSave over the same path, so the check that follows reads the game's rewrite
    // and not the peer's first file.
    ExpectTheGameKeepsTheSample();
    const PeerRun check = RunPeer({"check-sample", SaveFile().string(), buildId});
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// What the peer reads from a save and writes back holds exactly what the game wrote: the game's
// reader and writer give the same bytes for both.
void ExpectThePeerKeepsEveryRecord(const std::filesystem::path& file, const std::filesystem::path& folder) {
    // The saves are all called "save", so the folder name tells the copies apart: the one in
    // "first-pier" becomes "first-pier-peer.save".
    const std::filesystem::path rewritten = folder / (file.parent_path().filename().string() + "-peer.save");
    const PeerRun run = RunPeer({"roundtrip", file.string(), rewritten.string()});
    ASSERT_EQ(run.exitCode, 0) << file << ":\n" << run.output;
    // The two files are not compared directly, since two serializers may number and order the same
    // objects differently. Passing both through the game's reader and writer leaves only
    // differences in content.
    const auto original = Engine::NrbfReader().Read<GlobalSave>(Bytes(file));
    const auto throughPeer = Engine::NrbfReader().Read<GlobalSave>(Bytes(rewritten));
    // Two empty roots would also compare equal, so the save must hold at least six entries for the
    // comparison to mean something.
    EXPECT_GT(original->saveObjects.size(), 5u) << file;
    EXPECT_EQ(Engine::NrbfWriter().Write(*throughPeer), Engine::NrbfWriter().Write(*original)) << file << ":\n" << run.output;
}

TEST_F(PeerGameTest, TheGamesSavesLoadInThePeerWithEveryRecord) {
    // Has to run first, because it creates the file that the next line hands to the peer.
    PlayAndSave(5);
    ExpectThePeerKeepsEveryRecord(SaveFile(), temp.path());
    for (const char* fixture : {"first-pier", "two-piers"})
        ExpectThePeerKeepsEveryRecord(kRepository / "tests/fixtures" / fixture / "save", temp.path());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
