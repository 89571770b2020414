#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/SimpleCallback.h"
#include "framework/currencies/Currency.h"
#include "port/upgrades/UpgradeType.h"
#include "progression/tutorials/TutorialID.h"

namespace Orvane::Kelporia {

class AnalyticsSaveData;

// The game's single door to the publisher's analytics service. Each operation builds its event
// from game values at call time and sends it, or, while the service is not ready yet, queues
// it to be sent by OnServicesInitialised in the order the events were raised.
class AnalyticsController {
public:
    static constexpr const char* SAVE_KEY = "analytics";

    static constexpr const char* LEVEL_PROGRESSION = "LevelProgression:Level_{0}";
    static constexpr const char* MONEY_PER_LEVEL = "Progression:MoneyPerLevel_{0}";
    static constexpr const char* CHECKPOINT_FIRST_MONEY = "CP:1:FirstMoneyPicked";
    static constexpr const char* CHECKPOINT_MARKET_OPENED = "CP:1:MarketOpened";
    static constexpr const char* CHECKPOINT_FISHING_ZONE_OPENED = "CP:1:FishingOpened";
    static constexpr const char* CHECKPOINT_SUSHI_OPENED = "CP:1:SushiOpened";
    static constexpr const char* FISHING_STARTED = "Fishing:Started";
    static constexpr const char* FISHING_COMPLETED = "Fishing:Completed";
    static constexpr const char* FISHING_FAILED = "Fishing:Failed";
    static constexpr const char* FISHING_CUSTOMER_SPAWNED = "Fishing:CustomerSpawned";
    static constexpr const char* FISHING_TUTORIAL = "Fishing:Tutorial:{0}";
    static constexpr const char* FISHING_ROD_UPGRADE = "Fishing:Upgrade:Rod_{0}";

    // Rewarded-video placement names of upgrade offers.
    static const std::map<UpgradeType, std::string> UPGRADES_ANALYTICS_LINK;
    // Upgrade types whose purchase is not reported.
    static const std::vector<UpgradeType> UPGRADES_PURCHASE_IGNORE_LINK;
    // Item types of upgrade purchases in resource events.
    static const std::map<UpgradeType, std::string> UPGRADES_PURCHASE_LINK;
    // Analytics names of the tutorials.
    static const std::map<TutorialID, std::string> TUTORIAL_LINK;

    // Takes the save record "analytics" (the save system is loaded first) and stamps it with the
    // service's play time when it was never stamped.
    static void Initialise();
    // Sends every queued event in order, empties the queue, then reports the level start.
    static void OnServicesInitialised();

    // Design events; an empty name is ignored.
    static void TrackEvent(const std::string& eventName, float eventValue);
    static void TrackCheckpointEvent(const std::string& eventName);
    // Value: seconds played since the previous progression event.
    static void TrackProgressionEvent(const std::string& eventName);

    // Resource events, under the currency's name ("Money").
    static void OnMoneyPicked(Currency::Type currencyType, float amount, const std::string& itemType,
                              const std::string& itemID);
    static void OnMoneySpent(Currency::Type currencyType, float amount, const std::string& itemType,
                             const std::string& itemId);

    static void OnNewLevelReached(int currentLevel);
    static void OnPierOpened(int pierId);
    // Upgrade checkpoints by the upgrade's type and its current level; other types send nothing.
    static void OnShipUpgraded(UpgradeType type, int upgradeLevel);
    static void OnWorkerUpgraded(UpgradeType type, int upgradeLevel);
    static void OnContainerUpgraded(UpgradeType type, int upgradeLevel);
    static void OnMarketUpgraded(UpgradeType type, int upgradeLevel);
    static void OnConverterUpgraded(UpgradeType type, int upgradeLevel);
    static void OnFoodPlaceUpgraded(UpgradeType type, int upgradeLevel);
    static void OnFishingStarted();
    static void OnFishingCompleted(int catchedFishes);
    static void OnFishingCustomerSpawned();
    static void OnFishingTutorial(const std::string& tutorialStage);
    static void OnFishingRodUpgraded(int rodLevel);
    static void OnTutorialStepCompleted(int stepID);

    // Table look-ups; a missing entry logs an error and gives the empty text.
    static std::string GetUpgradeEventName(UpgradeType type);
    static std::string GetPurchaseUpgradeEventName(UpgradeType type);
    static bool IsPurchaseUpgradeIsIgnored(UpgradeType type);
    static std::string GetTutorialEventName(TutorialID id);

    // Tutorial steps of the service's own analytics, queued like events.
    static void SetVantorTutorial(int tutorId);
    static void SetVantorTutorialCompleted();
    // Runs the callback now if the service is ready, else queues it.
    static void InvokeOrWaitForInit(SimpleCallback callback);

    // Where the controller reads the experience level and the money it reports; the
    // composition root points them at the experience and currency controllers (defaults:
    // level 1, no money).
    static void SetExperienceLevelSource(std::function<int()> source);
    static void SetMoneySource(std::function<float()> source);

    static std::size_t queuedEventsCount() { return eventsBeforeInitialization_.size(); }
    static AnalyticsSaveData* saveData() { return analyticsSaveData_.get(); }
    // Forgets the queue, the record and the sources (tests).
    static void Reset();

private:
    static void Send(SimpleCallback send);
    static void SendCheckpoint(const char* format, int value);
    static AnalyticsSaveData& Record();

    static inline std::vector<SimpleCallback> eventsBeforeInitialization_;
    static inline std::shared_ptr<AnalyticsSaveData> analyticsSaveData_;
    static inline std::function<int()> experienceLevel_;
    static inline std::function<float()> money_;
};

}  // namespace Orvane::Kelporia
