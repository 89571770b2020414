/*
 * Gives a chef machine its shared parts: the intake pile, the flight of an ingredient to the
 * cutting point, the progress bar and the working flag. TakeIngredient pulls an item off the
 * intake into processedResource and shows the bar, and FlyToConvertingPoint then moves that item
 * frame by frame. StartConverting runs the ConvertingRoutine a subclass supplies, keeping one live
 * copy at most. ClearCommon and OnDestroy undo this state, and both stop the fade held in
 * uiFadeCase.
 */
#include "characters/foodplace/ChefWorkplaceBehavior.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/core/DuoFieldCodecs.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/ui/CarUIIndicator.h"
#include "resources/items/ResourceData.h"
#include "resources/items/ResourceManager.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

using Engine::Vector3;

namespace {

void KillCase(std::shared_ptr<TweenCase>& c) {
    if (c && c->isRunning()) c->Kill();
    c.reset();
}

// Cubic curve for t from 0 to 1: t = 0 gives p0 and t = 1 gives p3. At t = 0.5 the four points
// weigh 1/8, 3/8, 3/8 and 1/8.
Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

int ChefWorkplaceBehavior::InCount() const {
    const StorageBehavior* s = ingredientsStorage.get();
    return s ? s->Count() : 0;
}

int ChefWorkplaceBehavior::InMaxCount() const {
    const StorageBehavior* s = ingredientsStorage.get();
    return s ? s->Capacity() : 0;
}

void ChefWorkplaceBehavior::ShowProgress() {
    Engine::CanvasGroup* group = progressCanvasGroup.get();
    // The exact test against 0 means a call in the middle of a fade changes nothing, so repeated
    // calls don't restart the tween.
    if (!group || group->alpha() != 0.0f) return;
    if (Engine::Canvas* c = progressCanvas.get()) c->SetEnabled(true);
    KillCase(uiFadeCase);
    uiFadeCase = TweenExtensions::DOFade(*group, 1, PROGRESS_FADE_TIME);
}

void ChefWorkplaceBehavior::HideProgress() {
    Engine::CanvasGroup* group = progressCanvasGroup.get();
    if (!group || group->alpha() != 1.0f) return;
    KillCase(uiFadeCase);
    // The callback holds its own handle to the canvas instead of `this`, so it doesn't depend on
    // the machine still existing when the fade ends.
    Engine::Handle<Engine::Canvas> canvas = progressCanvas;
    uiFadeCase = TweenExtensions::DOFade(*group, 0, PROGRESS_FADE_TIME)->OnComplete([canvas] {
        if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
    });
}

void ChefWorkplaceBehavior::FillStorage(StorageBehavior* storage, ResourceType type, int count) {
    if (!storage || count <= 0) return;
    if (auto* pile = dynamic_cast<ResourcePileChaoticBehavior*>(storage)) {
        pile->FillStorage(type, count);
        return;
    }
    std::vector<ResourceBehavior*> items = ResourceManager::GetResources(type, count);
    storage->StoreInstant(items);
    // An item whose parent is not the storage was not taken in, so it is switched off. With room
    // for 3 of 5 items, the other 2 end up inactive.
    for (ResourceBehavior* item : items)
        if (item && item->transform().parent() != &storage->transform()) item->gameObject().SetActive(false);
}

void ChefWorkplaceBehavior::FillInStorage(int count) { FillStorage(ingredientsStorage.get(), ingredientResourceType, count); }

void ChefWorkplaceBehavior::ReleaseItem(Engine::Handle<ResourceBehavior>& item) {
    if (ResourceBehavior* r = item.get()) r->gameObject().SetActive(false);
    item.reset();
}

void ChefWorkplaceBehavior::BindIntake(EntityStorageExtractorBehavior* extractor) {
    if (!extractor) return;
    extractor->gameObject().SetActive(true);
    extractor->SetDestinationStorage(ingredientsStorage.get());
    // Only the position is set, so the zone keeps its rotation; without a marker it stays where it
    // is.
    if (const Engine::Transform* at = ingredientsExtractorPosition.get()) extractor->transform().SetPosition(at->position());
}

void ChefWorkplaceBehavior::InitIngredientsBadge() {
    CarUIIndicator* badge = ingredientsIndicator.get();
    if (!badge) return;
    const ResourceData* data = ResourceManager::GetResourceData(ingredientResourceType);
    badge->Init(InMaxCount(), data ? data->MinimalisticIcon() : nullptr,
                data ? data->MinimalisticIconColor() : Engine::Color{1, 1, 1, 1});
    badge->UpdateAmount(InCount());
}

void ChefWorkplaceBehavior::SetWorking(bool working) {
    isWorking_ = working;
    if (Engine::Animator* a = chiefAnimator.get()) a->SetBool(CHIEF_IS_WORKING_HASH, working);
}

ResourceBehavior* ChefWorkplaceBehavior::TakeIngredient(const StorageBehavior* out) {
    StorageBehavior* in = ingredientsStorage.get();
    // Room for the product is checked before anything is withdrawn, so a full output leaves the
    // ingredient on the pile.
    if (!in || !out || in->IsEmpty() || out->IsFull()) {
        SetWorking(false);
        HideProgress();
        return nullptr;
    }
    ShowProgress();
    SetWorking(true);
    ResourceBehavior* item = in->WithdrawFromTop();
    if (item) processedResource = item;
    return item;
}

Engine::Routine ChefWorkplaceBehavior::FlyToConvertingPoint(ResourceBehavior* item) {
    const Engine::Transform* end = convertingPoint.get();
    if (!item || !end) co_return;
    ConverterCase flight;
    flight.resource = item;
    flight.startPosition = item->transform().position();
    flight.startRotation = item->transform().rotation();
    // Based on the straight distance: 10 metres at speed 5 take 2 seconds, however far the curve
    // bends. A speed of 0 or less counts as 1, which keeps the division valid.
    flight.duration = glm::distance(flight.startPosition, end->position()) / (speed > 0 ? speed : 1.0f);
    flight.key1 = key1.RandomBetween();
    flight.key2 = key2.RandomBetween();
    const Engine::Quaternion frame = transform().rotation();
    // A zero duration means the item already lies on the point; the loop is skipped before it can
    // divide by zero.
    while (flight.duration > 0 && flight.time / flight.duration < 1) {
        ResourceBehavior* r = flight.resource.get();
        // Item and point are looked up again each frame because either may vanish while the
        // routine waits. It also lets the flight follow a point that moves.
        end = convertingPoint.get();
        if (!r || !end) co_return;
        const float e = Ease::Interpolate(flight.time / flight.duration, ingredientEasing);
        const Vector3 p3 = end->position();
        r->transform().SetPosition(Bezier(flight.startPosition, flight.startPosition + frame * flight.key1,
                                          p3 + frame * flight.key2, p3, e));
        r->transform().SetRotation(glm::slerp(flight.startRotation, end->rotation(), e));
        flight.time += Engine::Time::deltaTime();
        co_await Engine::WaitForNextFrame();
    }
    // The curve's last frame stops short of its end: the item lands exactly on the point.
    ResourceBehavior* r = flight.resource.get();
    end = convertingPoint.get();
    if (r && end) r->transform().SetPositionAndRotation(end->position(), end->rotation());
}

void ChefWorkplaceBehavior::StartConverting() {
    // Two live routines would both draw from the same intake and share processedResource, so a
    // running one is stopped first.
    if (auto state = convertingRoutine.lock(); state && !state->finished && !state->stopped) StopCoroutine(convertingRoutine);
    convertingRoutine = StartCoroutine(ConvertingRoutine());
}

void ChefWorkplaceBehavior::ClearCommon() {
    if (StorageBehavior* in = ingredientsStorage.get()) in->Clear();
    ReleaseItem(processedResource);
    // The fade must be killed before alpha is set, or it would go on writing its own values. Alpha
    // of exactly 0 is also what ShowProgress needs to start again.
    KillCase(uiFadeCase);
    if (Engine::CanvasGroup* g = progressCanvasGroup.get()) g->SetAlpha(0);
    if (Engine::Canvas* c = progressCanvas.get()) c->SetEnabled(false);
}

void ChefWorkplaceBehavior::OnDestroy() {
    KillCase(uiFadeCase);
    if (StorageBehavior* in = ingredientsStorage.get(); in && ingredientsCountConnection)
        in->OnCountChanged.Remove(ingredientsCountConnection);
    ingredientsCountConnection = {};
}

// The registered fields are the machine's setup. Run-time state such as ingredientsProcessed and
// uiFadeCase is not in the list.
void ChefWorkplaceBehavior::Reflect(Engine::TypeBuilder<ChefWorkplaceBehavior>& t) {
    t.Field("convertingPoint", &ChefWorkplaceBehavior::convertingPoint)
        .Field("speed", &ChefWorkplaceBehavior::speed)
        .Field("ingredientEasing", &ChefWorkplaceBehavior::ingredientEasing)
        .Field("key1", &ChefWorkplaceBehavior::key1)
        .Field("key2", &ChefWorkplaceBehavior::key2)
        .Field("preparationDuration", &ChefWorkplaceBehavior::preparationDuration)
        .Field("conversionRate", &ChefWorkplaceBehavior::conversionRate)
        .Field("chiefAnimator", &ChefWorkplaceBehavior::chiefAnimator)
        .Field("ingredientsExtractorPosition", &ChefWorkplaceBehavior::ingredientsExtractorPosition)
        .Field("ingredientsStorage", &ChefWorkplaceBehavior::ingredientsStorage)
        .Field("progressCanvas", &ChefWorkplaceBehavior::progressCanvas)
        .Field("progressCanvasGroup", &ChefWorkplaceBehavior::progressCanvasGroup)
        .Field("progressFillbar", &ChefWorkplaceBehavior::progressFillbar)
        .Field("ingredientsIndicator", &ChefWorkplaceBehavior::ingredientsIndicator);
}

}  // namespace Orvane::Kelporia
