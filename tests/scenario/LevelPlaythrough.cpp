/*
 * Plays a level in game time, from loading the first scene to its last purchase, and records what
 * happened on the way. Start resets shared static state, loads the scene and steps the world until
 * the level is up; only then does it create the watch and connect to the upgrades, so Step and the
 * play loops need a Start that returned true. Each Step then moves the player, advances the world
 * and observes the result. Whether the level is done is worked out afresh from the progression and
 * the tutorials, while purchases and opened docks pile up as they occur.
 */
#include "tests/scenario/LevelPlaythrough.h"

#include "KelpPaths.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/DataError.h"
#include "engine/scene/HierarchyData.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/PrefsSettings.h"
#include "framework/init/Initialiser.h"
#include "integration/ads/AdsManager.h"
#include "characters/player/PlayerBehavior.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/ui/UIPage.h"
#include "port/level/LevelController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/progression/UpgradeProgressionStage.h"
#include "port/progression/UpgradesProgression.h"
#include "port/tutorials/FirstDockTutorial.h"
#include "port/tutorials/SecondDockTutorial.h"
#include "port/tutorials/ThirdDockTutorial.h"
#include "port/upgrades/BaseUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "progression/store/UIStore.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialController.h"
#include "tests/scenario/LevelPlayer.h"
#include "tests/scenario/PlayWatch.h"

namespace Orvane::Kelporia::Testing {

namespace {
constexpr double kLoadSeconds = 20;  // game time the loading screen and the level may take

// The tutorial of that id at its last stage (the first dock's finishes itself, the others stop).
bool TutorialDone(TutorialID id, int lastStage) {
    // A negative lastStage switches the stage test off, so with -1 only IsFinished counts. With a
    // stage of 3, a tutorial at progress 3 or beyond is done even if it never reports itself
    // finished.
    for (ITutorial* tutorial : TutorialController::RegisteredTutorials())
        if (tutorial->GetTutorialID() == id) return tutorial->IsFinished() || (lastStage >= 0 && tutorial->Progress() >= lastStage);
    // A tutorial that is not registered counts as not done.
    return false;
}
}  // namespace

std::filesystem::path LevelPlaythrough::FirstScene() {
    return std::filesystem::path(KELP_SOURCE_DIR) / "assets" / "scenes" / "First.json";
}

LevelPlaythrough::LevelPlaythrough(Engine::World& world, double frame)
    : world_(world), frame_(frame), player_(std::make_unique<LevelPlayer>(world)) {}

// Defined here because the header only forward-declares LevelPlayer and PlayWatch, and unique_ptr
// needs the complete types to delete them.
LevelPlaythrough::~LevelPlaythrough() = default;

bool LevelPlaythrough::Start(std::string& error) {
    // What a new process starts without.
    Initialiser::ResetStatics();
    AdsManager::Reset();
    AudioController::ResetStatics();
    PrefsSettings::ResetStatics();
    MoneyRVBehavior::Reset();
    UIStore::Reset();
    std::ifstream in(FirstScene(), std::ios::binary);
    if (!in) {
        error = "cannot open " + FirstScene().string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Engine::DataError problem;
    auto data = Engine::AssetDatabase::Of(world_).PrepareText(text.str(), Engine::HierarchyData::Kind::Scene, "First",
                                                              FirstScene().string(), &problem);
    // The data is tested first, so LoadNow never gets an empty result.
    if (!data || !world_.scenes().LoadNow(*data, Engine::LoadSceneMode::Additive)) {
        error = "the first scene does not load: " + problem.message;
        return false;
    }
    // The limit counts game time, not real time, and the player is not updated here: only the
    // world runs until the level is loaded.
    for (double t = 0; t < kLoadSeconds && !LevelController::IsLevelLoaded(); t += frame_) Engine::FrameLoop::Step(world_, frame_);
    if (!LevelController::IsLevelLoaded()) {
        error = "the level did not load";
        return false;
    }
    // PlayWatch looks its pools up once, when it is built, and drops names it does not find, so it
    // is created after the level has loaded.
    watch_ = std::make_unique<PlayWatch>(world_);
    Follow();
    NoteDocks();
    return true;
}

// Call once per run: a second call would connect again and note each purchase twice.
void LevelPlaythrough::Follow() {
    for (const auto& upgrade : UpgradesController::ActiveUpgrades()) {
        if (!upgrade) continue;
        // The handler sits in the upgrade's own event, so it holds the upgrade weakly and does not
        // keep it alive.
        std::weak_ptr<BaseUpgrade> weak = upgrade;
        // The connections go into upgraded_, the last member declared and so the first destroyed,
        // before the purchases_ that the handler writes to.
        upgraded_.push_back(upgrade->OnUpgraded.Connect([this, weak] {
            const auto u = weak.lock();
            if (!u) return;
            purchases_.push_back({Minutes(), u->upgradeType, u->UpgradeLevel()});
            std::printf("[level] minute %5.1f: %s stage %d\n", Minutes(), UpgradeTypeName(u->upgradeType).c_str(),
                        u->UpgradeLevel());
        }));
    }
}

void LevelPlaythrough::NoteDocks() {
    const SeaportBehavior* seaport = LevelController::Seaport();
    if (!seaport) return;
    for (int i = 0; i < static_cast<int>(seaport->piers.size()); ++i) {
        const PierBehavior* pier = seaport->piers[static_cast<std::size_t>(i)].get();
        // An index is added once and stays, so the list gives the order of opening. Docks that
        // open in the same frame are added by rising index.
        if (!pier || !pier->IsOpened() || std::find(docksOpened_.begin(), docksOpened_.end(), i) != docksOpened_.end()) continue;
        docksOpened_.push_back(i);
        // Docks noted before the first purchase are recorded without a line of output. The printed
        // number counts from one: index 1 prints as dock 2.
        if (purchases_.size() > 0) std::printf("[level] minute %5.1f: dock %d opens\n", Minutes(), i + 1);
    }
}

double LevelPlaythrough::Minutes() const { return Engine::Time::time() / 60.0; }

// The watch looks after the world has stepped, so it sees the frame's outcome. A purchase made
// during the step is already in purchases_ when NoteDocks runs, so a dock it opens is printed.
void LevelPlaythrough::Step() {
    player_->Update(static_cast<float>(frame_));
    Engine::FrameLoop::Step(world_, frame_);
    watch_->Watch(Engine::Time::time());
    NoteDocks();
}

bool LevelPlaythrough::Play(double maxSeconds) {
    return PlayUntil([this] { return IsDone(); }, maxSeconds);
}

bool LevelPlaythrough::PlayUntil(const std::function<bool()>& reached, double maxSeconds) {
    // The limit runs from this call: at 120 s with maxSeconds 180, play ends at 300 s. The
    // condition is tested before the first step, so nothing moves if it already holds, and once
    // more after the loop, so it should have no side effects. One that is always false plays for a
    // fixed time.
    const double end = Engine::Time::time() + maxSeconds;
    while (!reached() && Engine::Time::time() < end) Step();
    return reached();
}

bool LevelPlaythrough::IsDone() const { return Left().empty(); }

std::string LevelPlaythrough::Left() const {
    std::string left;
    // Every entry of the progression reached, and the zone of its upgrade sold out.
    for (const UpgradeProgressionStage& entry : UpgradesProgression::Stages()) {
        if (entry.UpgradeType() == UpgradeType::None) continue;
        const BaseUpgrade* upgrade = UpgradesController::GetUpgradeByType(entry.UpgradeType());
        // A missing upgrade counts as still to do, and a level above the entry's satisfies it. An
        // upgrade at level 1 with entries for stages 1 and 2 leaves only stage 2 on the list.
        if (!upgrade || upgrade->UpgradeLevel() < entry.UpgradeLevel())
            left += UpgradeTypeName(entry.UpgradeType()) + " stage " + std::to_string(entry.UpgradeLevel()) + "\n";
    }
    // The first dock's tutorial has to finish; for the other two, reaching STAGE_TEST is enough.
    if (!TutorialDone(TutorialID::FirstDock, -1)) left += "the first dock's tutorial\n";
    if (!TutorialDone(TutorialID::SecondDock, SecondDockTutorial::STAGE_TEST)) left += "the second dock's tutorial\n";
    if (!TutorialDone(TutorialID::ThirdDock, ThirdDockTutorial::STAGE_TEST)) left += "the third dock's tutorial\n";
    return left;
}

std::string LevelPlaythrough::Describe() const {
    std::string out = "the player is " + player_->Goal();
    const Engine::Vector3 at = PlayerBehavior::Position();
    out += " at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ") with " +
           std::to_string(CurrenciesController::Get(Currency::Type::Money)) + " money";
    if (PlayerBehavior::IsPurchasePaused) out += "; purchases are paused";
    if (TutorialCamera::IsActive()) out += "; the tutorial camera is on";
    for (UIPage* page : world_.FindObjectsOfType<UIPage>(true))
        if (page->IsPageDisplayed()) out += "; page " + page->gameObject().name() + " is shown";
    for (UpgradePurchaseZoneBehavior* zone : world_.FindObjectsOfType<UpgradePurchaseZoneBehavior>())
        out += "; zone " + UpgradeTypeName(zone->UpgradeType()) + (zone->IsBuyingPointActivated() ? " on sale, " : " off, ") +
               std::to_string(zone->AmountLeft()) + " left";
    return out + "\n";
}

}  // namespace Orvane::Kelporia::Testing
