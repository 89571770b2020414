/*
 * Fills a bubble with a request's fish rows and reward, and grows or shrinks it as the player
 * comes and goes. Initialise records the canvas's scale, size and position, which later steps rely
 * on, so it must run before the rest. SetRequest then lays out the content, Activate switches the
 * canvas on at zero scale, and the zone callbacks or EnableForceActivation grow it.
 * CompleteRequest replaces the rows with a result image, and Disable shrinks the bubble away.
 */
#include "fishing/FishingRequestUIIndicator.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "fishing/FishesDatabase.h"
#include "fishing/FishingController.h"
#include "fishing/FishingRequest.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolSettings.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;

void FishingRequestUIIndicator::Initialise(FishingController* controller) {
    fishingController = controller;
    if (Engine::GameObject* row = requestFishUIObject.get()) {
        Engine::RectTransform* panel = requestPanelRectTransform.get();
        Engine::Transform* container = panel ? &panel->gameObject().transform() : nullptr;
        requestFishUIPool = std::make_shared<Pool>(PoolSettings(row->name(), ObjectTemplate(row), 1, true, container));
        requestFishUIPool->Initialize();
        // The scene's own row serves only as the pool's template, so it is hidden and pooled rows
        // are shown instead.
        row->SetActive(false);
    }
    Engine::Canvas* c = canvas.get();
    if (!c) {
        Engine::Debug::LogError("[Fishing]: The fishing customer's bubble has no canvas");
        return;
    }
    canvasRectTransform = &Engine::RectTransform::Of(c->gameObject());
    // This has to be read before Activate sets the scale to zero, since ShowAnimation grows the
    // bubble back to this value.
    defaultScale = c->transform().localScale();
    defaultCanvasSize = canvasRectTransform->sizeDelta();
    c->SetEnabled(false);
    c->gameObject().SetActive(false);
    // The position is taken once. DistancePointPosition returns this copy, so a canvas moved later
    // is still measured from here.
    canvasPosition = c->transform().position();
    isShowing = false;
    isVisible = false;
}

void FishingRequestUIIndicator::SetRequest(const FishingRequest& request) {
    // Rows of the previous request go back first, otherwise they would stay on the panel among the
    // new ones.
    if (requestFishUIPool) requestFishUIPool->ReturnToPoolEverything();
    if (Engine::RectTransform* panel = requestPanelRectTransform.get()) panel->gameObject().SetActive(true);
    if (Engine::RectTransform* panel = rewardPanelRectTransform.get()) panel->gameObject().SetActive(true);
    if (Engine::Image* complete = completeImage.get()) complete->gameObject().SetActive(false);

    // The canvas height is the sum of the margin, the reward panel and the rows actually placed.
    // With a reward panel 20 high and two rows of 17, it comes to 15 + 20 + 34 = 69.
    float height = EXTRA_HEIGHT;
    if (Engine::RectTransform* reward = rewardPanelRectTransform.get()) height += reward->rect().height;
    const FishesDatabase* database = FishingController::FishesDatabase();
    int i = 0;
    for (const auto& [kind, count] : request.Fish()) {
        Engine::GameObject* row = requestFishUIPool ? requestFishUIPool->GetPooledObject(true) : nullptr;
        if (!row) break;
        Engine::RectTransform& rect = Engine::RectTransform::Of(*row);
        // Rows run downwards: the first sits at -17, the second at -34.
        rect.SetAnchoredPosition({0.0f, EXTRA_OFFSET * static_cast<float>(i + 1)});
        if (Engine::Transform* icon = row->transform().GetChild(0))
            if (auto* image = icon->gameObject().GetComponent<Engine::Image>()) image->SetSprite(database ? database->GetIcon(kind) : nullptr);
        if (Engine::Transform* label = row->transform().GetChild(1))
            if (auto* text = label->gameObject().GetComponent<Engine::Text>()) text->SetText(fmt::format("x{}", count));
        height += rect.rect().height;
        ++i;
    }
    if (Engine::Text* text = rewardAmountText.get()) text->SetText(CurrenciesHelper::Format(request.Reward()));
    // The width is restored as well as the height, because CompleteRequest shrinks the canvas to
    // COMPLETE_SIZE.
    if (Engine::RectTransform* rect = canvasRectTransform.get()) rect->SetSizeDelta({defaultCanvasSize.x, height});
}

void FishingRequestUIIndicator::Activate() {
    Engine::Canvas* c = canvas.get();
    if (!c) return;
    c->SetEnabled(true);
    c->gameObject().SetActive(true);
    c->transform().SetLocalScale(Engine::Vector3{0.0f});
    isShowing = true;
    isVisible = false;
}

void FishingRequestUIIndicator::KillSpawn() {
    if (spawnCase) spawnCase->Kill();
    spawnCase.reset();
}

void FishingRequestUIIndicator::ShowAnimation() {
    // Showing and hiding scale the same transform. Without this, a player who leaves during the
    // 0.3 s growth would set two tweens against each other.
    KillSpawn();
    if (Engine::Canvas* c = canvas.get())
        spawnCase = TE::DOScale(c->transform(), defaultScale, SCALE_TIME)->SetEasing(Ease::Type::SineInOut);
    // Set as the growth starts, not when it ends, so IsVisible() tells where the bubble is heading
    // rather than its present size.
    isVisible = true;
}

void FishingRequestUIIndicator::HideAnimation() {
    KillSpawn();
    if (Engine::Canvas* c = canvas.get())
        spawnCase = TE::DOScale(c->transform(), 0.0f, SCALE_TIME)->SetEasing(Ease::Type::SineInOut);
    isVisible = false;
}

void FishingRequestUIIndicator::PlayerEnteredZone() {
    if (FishingController* controller = fishingController.get()) controller->PlayerEnteredZone();
    // The controller hears of the player either way; force activation holds back only the
    // animation. The same check in PlayerLeavedZone keeps a forced bubble open when the player
    // walks off.
    if (!isForceActivated) ShowAnimation();
}

void FishingRequestUIIndicator::PlayerLeavedZone() {
    if (FishingController* controller = fishingController.get()) controller->PlayerLeavedZone();
    if (!isForceActivated) HideAnimation();
}

void FishingRequestUIIndicator::CompleteRequest(bool success) {
    // Only the panels are switched off here. The pooled rows stay taken until the next SetRequest
    // returns them and turns the panels back on.
    if (Engine::RectTransform* panel = requestPanelRectTransform.get()) panel->gameObject().SetActive(false);
    if (Engine::RectTransform* panel = rewardPanelRectTransform.get()) panel->gameObject().SetActive(false);
    if (Engine::Image* complete = completeImage.get()) {
        complete->gameObject().SetActive(true);
        complete->SetSprite(success ? completePositiveSprite : completeNegaviteSprite);
        complete->SetColor(success ? completePositiveColor : completeNegaviteColor);
    }
    if (Engine::RectTransform* rect = canvasRectTransform.get())
        TE::DOSize(*rect, Engine::Vector3{COMPLETE_SIZE, 0.0f}, 0.2f)->SetEasing(Ease::Type::BackOut);
}

void FishingRequestUIIndicator::Disable() {
    isShowing = false;
    // This calls HideAnimation directly, so a force-activated bubble shrinks too. The canvas
    // itself stays enabled, at zero scale once the tween ends.
    HideAnimation();
}

void FishingRequestUIIndicator::EnableForceActivation() {
    isForceActivated = true;
    // Activate must come before ShowAnimation, as it resets the scale to zero and clears
    // isVisible. The other way round, the bubble would be marked as not visible while it grows.
    Activate();
    ShowAnimation();
}

void FishingRequestUIIndicator::Reflect(Engine::TypeBuilder<FishingRequestUIIndicator>& t) {
    // Only the fields set up from outside are registered. Runtime state such as the pool and the
    // default sizes is left out because Initialise builds it.
    t.Field("canvas", &FishingRequestUIIndicator::canvas)
        .Field("requestFishUIObject", &FishingRequestUIIndicator::requestFishUIObject)
        .Field("requestPanelRectTransform", &FishingRequestUIIndicator::requestPanelRectTransform)
        .Field("rewardPanelRectTransform", &FishingRequestUIIndicator::rewardPanelRectTransform)
        .Field("completeImage", &FishingRequestUIIndicator::completeImage)
        .Field("completePositiveSprite", &FishingRequestUIIndicator::completePositiveSprite)
        .Field("completePositiveColor", &FishingRequestUIIndicator::completePositiveColor)
        .Field("completeNegaviteSprite", &FishingRequestUIIndicator::completeNegaviteSprite)
        .Field("completeNegaviteColor", &FishingRequestUIIndicator::completeNegaviteColor)
        .Field("rewardAmountText", &FishingRequestUIIndicator::rewardAmountText)
        .Field("showingDistance", &FishingRequestUIIndicator::showingDistance);
}

}  // namespace Orvane::Kelporia::Fishing
