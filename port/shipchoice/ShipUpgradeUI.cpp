/*
 * Puts the choices of one stage on the cards and plays their staggered entry and exit. Open fills
 * the cards and starts ShowRoutine, while Hide starts HideRoutine; both are kept in one handle, so
 * starting either stops the other. Taps arrive from the cards in OnTry and OnChosen and go on to
 * the manager through OnTriedChoice and OnMadeChoice.
 */
#include "port/shipchoice/ShipUpgradeUI.h"

#include "engine/core/GameObject.h"
#include "engine/publisher/PublisherService.h"
#include "framework/tween/TweenExtensions.h"
#include "resources/items/ResourceManager.h"

namespace Orvane::Kelporia {

void ShipUpgradeUI::Reflect(Engine::TypeBuilder<ShipUpgradeUI>& t) {
    t.Field("newFishPanel", &ShipUpgradeUI::newFishPanel)
        .Field("newFishImage", &ShipUpgradeUI::newFishImage)
        .Field("choicesUI", &ShipUpgradeUI::choicesUI);
}

void ShipUpgradeUI::Awake() {
    if (!canvas) CacheComponents();
    for (auto& handle : choicesUI) {
        if (ShipChoiceUI* card = handle.get()) {
            card->OnChosen.Add(this, &ShipUpgradeUI::OnChosen);
            card->OnTry.Add(this, &ShipUpgradeUI::OnTry);
        }
    }
}

ShipChoiceUI* ShipUpgradeUI::Card(int index) const {
    return index >= 0 && index < static_cast<int>(choicesUI.size()) ? choicesUI[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
}

// The smallest of the three limits decides: a stage with two choices fills cards 0 and 1, and one
// with five still fills only 0 to 2. The routines ask again at each step, since the stage or a
// card may change during their waits.
bool ShipUpgradeUI::HasChoice(int index) const {
    return stage && index >= 0 && index < CARDS_COUNT && index < static_cast<int>(stage->choiceData.size()) &&
           Card(index);
}

void ShipUpgradeUI::Open(ShipUpgrade& upgrade, bool bringsNewFish) {
    stage = upgrade.GetCurrentStage();
    newFish = bringsNewFish;
    if (Engine::RectTransform* panel = newFishPanel.get()) {
        panel->gameObject().SetActive(newFish);
        // The badge starts at zero size so that ShowRoutine can pop it once the cards are in.
        panel->transform().SetLocalScale(Engine::Vector3(0.0f));
    }
    for (int i = 0; i < static_cast<int>(choicesUI.size()); ++i) {
        ShipChoiceUI* card = Card(i);
        if (!card) continue;
        if (HasChoice(i)) {
            card->Init(stage->choiceData[static_cast<std::size_t>(i)], stage->rvEventName);
        } else {
            // A stage with fewer choices than cards shows only its own.
            card->SetIsSelected(false);
            card->gameObject().SetActive(false);
        }
    }
    Show();
    if (stage)
        Engine::PublisherService::Current().RewardedAdSuggested(stage->rvEventName,
                                                                Engine::PublisherService::kDefaultRewardedPlacementType);
}

void ShipUpgradeUI::StopRunning() {
    if (!running.expired()) StopCoroutine(running);
    running.reset();
}

void ShipUpgradeUI::Show() {
    gameObject().SetActive(true);
    StopRunning();
    running = StartCoroutine(ShowRoutine());
}

void ShipUpgradeUI::Hide() {
    gameObject().SetActive(true);
    StopRunning();
    running = StartCoroutine(HideRoutine());
}

Engine::Routine ShipUpgradeUI::ShowRoutine() {
    EnableCanvas();
    for (int i = 0; i < CARDS_COUNT; ++i) {
        if (HasChoice(i)) Card(i)->Show(i == 0);
        // The wait also runs for a card without a choice, so the badge and the first preview come
        // 3 x 0.1 = 0.3 seconds after the first card for any stage.
        co_await Engine::WaitForSeconds(CARD_INTERVAL);
    }
    if (newFish && stage) {
        if (Engine::Image* image = newFishImage.get()) image->SetSprite(ResourceManager::GetIcon(stage->basicResource));
        if (Engine::RectTransform* panel = newFishPanel.get())
            TweenExtensions::DOScale(panel->transform(), 1.0f, PANEL_TIME)->SetEasing(Ease::Type::SineOut);
    }
    // Card 0 was shown as selected, so its part is put on the ship as if it had been tapped.
    if (HasChoice(0)) OnTry(stage->choiceData[0]);
}

Engine::Routine ShipUpgradeUI::HideRoutine() {
    if (newFish)
        if (Engine::RectTransform* panel = newFishPanel.get())
            TweenExtensions::DOScale(panel->transform(), 0.0f, PANEL_TIME)->SetEasing(Ease::Type::SineIn);
    for (int i = 0; i < CARDS_COUNT; ++i) {
        if (HasChoice(i)) Card(i)->Hide();
        // The cards start to leave at 0, 0.1 and 0.2 seconds, and the canvas goes off 0.4 seconds
        // after the third, at about 0.6. That tail outlasts a card's own 0.3 second move.
        if (i < CARDS_COUNT - 1) co_await Engine::WaitForSeconds(CARD_INTERVAL);
    }
    co_await Engine::WaitForSeconds(HIDE_TAIL);
    // The window object stays active; only its canvas goes off.
    isPageDisplayed = false;
    if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
}

// The tapped card is recognised by address, so data must refer to an element of the stage's own
// list; a copy would deselect every card.
void ShipUpgradeUI::OnTry(const ShipPartData& data) {
    OnTriedChoice.Invoke(data);
    for (int i = 0; i < CARDS_COUNT; ++i)
        if (HasChoice(i) && &stage->choiceData[static_cast<std::size_t>(i)] != &data) Card(i)->Deselect();
}

void ShipUpgradeUI::OnChosen(const ShipPartData& data) { OnMadeChoice.Invoke(data); }

}  // namespace Orvane::Kelporia
