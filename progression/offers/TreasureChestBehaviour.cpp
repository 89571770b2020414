/*
 * Runs a treasure chest from the player's stop beside it to the payout. Init leaves the chest
 * shining but out of use, and Activate enables its trigger. Once the player stands still inside
 * it, a coroutine shows the treasure window and records the chest as activeChest. OnChestOpened
 * then draws money or a skin for that chest and holds it until the matching Apply method pays it
 * out. Reset forgets the chest and a reward that was not applied.
 */
#include "progression/offers/TreasureChestBehaviour.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/ui/UIController.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "progression/offers/PlayerStandWatch.h"
#include "progression/offers/UITreasureWindow.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreController.h"
#include "progression/ui/UIGame.h"

namespace Orvane::Kelporia {

void TreasureChestBehaviour::Init() {
    isActivated = false;
    // The chest can be seen by its shine, but walking up to it does nothing until Activate.
    SetTriggerEnabled(false);
    SetRing(false);
    if (Engine::ParticleSystem* shine = shineParticle.get()) {
        shine->gameObject().SetActive(true);
        shine->Play();
    }
}

void TreasureChestBehaviour::Activate() {
    isActivated = true;
    SetTriggerEnabled(true);
    if (Engine::Animator* a = animatorRef.get()) a->SetTrigger(ACTIVATE_HASH());
    SetRing(true);
}

void TreasureChestBehaviour::Disable() {
    // A chest that is already off is left alone, parent included.
    if (!gameObject().activeSelf()) return;
    transform().SetParent(nullptr, true);
    gameObject().SetActive(false);
}

void TreasureChestBehaviour::Start() { treasureUI = UIController::GetPage<UITreasureWindow>(); }

void TreasureChestBehaviour::OnDisable() {
    // A watch left running could open the window for a chest that has been switched off.
    StopCoroutine(standingWatch);
    standingWatch = {};
}

bool TreasureChestBehaviour::IsWindowDisplayed() const {
    const UITreasureWindow* window = treasureUI.get();
    return window && window->IsPageDisplayed();
}

void TreasureChestBehaviour::OnTriggerEnter(Engine::Collider& other) {
    if (!other.gameObject().GetComponentInParent<PlayerBehavior>() || IsWindowDisplayed()) return;
    // Entering again starts the wait afresh, so a chest has no more than one watch running.
    StopCoroutine(standingWatch);
    standingWatch = StartCoroutine(StandingWatch());
}

void TreasureChestBehaviour::OnTriggerExit(Engine::Collider& other) {
    if (!other.gameObject().GetComponentInParent<PlayerBehavior>()) return;
    StopCoroutine(standingWatch);
    standingWatch = {};
}

Engine::Routine TreasureChestBehaviour::StandingWatch() {
    co_await WaitForPlayerToStandStill();
    // There is no further wait below, so the handle is dropped here and a later exit has nothing
    // to stop.
    standingWatch = {};
    if (!treasureUI) treasureUI = UIController::GetPage<UITreasureWindow>();
    UIController::ShowPage<UITreasureWindow>();
    // OnChestOpened and HideChest find their chest through this and return early without it.
    activeChest = this;
    FloatingJoystick::HideAndReset();
}

void TreasureChestBehaviour::CloseUp() {
    if (Engine::ParticleSystem* shine = shineParticle.get()) shine->gameObject().SetActive(false);
    SetTriggerEnabled(false);
    SetRing(false);
}

void TreasureChestBehaviour::OnChestOpened() {
    TreasureChestBehaviour* chest = activeChest.get();
    UITreasureWindow* window = UIController::GetPage<UITreasureWindow>();
    if (!chest || !window) return;
    if (Engine::Animator* a = chest->animatorRef.get()) a->SetTrigger(OPEN_HASH());
    const float r = Engine::Random::value();
    const bool skinLeft = StoreController::GetAmountOfLockedProductsByType(StoreProductType::PlayerSkin) > 0;
    const bool ownsTwoSkins = StoreController::GetAmountOfUnlockedProductsByType(StoreProductType::PlayerSkin) >= 2;
    // The cast gives null both when there is no locked product and when it is of another class.
    // The test below treats either as having no skin to give.
    auto* skin = dynamic_cast<PlayerSkinProduct*>(StoreController::GetRandomLockedProductByType(StoreProductType::PlayerSkin));
    // Money needs two owned skins plus either a low draw or no locked skin left. With a chance of
    // 0.7 and a draw of 0.5, an owner of two skins gets money, while an owner of one gets a skin.
    // A null skin gives money in every case.
    if (((r <= chest->moneyRewardChance || !skinLeft) && ownsTwoSkins) || !skin) {
        // With no skin to give the reward is money, whatever the store holds.
        currentSkinReward = nullptr;
        currentMoneyReward = LevelController::GetRVMoneyAmount();
        window->OpenTreasureMoneyRewardPanel(currentMoneyReward);
    } else {
        // Clearing the other kind keeps at most one reward pending.
        currentMoneyReward = 0;
        currentSkinReward = skin;
        window->OpenTreasureSkinRewardPanel(skin);
        // The new skin waits in the store.
        if (UIGame* game = UIController::GetPage<UIGame>()) game->ShowStoreButton();
    }
    // The opened chest stays in the scene without its trigger, ring and shine; HideChest takes it
    // away.
    chest->CloseUp();
}

void TreasureChestBehaviour::HideChest() {
    TreasureChestBehaviour* chest = activeChest.get();
    if (!chest) return;
    // CloseUp only switches things off, so running it again after OnChestOpened changes nothing.
    chest->CloseUp();
    chest->transform().SetParent(nullptr, true);
    chest->gameObject().SetActive(false);
}

void TreasureChestBehaviour::ApplyMoneyReward() {
    CurrenciesController::Add(Currency::Type::Money, currentMoneyReward, true);
    AnalyticsController::OnMoneyPicked(Currency::Type::Money, static_cast<float>(currentMoneyReward), "Treasure Chest", "0");
    // Zeroed after the payout, so a repeated call adds no more money.
    currentMoneyReward = 0;
}

void TreasureChestBehaviour::ApplySkinReward() {
    if (currentSkinReward) StoreController::UnlockProduct(currentSkinReward);
    // Forgotten once unlocked, so a repeated call skips the unlock.
    currentSkinReward = nullptr;
}

void TreasureChestBehaviour::Reset() {
    activeChest.reset();
    currentMoneyReward = 0;
    currentSkinReward = nullptr;
}

void TreasureChestBehaviour::SetTriggerEnabled(bool enabled) {
    if (Engine::Collider* c = colliderRef.get()) c->SetEnabled(enabled);
}

void TreasureChestBehaviour::SetRing(bool shown) {
    if (Engine::GameObject* ring = particleRing.get()) ring->SetActive(shown);
}

void TreasureChestBehaviour::Reflect(Engine::TypeBuilder<TreasureChestBehaviour>& t) {
    // The chance is a field of the chest, so chests can be given different odds.
    t.Field("moneyRewardChance", &TreasureChestBehaviour::moneyRewardChance)
        .Field("colliderRef", &TreasureChestBehaviour::colliderRef)
        .Field("animatorRef", &TreasureChestBehaviour::animatorRef)
        .Field("particleRing", &TreasureChestBehaviour::particleRing)
        .Field("shineParticle", &TreasureChestBehaviour::shineParticle);
}

}  // namespace Orvane::Kelporia
