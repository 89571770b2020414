/*
 * Drives the player character through the level by choosing one goal at a time and walking him to
 * it. Update keeps the timers and, about four times a second, lets Think choose a goal and Plan
 * find a path to it; Walk then moves him along that path on the frames in between. Open windows
 * come before the tutorial arrow, and the arrow before buying and collecting. The goals meet in
 * target_ and hasTarget_, which the choosing methods set and Plan and Walk read. Buttons are
 * pressed through scripted input, while zones and money stacks are dealt with by standing at them.
 */
#include "tests/scenario/LevelPlayer.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/ui/UIController.h"
#include "port/shipchoice/ShipChoiceUI.h"
#include "port/shipchoice/ShipUpgradeUI.h"
#include "port/tutorials/PierTutorialBase.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/ui/UIGame.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "progression/offers/PremiumUpgradeWindow.h"
#include "progression/offers/RewardedVideoPurchaseZoneBehaviour.h"
#include "progression/tutorials/TutorialArrowCase.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/UIRewardWindow.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/storage/StorageBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Orvane::Kelporia::Testing {

namespace {
// Checked against summed frame time, so the real gap is rounded up to whole frames: with frames of
// 0.1 seconds he looks around every 0.3 seconds.
constexpr float kThink = 0.25f;      // seconds between looks around
constexpr float kMinSpeed = 5.0f;    // metres per second when the player has no speed yet
constexpr float kArrived = 0.05f;    // metres
constexpr float kStepOut = 4.0f;     // metres out of a zone to walk in again
constexpr float kUnpaid = 3.0f;      // seconds in a zone without paying before stepping out
constexpr float kOutside = 0.5f;     // seconds he stays out before walking in again
constexpr int kStackWorthAWalk = 20;  // money on a stack worth fetching while short

// Distance on the ground plane. Height is dropped so that a zone or arrow placed above or below
// the player still counts as near.
float Flat(const Engine::Vector3& a, const Engine::Vector3& b) {
    Engine::Vector3 d = a - b;
    d.y = 0.0f;
    return glm::length(d);
}

// supportedEntities is a set of bits, so a zone shared with workers or customers passes too, as
// long as the player's bit is set.
bool TakesPlayer(const ResourceExtractorBehavior& zone) {
    return (static_cast<int>(zone.supportedEntities) & static_cast<int>(EntityType::Player)) != 0 && zone.IsAvailable();
}

bool Usable(const Engine::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->interactable();
}

// ResourceType::None asks for the whole pile. A source that is not a StorageBehavior, or is gone,
// counts as 0.
int PileCount(const ResourceExtractorBehavior& zone, ResourceType type) {
    const auto* pile = dynamic_cast<const StorageBehavior*>(zone.sourceStorage.get());
    if (!pile) return 0;
    return type == ResourceType::None ? pile->Count() : pile->CountType(type);
}

// The kind a drop-off zone takes of `type`: true when one of its destinations has room for it.
bool Accepts(const EntityStorageExtractorBehavior& zone, ResourceType type) {
    for (const auto& handle : zone.destinationStorages) {
        const AbstractStorage* d = handle.get();
        // A destination that requires None takes any kind; full or vanished ones are passed over.
        if (d && !d->IsFull() && (d->requiredResource == ResourceType::None || d->requiredResource == type)) return true;
    }
    return false;
}

// None stands both for empty hands and for a player without a storage, so callers need no null
// check of their own.
ResourceType HeldType() {
    const SimpleEntityStorageBehavior* hands = PlayerBehavior::Storage();
    return hands && !hands->IsEmpty() ? hands->CurrentResourceType() : ResourceType::None;
}
}  // namespace

LevelPlayer::LevelPlayer(Engine::World& world) : world_(world) {}

LevelPlayer::~LevelPlayer() = default;

// The layout is brought up to date first, because the corners would otherwise be those of the last
// update. The centre is the midpoint of two opposite corners: (100, 200) and (300, 260) give (200,
// 230). The camera stays null for an overlay canvas, whose world corners are already screen
// pixels.
Engine::Vector2 LevelPlayer::ScreenPoint(const Engine::Button& button) {
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::RectTransform& rect = Engine::RectTransform::Of(button.gameObject());
    const auto corners = rect.GetWorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Engine::Canvas* canvas = button.gameObject().GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = nullptr;
    if (canvas && canvas->rootCanvas().renderMode() != Engine::RenderMode::ScreenSpaceOverlay)
        camera = canvas->rootCanvas().worldCamera();
    return Engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

// Queues a press and release for later frames and replaces the previous input object. Update holds
// everything back until those frames have run, so a second press does not cut off the first.
void LevelPlayer::Press(const Engine::Button& button) {
    input_ = std::make_unique<Engine::ScriptedInput>(world_);
    input_->PressAt(ScreenPoint(button)).Release();
    ++buttonsPressed_;
}

void LevelPlayer::Update(float dt) {
    if (!PlayerBehavior::Instance()) return;
    // Returning before the timers are advanced means that time spent on a press counts neither as
    // unpaid time nor as time outside a zone.
    if (input_ && input_->pendingFrames() > 0) return;  // a press is on its way
    sinceThink_ += dt;
    // A negative value means he is not stepping out; setting it to 0 starts the count.
    if (steppedOutFor_ >= 0.0f) steppedOutFor_ += dt;
    if (sinceThink_ >= kThink) {
        // Adds the time really passed since the last look, not kThink, so the sum stays right for
        // any frame length.
        unpaidFor_ += sinceThink_;
        sinceThink_ = 0.0f;
        Think();
        Plan();
    }
    // The camera showing something takes the joystick away: he waits.
    if (!TutorialCamera::IsActive()) Walk(dt);
}

// The first step that finds something to do ends the look; the later ones are not asked.
void LevelPlayer::Think() {
    if (AnswerWindows()) return;
    if (FollowTutorial()) return;
    PlayEconomy();
}

// Returns true while a window is displayed, even when its button cannot be pressed yet, so that he
// waits instead of wandering off. Clearing hasTarget_ makes Plan drop the path and stops Walk.
bool LevelPlayer::AnswerWindows() {
    // The level-up panel holds purchases until its reward is claimed.
    if (const UIGame* page = UIGame::Instance()) {
        const ExperienceUIController* bar = page->GetExperienceUIController();
        if (bar && bar->newLevelPanel && bar->newLevelPanel->activeInHierarchy()) {
            hasTarget_ = false;
            goal_ = "level-up panel";
            if (Usable(bar->claimCloseButton.get())) Press(*bar->claimCloseButton);
            return true;
        }
    }
    if (auto* window = UIController::GetPage<ShipUpgradeUI>(); window && window->IsPageDisplayed()) {
        hasTarget_ = false;
        goal_ = "ship-part window";
        // Takes the first of three cards whose button can be used, one press a look.
        for (int i = 0; i < 3; ++i)
            if (ShipChoiceUI* card = window->Card(i); card && Usable(card->getButton.get())) {
                Press(*card->getButton);
                break;
            }
        return true;
    }
    if (auto* window = UIController::GetPage<PremiumUpgradeWindow>(); window && window->IsPageDisplayed()) {
        hasTarget_ = false;
        goal_ = "premium window";
        // The stage for a video, or for money when no video is offered.
        if (Usable(window->rewardedVideoButton.get()))
            Press(*window->rewardedVideoButton);
        else if (Usable(window->purchaseButton.get()))
            Press(*window->purchaseButton);
        return true;
    }
    if (auto* window = UIController::GetPage<UIRewardWindow>(); window && window->IsPageDisplayed()) {
        hasTarget_ = false;
        goal_ = "reward window";
        if (Usable(window->rewardButton.get())) {
            Press(*window->rewardButton);
            ++rewardsTaken_;
        }
        return true;
    }
    return false;
}

// Returns false when no arrow is shown or nothing usable is found, which leaves the look to
// PlayEconomy. When several piers show an arrow, the last one registered is followed.
bool LevelPlayer::FollowTutorial() {
    const TutorialArrowCase* arrow = nullptr;
    for (ITutorial* tutorial : TutorialController::RegisteredTutorials())
        if (auto* pier = dynamic_cast<PierTutorialBase*>(tutorial))
            if (const TutorialArrowCase* a = pier->ActiveArrow(); a && !a->IsDisabled() && a->ArrowObject()) arrow = a;
    if (!arrow) return false;
    const Engine::Vector3 under = arrow->Position();
    // What lies under the arrow: the nearest zone he can use.
    ResourceExtractorBehavior* nearest = nullptr;
    // Shared by both searches below, so a purchase zone wins only when it is strictly nearer to
    // the arrow than the nearest extractor. With an extractor 1.0 metre away, a purchase zone at
    // 0.6 is bought in, but one at 1.0 is not.
    float best = std::numeric_limits<float>::infinity();
    for (ResourceExtractorBehavior* zone : world_.FindObjectsOfType<ResourceExtractorBehavior>()) {
        if (!TakesPlayer(*zone)) continue;
        if (const float d = Flat(zone->transform().position(), under); d < best) best = d, nearest = zone;
    }
    UpgradePurchaseZoneBehavior* zone = nullptr;
    for (UpgradePurchaseZoneBehavior* z : world_.FindObjectsOfType<UpgradePurchaseZoneBehavior>()) {
        if (!z->IsBuyingPointActivated() || z->IsBought()) continue;
        if (const float d = Flat(z->transform().position(), under); d < best) best = d, zone = z;
    }
    if (zone) {
        BuyIn(zone, CurrenciesController::Get(Currency::Type::Money));
        return true;
    }
    if (!nearest) return false;
    if (dynamic_cast<EntityStorageExtractorBehavior*>(nearest))
        DeliverTo(nearest);
    else
        PickUpAt(nearest);
    return true;
}

// Full hands, or hands holding a kind this pile lacks, are emptied first if some zone takes what
// he holds. An empty pile does not count as another kind, so he goes and waits at it with what he
// has. With no zone to empty them at, he walks to the pile anyway.
void LevelPlayer::PickUpAt(ResourceExtractorBehavior* zone) {
    const SimpleEntityStorageBehavior* hands = PlayerBehavior::Storage();
    const ResourceType held = HeldType();
    const bool otherKind = held != ResourceType::None && PileCount(*zone, held) == 0 && PileCount(*zone, ResourceType::None) > 0;
    if (hands && (hands->IsFull() || otherKind)) {
        if (ResourceExtractorBehavior* drop = DropZoneForHands()) {
            GoTo(drop->transform().position(), "emptying his hands at " + drop->gameObject().name());
            return;
        }
    }
    GoTo(zone->transform().position(), "picking up at " + zone->gameObject().name());
}

void LevelPlayer::DeliverTo(ResourceExtractorBehavior* zone) {
    // Needs a zone already known to be an EntityStorageExtractorBehavior; FollowTutorial checks
    // that with its dynamic_cast.
    auto* drop = static_cast<EntityStorageExtractorBehavior*>(zone);
    const ResourceType held = HeldType();
    if (held != ResourceType::None && Accepts(*drop, held)) {
        GoTo(drop->transform().position(), "delivering to " + drop->gameObject().name());
        return;
    }
    // Fetch a kind it takes from the nearest pile that holds one.
    ResourceExtractorBehavior* source = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (ResourceExtractorBehavior* pick : world_.FindObjectsOfType<ResourceExtractorBehavior>()) {
        if (!TakesPlayer(*pick) || dynamic_cast<EntityStorageExtractorBehavior*>(pick)) continue;
        const auto* pile = dynamic_cast<const StorageBehavior*>(pick->sourceStorage.get());
        if (!pile || pile->Count() == 0) continue;
        bool wanted = false;
        // Stops at the first kind that the pile holds and the drop-off has room for. The search
        // covers the values from 1 to Sushi_3.
        for (int t = 1; t <= static_cast<int>(ResourceType::Sushi_3) && !wanted; ++t)
            wanted = pile->CountType(static_cast<ResourceType>(t)) > 0 && Accepts(*drop, static_cast<ResourceType>(t));
        if (!wanted) continue;
        // Measured from the drop-off, not from the player, to keep the carrying distance short.
        if (const float d = Flat(pick->transform().position(), drop->transform().position()); d < best)
            best = d, source = pick;
    }
    if (source)
        PickUpAt(source);
    else
        GoTo(drop->transform().position(), "waiting at " + drop->gameObject().name());
}

// Returns the zone nearest to the player that has room for the kind he holds, or null when his
// hands are empty or no zone takes it.
ResourceExtractorBehavior* LevelPlayer::DropZoneForHands() const {
    const ResourceType held = HeldType();
    if (held == ResourceType::None) return nullptr;
    ResourceExtractorBehavior* out = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const Engine::Vector3 at = PlayerBehavior::Position();
    for (EntityStorageExtractorBehavior* drop : world_.FindObjectsOfType<EntityStorageExtractorBehavior>()) {
        if (!TakesPlayer(*drop) || !Accepts(*drop, held)) continue;
        if (const float d = Flat(drop->transform().position(), at); d < best) best = d, out = drop;
    }
    return out;
}

void LevelPlayer::PlayEconomy() {
    const int money = CurrenciesController::Get(Currency::Type::Money);
    // A premium stage stands in its own zone: stop in it for its window.
    for (RewardedVideoPurchaseZoneBehaviour* premium : world_.FindObjectsOfType<RewardedVideoPurchaseZoneBehaviour>()) {
        if (!takesPremium_ || !premium->Upgrade() || !premium->IsShowing()) continue;
        const Engine::Vector3 in = premium->transform().position();
        // Keeps the step-out target while the time outside runs. Only time counts here, so he may
        // turn back before the full four metres.
        if (steppedOutFor_ >= 0.0f && steppedOutFor_ < kOutside) return;
        steppedOutFor_ = -1.0f;
        if (Flat(PlayerBehavior::Position(), in) < 0.5f && unpaidFor_ > kUnpaid) {
            // No window for a while: out and in again.
            steppedOutFor_ = 0.0f;
            unpaidFor_ = 0.0f;
            GoTo(in + Engine::Vector3(0, 0, -kStepOut), "stepping out of the premium zone");
            return;
        }
        // The clock restarts while he is away, so the wait for a window is measured from his
        // arrival.
        if (Flat(PlayerBehavior::Position(), in) >= 0.5f) unpaidFor_ = 0.0f;
        GoTo(in, "taking the premium stage of " + UpgradeTypeName(premium->Upgrade()->UpgradeType()));
        return;
    }
    UpgradePurchaseZoneBehavior* cheapest = nullptr;
    for (UpgradePurchaseZoneBehavior* zone : world_.FindObjectsOfType<UpgradePurchaseZoneBehavior>()) {
        if (!zone->IsBuyingPointActivated() || zone->IsBought() || zone->AmountLeft() <= 0) continue;
        if (!cheapest || zone->AmountLeft() < cheapest->AmountLeft()) cheapest = zone;
    }
    // Keep buying where he stands while that zone still asks.
    if (UpgradePurchaseZoneBehavior* z = zone_.get(); z && z->IsBuyingPointActivated() && !z->IsBought() && money >= z->AmountLeft())
        cheapest = z;
    // With nothing to buy he fetches the largest stack of money; if there is none, his last target
    // stands.
    if (!cheapest) {
        zone_ = nullptr;
        MoneyStackBehaviour* richest = nullptr;
        for (MoneyStackBehaviour* stack : world_.FindObjectsOfType<MoneyStackBehaviour>())
            if (stack->Amount() > 0 && (!richest || stack->Amount() > richest->Amount())) richest = stack;
        if (richest) GoTo(richest->transform().position(), "collecting " + richest->gameObject().name());
        return;
    }
    BuyIn(cheapest, money);
}

void LevelPlayer::BuyIn(UpgradePurchaseZoneBehavior* zone, int money) {
    // How much he is short. With 500 left to pay and 120 in hand it is 380, so a stack of 20 is
    // worth the walk; short by only 5, a stack of 5 will do.
    const int need = zone->AmountLeft() - money;
    if (need > 0) {
        // A money can beside a zone: stand in it until its window opens.
        MoneyRVBehavior* can = MoneyRVBehavior::ActiveMoneyRVBehaviour();
        if (can && can->gameObject().activeInHierarchy() && !can->IsHiding() && !can->IsIssuance()) {
            GoTo(can->transform().position(), "taking a money can");
            return;
        }
        MoneyStackBehaviour* richest = nullptr;
        for (MoneyStackBehaviour* stack : world_.FindObjectsOfType<MoneyStackBehaviour>())
            if (stack->Amount() > 0 && (!richest || stack->Amount() > richest->Amount())) richest = stack;
        if (richest && richest->Amount() >= std::min(need, kStackWorthAWalk)) {
            // Forgetting the zone makes the next visit start with fresh counters.
            zone_ = nullptr;
            GoTo(richest->transform().position(), "collecting " + richest->gameObject().name());
            return;
        }
    }
    // In the zone: its money can comes to a player short of money who stands by it.
    const Engine::Vector3 in = zone->transform().position();
    if (zone_.get() != zone) {
        zone_ = zone;
        zoneLeft_ = zone->AmountLeft();
        unpaidFor_ = 0.0f;
        steppedOutFor_ = -1.0f;
    }
    // While he stands here, zoneLeft_ holds the amount seen at the last look. If it was 40 and the
    // zone now asks 200, a new stage has begun; if it stays at 40 for more than three seconds,
    // nothing is being paid. Both send him out, but not with an empty purse, when he stays and
    // waits.
    const bool arrived = Flat(PlayerBehavior::Position(), in) < 0.5f;
    if (steppedOutFor_ >= 0.0f) {
        // He must have been out for half a second and also have reached the step-out point. At
        // five metres per second the four metres alone take 0.8 seconds.
        if (steppedOutFor_ < kOutside || Flat(PlayerBehavior::Position(), target_) > kArrived) return;
        steppedOutFor_ = -1.0f;
        unpaidFor_ = 0.0f;
    } else if (arrived && money > 0 && (zone->AmountLeft() > zoneLeft_ || (zone->AmountLeft() >= zoneLeft_ && unpaidFor_ > kUnpaid))) {
        // A stage bought (the zone asks more again) or nothing paid for a while: out and in again.
        steppedOutFor_ = 0.0f;
        GoTo(in + Engine::Vector3(0, 0, -kStepOut), "stepping out of " + UpgradeTypeName(zone->UpgradeType()));
        // Stored now so that the higher price is not taken for another new stage when he returns.
        zoneLeft_ = zone->AmountLeft();
        return;
    }
    // A falling amount means he is paying, so the unpaid clock starts over, as it does while he is
    // still on his way.
    if (!arrived || zone->AmountLeft() < zoneLeft_) unpaidFor_ = 0.0f;
    zoneLeft_ = zone->AmountLeft();
    GoTo(in, "buying " + UpgradeTypeName(zone->UpgradeType()) + " (" + std::to_string(zone->AmountLeft()) + " left, " +
                 std::to_string(money) + " in hand)");
}

// Only records the goal: Plan turns it into a path later in the same look, and Walk does the
// moving.
void LevelPlayer::GoTo(const Engine::Vector3& target, std::string why) {
    target_ = target;
    hasTarget_ = true;
    goal_ = std::move(why);
}

// Runs after every look, since he has moved and the target may have changed. Without a target the
// path just stays empty; without a navigation service too, and Walk then heads straight for the
// target.
void LevelPlayer::Plan() {
    path_.clear();
    PlayerBehavior* player = PlayerBehavior::Instance();
    auto* navigation = world_.findService<Engine::NavMeshSystem>();
    if (!hasTarget_ || !player || !navigation) return;
    // Round what stands in the way (a coffee point, a stall) on the walkable ground.
    path_ = navigation->CalculatePath(player->transform().position(), target_, -1);
    // Drops the starting point, so that Walk heads for the next corner. A path of one point
    // becomes empty and leads straight to the target.
    if (!path_.empty()) path_.erase(path_.begin());
}

void LevelPlayer::Walk(float dt) {
    PlayerBehavior* player = PlayerBehavior::Instance();
    if (!hasTarget_ || !player) return;
    Engine::Vector3 at = player->transform().position();
    // The distance he may cover this frame: at the minimum of 5 metres per second and 0.1 seconds,
    // half a metre.
    float step = std::max(player->MaxSpeed(), kMinSpeed) * dt;
    // The corners of the path first, then straight on to the target (off the mesh, on a deck).
    while (step > 0.0f) {
        const Engine::Vector3 goal = path_.empty() ? target_ : path_.front();
        Engine::Vector3 to = goal - at;
        to.y = 0.0f;
        const float distance = glm::length(to);
        // A reached corner is dropped without using up any of the step. This also keeps the
        // division below away from a distance of zero.
        if (distance < kArrived) {
            if (path_.empty()) break;
            path_.erase(path_.begin());
            continue;
        }
        // What a corner leaves over is spent on the next stretch: with a step of 0.5 and a corner
        // 0.2 away, 0.3 remains. The height never changes, since to.y is zero.
        const float move = std::min(step, distance);
        at += to * (move / distance);
        step -= move;
    }
    player->transform().SetPosition(at);
}

}  // namespace Orvane::Kelporia::Testing
