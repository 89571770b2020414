/*
 * Brings a world and the game's static state to a known start, so that several tests can run the
 * real game in one process. It also fills a data folder from a kept save and counts the pool
 * objects in use. Preparation belongs before the main scene is loaded, since it registers the
 * component classes and resets the controllers.
 */
#include "tests/support/game/GameWorld.h"

#include "apps/kelporia/GameModules.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/publisher/PublisherService.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/pool/Pool.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/ads/Splitrun.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/shipchoice/ShipUpgradeManager.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia::Testing {

bool PrepareGameWorld(Engine::World& world, std::string& error, double readyDelay) {
    Engine::RegisterEngineComponents(Engine::ComponentRegistry::Instance());
    RegisterGameModules(Engine::ComponentRegistry::Instance());
    // A failure leaves early: the statics below keep their old values, and neither the tween host
    // nor the publisher is set up.
    if (!Engine::PhysicsWorld::ConfigureFromData(world, error)) return false;
    // Static state outlives the world it served, so without these resets one test's progress would
    // carry over into the next.
    SaveController::Reset();
    LevelController::Reset();
    AnalyticsController::Reset();
    Splitrun::Reset();
    UpgradesController::Reset();
    TutorialController::Reset();
    ShipUpgradeManager::Reset();
    DistanceToggle::Reset();
    PlayerBehavior::IsPurchasePaused = false;
    Tween::CreateHost();
    Engine::PublisherSettings settings;
    settings.readyDelay = readyDelay;
    settings.reportThread = Engine::ReportThread::Main;
    Engine::PublisherService::Of(world).Configure(settings);
    return true;
}

bool CopySaveFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code code;
    // The copy is flat: subfolders are skipped, and files of the same name in the target are
    // replaced. The target folder must already exist, as copy_file creates none. If the source
    // cannot be opened, the range is empty and code holds the reason.
    for (const auto& entry : std::filesystem::directory_iterator(from, code))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::overwrite_existing,
                                       code);
    if (code) error = "cannot copy " + from.string() + ": " + code.message();
    return !code;
}

int ActiveCopies(const Pool& pool) {
    int n = 0;
    // Empty slots are passed over in both passes. Two active single copies plus lists with one and
    // three active give 6.
    for (const auto& copy : pool.PooledObjects())
        if (copy && copy->activeSelf()) ++n;
    for (const auto& list : pool.MultiPooledObjects())
        for (const auto& copy : list)
            if (copy && copy->activeSelf()) ++n;
    return n;
}

}  // namespace Orvane::Kelporia::Testing
