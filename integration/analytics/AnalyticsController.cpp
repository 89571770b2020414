/*
 * Turns game moments into design, resource and tutorial events for the publisher's service. These
 * pass through Send, which runs them at once when the service is ready and otherwise keeps them
 * until OnServicesInitialised replays the list and reports the level start. Checkpoints are names
 * sent with value 0, while progression events carry the seconds since a stamp kept in the save
 * record. The queue, the record and the sources are static and have no lock, so calls belong on
 * one thread.
 */
#include "integration/analytics/AnalyticsController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/publisher/PublisherService.h"
#include "framework/save/SaveController.h"
#include "integration/analytics/AnalyticsSaveData.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia {
namespace {

// Looked up at each use, so a queued event goes to the service that is current when it is sent,
// not when it was raised.
Engine::PublisherService& Service() { return Engine::PublisherService::Current(); }

// The pattern is known only at run time, so fmt cannot check it while compiling, and a malformed
// one throws when the event is raised. LEVEL_PROGRESSION with 5 gives "LevelProgression:Level_5".
std::string Format(const char* format, int value) { return fmt::format(fmt::runtime(format), value); }

// Money stacks report their picks through an event of their own: for the whole run each report
// is sent as a resource source.
const Engine::Event<float, const std::string&>::Scoped moneyPicks =
    MoneyStackBehaviour::OnPicksReported().Connect([](float amount, const std::string& source) {
        // A pick report carries just an amount and a source, so the source becomes the item type
        // and the item ID is a fixed "0".
        AnalyticsController::OnMoneyPicked(Currency::Type::Money, amount, source, "0");
    });

// The checkpoint of `type` in a kind's table, or nothing.
const char* Lookup(std::initializer_list<std::pair<UpgradeType, const char*>> table, UpgradeType type) {
    // The longest table passed in has five rows, so a linear scan is enough. The names are string
    // literals, so the returned pointer stays valid after the temporary table is gone.
    for (const auto& [t, name] : table)
        if (t == type) return name;
    return nullptr;
}

}  // namespace

// Worker, boat and fishing-rod types have no row here, so GetUpgradeEventName logs an error and
// returns an empty string for them.
const std::map<UpgradeType, std::string> AnalyticsController::UPGRADES_ANALYTICS_LINK = {
    {UpgradeType::PlayerMoveSpeed, "rewarded_upgrade_speed"},
    {UpgradeType::PlayerCapacity, "rewarded_upgrade_capacity"},
    {UpgradeType::PierContainer_L1_D1_N1, "rewarded_premium_container_01"},
    {UpgradeType::PierContainer_L1_D1_N2, "rewarded_premium_container_02"},
    {UpgradeType::MarketConverter_L1_D2_N1, "rewarded_premium_converter_01"},
    {UpgradeType::MarketStall_L1_D2_N1, "rewarded_premium_market_01"},
    {UpgradeType::MarketStall_L1_D2_N2, "rewarded_premium_market_02"},
    {UpgradeType::FoodPlace_L1_D3_N1, "rewarded_premium_shef_01"},
};

// With None as the single entry, IsPurchaseUpgradeIsIgnored is false for every real upgrade type.
const std::vector<UpgradeType> AnalyticsController::UPGRADES_PURCHASE_IGNORE_LINK = {UpgradeType::None};

const std::map<UpgradeType, std::string> AnalyticsController::UPGRADES_PURCHASE_LINK = {
    {UpgradeType::PlayerMoveSpeed, "Upgrade Move Speed"},
    {UpgradeType::PlayerCapacity, "Upgrade Move Speed"},
    {UpgradeType::PierWorkers_L1_D1_N1, "Zone Worker 01"},
    {UpgradeType::PierWorkers_L1_D2_N1, "Zone Worker 02"},
    {UpgradeType::PierWorkers_L1_D3_N1, "Zone Worker 03"},
    {UpgradeType::PierContainer_L1_D1_N1, "Zone Container 01"},
    {UpgradeType::PierContainer_L1_D1_N2, "Zone Container 02"},
    {UpgradeType::Boat_L1_D1_N1, "Zone Boat 01"},
    {UpgradeType::Boat_L1_D2_N1, "Zone Boat 02"},
    {UpgradeType::Boat_L1_D3_N1, "Zone Boat 03"},
    {UpgradeType::MarketStallRaw_L1_D2_N1, "Zone Stall 01"},
    {UpgradeType::MarketStall_L1_D2_N1, "Zone Market 01"},
    {UpgradeType::MarketStall_L1_D2_N2, "Zone Market 02"},
    {UpgradeType::MarketConverter_L1_D2_N1, "Zone Converter 01"},
    {UpgradeType::MarketWorkers_L1_D2_N1, "Zone Market Worker 01"},
    {UpgradeType::FoodPlace_L1_D3_N1, "Zone Sushi 01"},
    {UpgradeType::FoodPlaceWorkers_L1_D3_N1, "Zone Sushi Worker 01"},
    {UpgradeType::FoodPlaceConverter_L1_D3_N1, "Zone Sushi Converter 01"},
    {UpgradeType::FishingRod_L1, "Zone Fishing Rod"},
};

const std::map<TutorialID, std::string> AnalyticsController::TUTORIAL_LINK = {
    {TutorialID::FirstDock, "Containers"},  {TutorialID::SecondDock, "Market"}, {TutorialID::ThirdDock, "Sushi"},
    {TutorialID::Hoverboard, "Hoverboard"}, {TutorialID::Coincan, "Coincan"},   {TutorialID::Fishing, "Fishing"},
};

// ---- start-up ----

AnalyticsSaveData& AnalyticsController::Record() {
    // Without the save system the stamps live for this run only.
    if (!analyticsSaveData_) analyticsSaveData_ = std::make_shared<AnalyticsSaveData>();
    return *analyticsSaveData_;
}

void AnalyticsController::Initialise() {
    analyticsSaveData_ = SaveController::GetSaveObject<AnalyticsSaveData>(SAVE_KEY);
    // Goes through Record and not the pointer, so a null result from the save system is replaced
    // by an in-memory record before it is read.
    AnalyticsSaveData& record = Record();
    // Without this stamp the first progression event would count from zero. With 5000 seconds
    // already played and the event raised at 5060, it reports 60 instead of 5060.
    if (record.lastProgressionEventPlaytime == 0)
        record.lastProgressionEventPlaytime = Service().TotalGameplaySeconds();
}

void AnalyticsController::OnServicesInitialised() {
    // The list is moved out first: a callback that adds to the queue during the replay then
    // appends to the member, not to the vector being iterated, where growth would invalidate the
    // loop.
    std::vector<SimpleCallback> queued = std::move(eventsBeforeInitialization_);
    eventsBeforeInitialization_.clear();
    for (SimpleCallback& send : queued) send();
    // Comes after the replay, so events raised earlier precede the level start. It calls the
    // service directly and not through Send, so this method has to be called once the service is
    // ready.
    Service().LevelStarted(experienceLevel_ ? experienceLevel_() : 1);
}

// A queued closure can run long after its caller has returned, so the methods here capture copies
// of their values and no references.
void AnalyticsController::Send(SimpleCallback send) {
    if (Service().IsInitialized())
        send();
    else
        eventsBeforeInitialization_.push_back(std::move(send));
}

void AnalyticsController::InvokeOrWaitForInit(SimpleCallback callback) {
    // Send runs or queues what it gets without testing it, so an empty callback has to be stopped
    // here.
    if (callback) Send(std::move(callback));
}

// ---- design events ----

void AnalyticsController::TrackEvent(const std::string& eventName, float eventValue) {
    if (eventName.empty()) return;
    Send([eventName, eventValue] { Service().DesignEvent(eventName, eventValue); });
}

void AnalyticsController::TrackCheckpointEvent(const std::string& eventName) { TrackEvent(eventName, 0); }

void AnalyticsController::TrackProgressionEvent(const std::string& eventName) {
    // Tested before the stamp is touched. TrackEvent would drop an empty name too, but by then the
    // stamp would have moved and the next event would report too short an interval.
    if (eventName.empty()) return;
    AnalyticsSaveData& record = Record();
    const std::int64_t now = Service().TotalGameplaySeconds();
    // With the last stamp at 1200 and 1500 seconds played now, the value is 300 and the next event
    // counts from 1500. The interval is fixed at this moment, even if the event then waits in the
    // queue.
    const std::int64_t value = now - record.lastProgressionEventPlaytime;
    record.lastProgressionEventPlaytime = now;
    TrackEvent(eventName, static_cast<float>(value));
}

// ---- resource events ----

void AnalyticsController::OnMoneyPicked(Currency::Type currencyType, float amount, const std::string& itemType,
                                        const std::string& itemID) {
    Send([c = Currency::TypeName(currencyType), amount, itemType, itemID] {
        Service().ResourceEvent(Engine::ResourceFlow::Source, c, amount, itemType, itemID);
    });
}

void AnalyticsController::OnMoneySpent(Currency::Type currencyType, float amount, const std::string& itemType,
                                       const std::string& itemId) {
    // The amount is passed on unchanged; the Sink flow, not a negative sign, tells spending from
    // the Source events of OnMoneyPicked.
    Send([c = Currency::TypeName(currencyType), amount, itemType, itemId] {
        Service().ResourceEvent(Engine::ResourceFlow::Sink, c, amount, itemType, itemId);
    });
}

// ---- the catalogue ----

void AnalyticsController::OnNewLevelReached(int currentLevel) {
    // Reaching level 4 raises "LevelProgression:Level_4" with the seconds since the previous
    // progression event, then "Progression:MoneyPerLevel_4" with the money at that moment. The
    // money is read before queueing, so a late send still reports the amount held when the level
    // was reached.
    TrackProgressionEvent(Format(LEVEL_PROGRESSION, currentLevel));
    TrackEvent(Format(MONEY_PER_LEVEL, currentLevel), money_ ? money_() : 0.0f);
    if (currentLevel == 3) TrackCheckpointEvent(CHECKPOINT_FISHING_ZONE_OPENED);
}

void AnalyticsController::OnPierOpened(int pierId) {
    // Pier ids count from 0: 0 reports the market and 1 the sushi place, and other ids send
    // nothing.
    if (pierId == 0)
        TrackCheckpointEvent(CHECKPOINT_MARKET_OPENED);
    else if (pierId == 1)
        TrackCheckpointEvent(CHECKPOINT_SUSHI_OPENED);
}

void AnalyticsController::SendCheckpoint(const char* format, int value) {
    // A null pattern means that Lookup found no row for the upgrade type, and such upgrades are
    // passed over silently.
    if (format) TrackCheckpointEvent(Format(format, value));
}

// The upgrade methods from here to OnFoodPlaceUpgraded share one shape: Lookup picks the pattern
// for the type and SendCheckpoint fills in the level. Boat_L1_D2_N1 at level 4 sends
// "CP:1:SecondBoatUpgraded_4".
void AnalyticsController::OnShipUpgraded(UpgradeType type, int upgradeLevel) {
    SendCheckpoint(Lookup({{UpgradeType::Boat_L1_D1_N1, "CP:1:FirstBoatUpgraded_{0}"},
                           {UpgradeType::Boat_L1_D2_N1, "CP:1:SecondBoatUpgraded_{0}"},
                           {UpgradeType::Boat_L1_D3_N1, "CP:1:ThirdBoatUpgraded_{0}"}},
                          type),
                   upgradeLevel);
}

void AnalyticsController::OnWorkerUpgraded(UpgradeType type, int upgradeLevel) {
    SendCheckpoint(Lookup({{UpgradeType::PierWorkers_L1_D1_N1, "CP:1:FirstWorkerUpgraded_{0}"},
                           {UpgradeType::PierWorkers_L1_D2_N1, "CP:1:SecondWorkerUpgraded_{0}"},
                           {UpgradeType::PierWorkers_L1_D3_N1, "CP:1:ThirdWorkerUpgraded_{0}"},
                           {UpgradeType::MarketWorkers_L1_D2_N1, "CP:1:MarketWorkerUpgraded_{0}"},
                           {UpgradeType::FoodPlaceWorkers_L1_D3_N1, "CP:1:SushiWorkerUpgraded_{0}"}},
                          type),
                   upgradeLevel);
}

void AnalyticsController::OnContainerUpgraded(UpgradeType type, int upgradeLevel) {
    SendCheckpoint(Lookup({{UpgradeType::PierContainer_L1_D1_N1, "CP:1:FirstContainerUpgraded_{0}"},
                           {UpgradeType::PierContainer_L1_D1_N2, "CP:1:SecondContainerUpgraded_{0}"}},
                          type),
                   upgradeLevel);
}

void AnalyticsController::OnMarketUpgraded(UpgradeType type, int upgradeLevel) {
    // The raw stall has a pattern of its own and is not counted among the numbered markets, so
    // MarketStall_L1_D2_N1 is the first market.
    SendCheckpoint(Lookup({{UpgradeType::MarketStallRaw_L1_D2_N1, "CP:1:RawStallUpgraded_{0}"},
                           {UpgradeType::MarketStall_L1_D2_N1, "CP:1:FirstMarketUpgraded_{0}"},
                           {UpgradeType::MarketStall_L1_D2_N2, "CP:1:SecondMarketUpgraded_{0}"}},
                          type),
                   upgradeLevel);
}

void AnalyticsController::OnConverterUpgraded(UpgradeType type, int upgradeLevel) {
    // The food place's converter is not matched here; its checkpoint belongs to
    // OnFoodPlaceUpgraded.
    SendCheckpoint(Lookup({{UpgradeType::MarketConverter_L1_D2_N1, "CP:1:MarketConverterUpgraded_{0}"}}, type),
                   upgradeLevel);
}

void AnalyticsController::OnFoodPlaceUpgraded(UpgradeType type, int upgradeLevel) {
    SendCheckpoint(Lookup({{UpgradeType::FoodPlace_L1_D3_N1, "CP:1:SushiUpgraded_{0}"},
                           {UpgradeType::FoodPlaceConverter_L1_D3_N1, "CP:1:SushiConverterUpgraded_{0}"}},
                          type),
                   upgradeLevel);
}

void AnalyticsController::OnFishingStarted() { TrackCheckpointEvent(FISHING_STARTED); }

void AnalyticsController::OnFishingCompleted(int catchedFishes) {
    // A catch of zero or less counts as a failure and is sent with value 0; a catch of 3 sends
    // "Fishing:Completed" with value 3.
    if (catchedFishes <= 0)
        TrackEvent(FISHING_FAILED, 0);
    else
        TrackEvent(FISHING_COMPLETED, static_cast<float>(catchedFishes));
}

void AnalyticsController::OnFishingCustomerSpawned() { TrackCheckpointEvent(FISHING_CUSTOMER_SPAWNED); }

void AnalyticsController::OnFishingTutorial(const std::string& tutorialStage) {
    // Format takes only an int, so the text stage is formatted directly. It becomes the last part
    // of the name: a stage "Cast" gives "Fishing:Tutorial:Cast".
    TrackCheckpointEvent(fmt::format(fmt::runtime(FISHING_TUTORIAL), tutorialStage));
}

void AnalyticsController::OnFishingRodUpgraded(int rodLevel) {
    TrackCheckpointEvent(Format(FISHING_ROD_UPGRADE, rodLevel));
}

void AnalyticsController::OnTutorialStepCompleted(int stepID) {
    if (stepID == 1) TrackCheckpointEvent(CHECKPOINT_FIRST_MONEY);
}

// ---- tables ----

std::string AnalyticsController::GetUpgradeEventName(UpgradeType type) {
    if (auto it = UPGRADES_ANALYTICS_LINK.find(type); it != UPGRADES_ANALYTICS_LINK.end()) return it->second;
    Engine::Debug::LogError("Event name for upgrade with type: {} is missing!", ToString(type));
    // TrackEvent ignores an empty name, so passing this result on to it sends no event.
    return {};
}

std::string AnalyticsController::GetPurchaseUpgradeEventName(UpgradeType type) {
    if (auto it = UPGRADES_PURCHASE_LINK.find(type); it != UPGRADES_PURCHASE_LINK.end()) return it->second;
    Engine::Debug::LogError("Event name for upgrade with type: {} is missing!", ToString(type));
    return {};
}

bool AnalyticsController::IsPurchaseUpgradeIsIgnored(UpgradeType type) {
    return std::find(UPGRADES_PURCHASE_IGNORE_LINK.begin(), UPGRADES_PURCHASE_IGNORE_LINK.end(), type) !=
           UPGRADES_PURCHASE_IGNORE_LINK.end();
}

std::string AnalyticsController::GetTutorialEventName(TutorialID id) {
    if (auto it = TUTORIAL_LINK.find(id); it != TUTORIAL_LINK.end()) return it->second;
    Engine::Debug::LogError("Event name for tutorial with id: {} is missing!", ToString(id));
    return {};
}

// ---- the service's tutorial steps ----

void AnalyticsController::SetVantorTutorial(int tutorId) {
    // Tutorial steps share the queue with the other events, so a start and a completion raised
    // early are replayed in that order. The order matters because the completion carries no
    // tutorial id.
    Send([tutorId] { Service().TutorialStepStarted(tutorId); });
}

void AnalyticsController::SetVantorTutorialCompleted() {
    Send([] { Service().TutorialStepCompleted(); });
}

// ---- sources ----

void AnalyticsController::SetExperienceLevelSource(std::function<int()> source) {
    // Has to be set before OnServicesInitialised, which reads the level once; without a source the
    // level start is reported with level 1.
    experienceLevel_ = std::move(source);
}

// The function is kept and called at each new level, so whatever it captures must stay valid until
// it is replaced or Reset.
void AnalyticsController::SetMoneySource(std::function<float()> source) { money_ = std::move(source); }

// The moneyPicks connection is left in place, so picks still produce events afterwards. The next
// progression event gets a new record with stamp 0, and so reports the whole play time, unless
// Initialise runs first.
void AnalyticsController::Reset() {
    eventsBeforeInitialization_.clear();
    analyticsSaveData_.reset();
    experienceLevel_ = nullptr;
    money_ = nullptr;
}

}  // namespace Orvane::Kelporia
