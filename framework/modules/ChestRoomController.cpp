/*
 * Runs a round of opening chests with keys, from showing the canvas to hiding it again.
 * OpenChestRoom resets the round; after that each chest press arrives in OnChestClick, which
 * settles the prize, spends a key and then either pulses the next key or sets a timer for the end
 * of the round. Counters and flags are static while the widgets belong to the current instance, so
 * the static methods look that instance up first. Awake has to run before them, as it sets the
 * instance.
 */
#include "framework/modules/ChestRoomController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/ChestUIBehaviour.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane {

using Engine::PlayerPrefs;

void ChestRoomController::Reflect(Engine::TypeBuilder<ChestRoomController>& t) {
    t.Field("mainPrizeChance", &ChestRoomController::mainPrizeChance)
        .Field("coinsRewardsList", &ChestRoomController::coinsRewardsList)
        .Field("extraKeysAmount", &ChestRoomController::extraKeysAmount)
        .Field("firstLaunchMainPrizeWinGuarantee", &ChestRoomController::firstLaunchMainPrizeWinGuarantee)
        .Field("keyScaleTime", &ChestRoomController::keyScaleTime)
        .Field("maxKeyScale", &ChestRoomController::maxKeyScale)
        .Field("canvasObject", &ChestRoomController::canvasObject)
        .Field("mainPrizeImage", &ChestRoomController::mainPrizeImage)
        .Field("coinsText", &ChestRoomController::coinsText)
        .Field("chests", &ChestRoomController::chests)
        .Field("leftKey", &ChestRoomController::leftKey)
        .Field("middleKey", &ChestRoomController::middleKey)
        .Field("rightKey", &ChestRoomController::rightKey)
        .Field("keySprite", &ChestRoomController::keySprite)
        .Field("usedKeySprite", &ChestRoomController::usedKeySprite)
        .Field("extraKeysButton", &ChestRoomController::extraKeysButton)
        .Field("closeButtonObject", &ChestRoomController::closeButtonObject);
}

void ChestRoomController::Awake() {
    instance = this;
    Engine::GameObject* canvas = canvasObject.get();
    canvasScaler = canvas ? canvas->GetComponent<Engine::CanvasScaler>() : nullptr;
    if (Engine::CanvasScaler* scaler = canvasScaler.get()) {
        const Engine::Vector2 reference = scaler->referenceResolution();
        const float screenAspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(std::max(1, Engine::Screen::height()));
        // Matches by height on screens wider than the reference: against 1080 x 1920 (0.5625), a
        // 1536 x 2048 screen (0.75) switches, while 1080 x 2400 (0.45) keeps the scaler's own
        // setting.
        if (reference.y > 0 && screenAspect > reference.x / reference.y) scaler->SetMatchWidthOrHeight(1.0f);
    }
    if (canvas) canvas->SetActive(false);
    // False only if the guarantee is switched on and no win has been stored; with the guarantee
    // off, chance alone decides from the start.
    wasLaunched = !(firstLaunchMainPrizeWinGuarantee && PlayerPrefs::GetInt(PREFS_LAUNCHED, 0) == 0);
    if (Engine::Button* extra = extraKeysButton.get()) extra->onClick.Add(this, &ChestRoomController::GetExtraKeysButton);
    if (Engine::GameObject* close = closeButtonObject.get())
        if (auto* button = close->GetComponent<Engine::Button>()) button->onClick.Add(this, &ChestRoomController::CloseChestRoomButton);
}

void ChestRoomController::OnDestroy() {
    if (Engine::Button* extra = extraKeysButton.get()) extra->onClick.RemoveAll(this);
    if (Engine::GameObject* close = closeButtonObject.get())
        if (auto* button = close->GetComponent<Engine::Button>()) button->onClick.RemoveAll(this);
    // The tweens are static and serve the current room, so another instance going away must not
    // stop them.
    if (instance.get() != this) return;
    StopKeyAnimation();
    if (delayedClose) delayedClose->Kill();
    delayedClose.reset();
    instance.reset();
}

void ChestRoomController::InitCoinsReward() {
    coinsRewardsList.clear();
    // The upper bound is exclusive, so prizes run from 26 to 376, and the same one may come up
    // twice.
    for (int i = 0; i < CHESTS_AMOUNT; ++i) coinsRewardsList.push_back(25 * Engine::Random::Range(1, 16) + 1);
}

bool ChestRoomController::IsOpened() {
    ChestRoomController* room = instance.get();
    Engine::GameObject* canvas = room ? room->canvasObject.get() : nullptr;
    return canvas && canvas->activeSelf();
}

Engine::Image* ChestRoomController::ActiveKey() const {
    if (keysLeft >= 3) return rightKey.get();
    if (keysLeft == 2) return middleKey.get();
    return leftKey.get();
}

void ChestRoomController::SetCoinsText() {
    if (Engine::Text* text = coinsText.get()) text->SetText(std::to_string(coinsAmount));
}

void ChestRoomController::SetKeySprites(int keys) {
    // Keys are spent from right to left, as in ActiveKey: a count of 2 shows left and middle fresh
    // and the right one used.
    const Engine::Handle<Engine::Image> order[] = {leftKey, middleKey, rightKey};
    for (int i = 0; i < KEYS_AMOUNT; ++i)
        if (Engine::Image* key = order[i].get()) key->SetSprite(i < keys ? keySprite : usedKeySprite);
}

void ChestRoomController::OpenChestRoom(int currentCoinsAmount, std::shared_ptr<Engine::Sprite> mainPrizeSprite) {
    ChestRoomController* room = instance.get();
    if (!room) {
        Engine::Debug::LogError("[UI Module] There is no chest room in the scene!");
        return;
    }
    // A timer left from the last round could otherwise show the close button in the middle of this
    // one.
    if (room->delayedClose) room->delayedClose->Kill();
    room->delayedClose.reset();
    extraKeysUsed = false;
    isTopPrizeOwned = false;
    coinsAmount = currentCoinsAmount;
    room->SetCoinsText();
    // Kept for a later win, as the parameter itself is moved into the preview image below.
    room->mainPrizeSprite_ = mainPrizeSprite;
    if (Engine::Image* prize = room->mainPrizeImage.get()) {
        prize->SetSprite(std::move(mainPrizeSprite));
        prize->gameObject().SetActive(true);
    }
    if (Engine::Button* extra = room->extraKeysButton.get()) {
        extra->SetInteractable(true);
        extra->gameObject().SetActive(false);
    }
    if (Engine::GameObject* close = room->closeButtonObject.get()) close->SetActive(false);
    for (auto& handle : room->chests)
        if (ChestUIBehaviour* chest = handle.get()) chest->Reset();
    room->SetKeySprites(KEYS_AMOUNT);
    // Has to be set before the pulse starts, because ActiveKey picks the key from this count.
    keysLeft = KEYS_AMOUNT;
    room->StartKeyAnimation();
    if (Engine::GameObject* canvas = room->canvasObject.get()) canvas->SetActive(true);
}

void ChestRoomController::OpenChestRoomDev() { OpenChestRoom(20, nullptr); }

void ChestRoomController::OnChestClick(ChestUIBehaviour& chest) {
    ChestRoomController* room = instance.get();
    // An opened chest is spent: a second press would cost a key for nothing.
    if (!room || keysLeft <= 0 || chest.IsOpened()) return;
    // The tween has to stop first, or it would go on scaling the key that is put back to scale 1
    // here. The count is not yet lowered, so ActiveKey still gives the key being spent.
    room->StopKeyAnimation();
    if (Engine::Image* key = room->ActiveKey()) {
        key->transform().SetLocalScale(Engine::Vector3(1));
        key->SetSprite(room->usedKeySprite);
    }
    const bool lastKey = keysLeft == 1;
    // While the guarantee stands, the first two keys pay coins and the third wins. Afterwards a
    // chest wins if the draw falls below mainPrizeChance, about one in ten at 0.1. A prize already
    // won in this round rules out a second.
    const bool wins = !isTopPrizeOwned && ((!wasLaunched && lastKey) ||
                                           (wasLaunched && Engine::Random::value() < room->mainPrizeChance));
    if (wins) {
        chest.ShowMainPrize(room->mainPrizeSprite_);
        isTopPrizeOwned = true;
        // The guarantee is spent now, not only from the next start: a second opening in this
        // run wins the main prize by chance like every later one.
        wasLaunched = true;
        PlayerPrefs::SetInt(PREFS_LAUNCHED, 1);
        PlayerPrefs::Save();
    } else {
        const std::vector<int>& prizes = room->coinsRewardsList;
        // An empty list pays 0 coins; otherwise the exclusive upper bound keeps the index inside
        // the list, 0 to 8 for nine prizes.
        const int coins = prizes.empty() ? 0 : prizes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(prizes.size())))];
        chest.ShowCoins(coins);
        coinsAmount += coins;
        room->SetCoinsText();
    }
    Engine::Debug::Log("[UI Module] Chest opened. Please add reward to current balance or unlock new item.");

    // Lowered only now, since lastKey and ActiveKey needed the old count. Going from 3 to 2 makes
    // the middle key pulse next.
    --keysLeft;
    if (keysLeft > 0) {
        room->StartKeyAnimation();
    } else if (!extraKeysUsed) {
        // The first time the keys run out, extra ones are offered at once, while the close button
        // waits for its delay.
        if (Engine::Button* extra = room->extraKeysButton.get()) extra->gameObject().SetActive(true);
        Engine::Handle<ChestRoomController> self(room);
        room->delayedClose = Tween::DelayedCall(CLOSE_BUTTON_DELAY, [self] {
            if (ChestRoomController* r = self.get())
                if (Engine::GameObject* close = r->closeButtonObject.get()) close->SetActive(true);
        });
    } else {
        // CloseChestRoom checks the count again when the timer fires, so keys added during the
        // delay keep the room open.
        room->delayedClose = Tween::DelayedCall(AUTO_CLOSE_DELAY, [] { CloseChestRoom(); });
    }
}

void ChestRoomController::GetExtraKeys() {
    ChestRoomController* room = instance.get();
    if (!room || extraKeysUsed) return;
    Engine::Debug::Log("[UI Module] Get extra keys button pressed. Please implement rewarded video here.");
    if (Engine::Button* extra = room->extraKeysButton.get()) extra->SetInteractable(false);
    // Allows one grant per opening; OpenChestRoom clears it again.
    extraKeysUsed = true;
    AddExtraKeys(room->extraKeysAmount);
}

void ChestRoomController::AddExtraKeys(int amount) {
    ChestRoomController* room = instance.get();
    if (!room || amount <= 0) return;
    // There are three key images, so the total is capped: 2 left plus 2 more gives 3.
    keysLeft = std::clamp(keysLeft + amount, 0, KEYS_AMOUNT);
    room->SetKeySprites(keysLeft);
    room->StartKeyAnimation();
}

void ChestRoomController::CloseChestRoom() {
    ChestRoomController* room = instance.get();
    // A room with keys left stays open, even if the close button is already showing.
    if (!room || keysLeft > 0) return;
    room->StopKeyAnimation();
    if (Engine::GameObject* canvas = room->canvasObject.get()) canvas->SetActive(false);
}

void ChestRoomController::StopKeyAnimation() {
    if (keyAnimation) keyAnimation->Kill();
    keyAnimation.reset();
}

void ChestRoomController::StartKeyAnimation() {
    // One tween is held at a time; without this, the old key would go on pulsing beside the new
    // one.
    StopKeyAnimation();
    if (keyScaleTime <= 0) return;  // no pulse rather than one that never waits
    if (Engine::Image* key = ActiveKey()) PulseKey(Engine::Handle<Engine::Image>(key), true);
}

// One half of the pulse: up to the top scale (SineIn) or back to one (SineOut), then the other.
void ChestRoomController::PulseKey(Engine::Handle<Engine::Image> key, bool growing) {
    Engine::Image* image = key.get();
    if (!image) return;
    Engine::Handle<ChestRoomController> self(this);
    // Each half replaces the stored tween, so StopKeyAnimation reaches whichever half is running.
    // With keyScaleTime at 1, a full pulse takes 2 seconds.
    keyAnimation = TweenExtensions::DOScale(image->transform(), growing ? maxKeyScale : Engine::Vector3(1), keyScaleTime)
                       ->SetEasing(growing ? Ease::Type::SineIn : Ease::Type::SineOut)
                       ->OnComplete([self, key, growing] {
                           if (ChestRoomController* room = self.get()) room->PulseKey(key, !growing);
                       });
}

}  // namespace Orvane
