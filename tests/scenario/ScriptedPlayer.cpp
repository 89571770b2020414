/*
 * Plays the game through its own world objects: each frame the level-up panel is tried first, then
 * a goal is picked if one is due, then the player is moved a step towards it. Goals are looked at
 * again about once a second, and a zone already being paid comes before a newly affordable one,
 * which comes before any stack. The zone and stack held between looks keep him on one goal, and
 * the price noted at the last look tells whether the zone is taking his money.
 */
#include "tests/scenario/ScriptedPlayer.h"

#include <algorithm>


#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "framework/currencies/CurrenciesController.h"
#include "port/upgrades/UpgradeType.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/ui/UIGame.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia::Testing {

namespace {
constexpr float kRethink = 1.0f;     // seconds between looks around while walking or waiting
// At this speed a second between looks covers 5 m, enough to finish the 4 m step out before the
// next look sends him back in.
constexpr float kMinSpeed = 5.0f;    // metres per second when the player has no speed yet
constexpr float kArrived = 0.05f;    // metres
constexpr float kStepOut = 4.0f;     // metres out of a zone to walk in again
constexpr float kUnpaid = 3.0f;      // seconds in a zone without paying before stepping out
}  // namespace

// Zones not on offer, already bought or asking nothing are passed over. Of equal prices the first
// one found wins.
UpgradePurchaseZoneBehavior* ScriptedPlayer::CheapestZone() const {
    UpgradePurchaseZoneBehavior* best = nullptr;
    for (UpgradePurchaseZoneBehavior* zone : world_.FindObjectsOfType<UpgradePurchaseZoneBehavior>()) {
        if (dynamic_cast<MultiUpgradePurchaseZoneBehavior*>(zone)) continue;
        if (!zone->IsBuyingPointActivated() || zone->IsBought() || zone->AmountLeft() <= 0) continue;
        if (!best || zone->AmountLeft() < best->AmountLeft()) best = zone;
    }
    return best;
}

MoneyStackBehaviour* ScriptedPlayer::RichestStack() const {
    MoneyStackBehaviour* best = nullptr;
    for (MoneyStackBehaviour* stack : world_.FindObjectsOfType<MoneyStackBehaviour>())
        if (stack->Amount() > 0 && (!best || stack->Amount() > best->Amount())) best = stack;
    return best;
}

// The order of the checks is the order of his priorities, and each branch that settles on a goal
// returns. When no branch finds one, the last target stays.
void ScriptedPlayer::Choose() {
    sinceChoice_ = 0.0f;
    const int money = CurrenciesController::Get(Currency::Type::Money);
    if (steppingOut_) {
        // Back into the zone he stepped out of, or on to the next goal.
        steppingOut_ = false;
        if (UpgradePurchaseZoneBehavior* zone = zone_.get(); zone && zone->IsBuyingPointActivated() && money > 0) {
            target_ = zone->transform().position();
            zoneLeft_ = zone->AmountLeft();
            unpaidFor_ = 0.0f;
            return;
        }
    }
    // Any money at all keeps him at a zone he has begun: his purse shrinks as the zone is paid, so
    // asking for the full price again could send him off halfway.
    if (UpgradePurchaseZoneBehavior* zone = zone_.get();
        zone && zone->IsBuyingPointActivated() && !zone->IsBought() && money > 0) {
        // A stage bought (the zone asks more again) or nothing paid for a while: out and in again.
        const bool arrived = glm::distance(PlayerBehavior::Position(), zone->transform().position()) < 0.5f;
        // Counts only looks made within half a metre of the zone with the price not falling;
        // walking or a payment sets it back to zero. It reads 1, 2, 3 and then 4 at successive
        // looks, and the fourth is the first above kUnpaid.
        unpaidFor_ = arrived && zone->AmountLeft() >= zoneLeft_ ? unpaidFor_ + kRethink : 0.0f;
        if (zone->AmountLeft() > zoneLeft_ || unpaidFor_ > kUnpaid) {
            steppingOut_ = true;
            target_ = zone->transform().position() + Engine::Vector3(kStepOut, 0, 0);
        }
        zoneLeft_ = zone->AmountLeft();
        return;
    }
    zone_ = nullptr;
    UpgradePurchaseZoneBehavior* cheapest = CheapestZone();
    if (cheapest && money >= cheapest->AmountLeft()) {
        zone_ = cheapest;
        // Forgetting the stack makes him pick the richest one afresh after the zone.
        stack_ = nullptr;
        target_ = cheapest->transform().position();
        zoneLeft_ = cheapest->AmountLeft();
        unpaidFor_ = 0.0f;
        hasTarget_ = true;
        ++zonesEntered_;
        return;
    }
    // This comes after the zone check, so a zone he can now afford draws him off a stack that
    // still holds money.
    if (MoneyStackBehaviour* stack = stack_.get(); stack && stack->Amount() > 0) return;
    stack_ = RichestStack();
    if (MoneyStackBehaviour* stack = stack_.get()) {
        target_ = stack->transform().position();
        hasTarget_ = true;
        ++stacksVisited_;
    }
}

void ScriptedPlayer::Update(float dt) {
    PlayerBehavior* player = PlayerBehavior::Instance();
    if (!player) return;
    ClaimLevelUp();
    sinceChoice_ += dt;
    if (!hasTarget_ || sinceChoice_ >= kRethink) Choose();
    if (!hasTarget_) return;
    const Engine::Vector3 at = player->transform().position();
    Engine::Vector3 to = target_ - at;
    // Only the ground distance counts, and his height stays as it is.
    to.y = 0.0f;
    const float distance = glm::length(to);
    // Stopping here also keeps the division below away from zero.
    if (distance < kArrived) return;
    const float step = std::max(player->MaxSpeed(), kMinSpeed) * dt;
    // The cap at 1 prevents overshooting: at 5 m/s and 0.05 s a step is 0.25 m, so with 0.1 m left
    // he lands on the target.
    player->transform().SetPosition(at + to * std::min(1.0f, step / distance));
}

void ScriptedPlayer::ClaimLevelUp() {
    const UIGame* page = UIGame::Instance();
    ExperienceUIController* bar = page ? page->GetExperienceUIController() : nullptr;
    if (!bar || !bar->newLevelPanel || !bar->newLevelPanel->activeSelf()) return;
    if (Engine::Button* claim = bar->claimCloseButton.get(); claim && claim->interactable() && claim->isActiveAndEnabled()) {
        claim->onClick.Invoke();
        ++levelUpsClaimed_;
    }
}

std::string ScriptedPlayer::Goal() const {
    if (const UpgradePurchaseZoneBehavior* zone = zone_.get())
        return "zone " + UpgradeTypeName(zone->UpgradeType()) + " (" + std::to_string(zone->AmountLeft()) + " left)";
    if (const MoneyStackBehaviour* stack = stack_.get())
        return "stack " + stack->gameObject().name() + " (" + std::to_string(stack->Amount()) + ")";
    return "nothing";
}

}  // namespace Orvane::Kelporia::Testing
