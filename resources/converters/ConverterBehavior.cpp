/*
 * Turns stored ingredients into products with two coroutines that Update starts together once
 * there is input, room for output and no run under way. ConverterRoutine does the work and owns
 * the end of a run; BounceRoutine only bounces the machine for as long as isConverting_ stays
 * true. That flag also keeps Update from starting a second run, so whatever ends a run has to
 * reset it. Clear ends a run from outside and restores by hand what the routine would have
 * restored itself.
 */
#include "resources/converters/ConverterBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/core/DuoFieldCodecs.h"
#include "framework/tween/TweenExtensions.h"
#include "resources/items/ResourceManager.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"

namespace Orvane::Kelporia {

using Engine::Vector3;

namespace {
// The handle has to be locked first: a routine whose state is gone counts as not running, like a
// finished or stopped one.
bool Running(const Engine::RoutineHandle& h) {
    auto state = h.lock();
    return state && !state->finished && !state->stopped;
}
void KillCase(std::shared_ptr<TweenCase>& c) {
    if (c && c->isRunning()) c->Kill();
    c.reset();
}
}  // namespace

Vector3 ConverterBehavior::ExtractorPosition() const {
    const Engine::Transform* t = extractorPosition.get();
    return t ? t->position() : transform().position();
}

int ConverterBehavior::InStorageCount() const {
    const auto* s = inStorage.get();
    return s ? s->Count() : 0;
}

int ConverterBehavior::OutStorageCount() const {
    const auto* s = outStorage.get();
    return s ? s->Count() : 0;
}

void ConverterBehavior::Init(EntityStorageExtractorBehavior* extractor, ResourceType inType, ResourceType newOutType) {
    playerExtractor_ = extractor;
    if (extractor) {
        extractor->SetDestinationStorage(inStorage.get());
        extractor->transform().SetPosition(ExtractorPosition());
    }
    if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
    UpdateResources(inType, newOutType);
}

// Input items already queued keep their type; only the requirement changes. Output items are
// replaced one for one, so a pile of 7 old products becomes 7 of the new type.
void ConverterBehavior::UpdateResources(ResourceType inType, ResourceType newOutType) {
    if (auto* in = inStorage.get()) in->requiredResource = inType;
    outType = newOutType;
    StorageBehavior* out = outStorage.get();
    if (!out) return;
    out->requiredResource = newOutType;
    if (out->IsEmpty()) return;
    // Read before Clear, which empties the pile and with it the count.
    const int n = out->Count();
    out->Clear();
    if (auto* pile = dynamic_cast<ResourcePileChaoticBehavior*>(out)) {
        pile->FillStorage(newOutType, n);
    } else {
        out->StoreInstant(ResourceManager::GetResources(newOutType, n));
    }
}

void ConverterBehavior::SwapResources(ResourceType newType, ResourceType prevType) {
    if (auto* in = inStorage.get()) in->SwapResources(newType, prevType);
    if (auto* out = outStorage.get()) out->SwapResources(newType, prevType);
}

void ConverterBehavior::FillOutStorage(int count) {
    StorageBehavior* out = outStorage.get();
    if (!out || count <= 0) return;
    std::vector<ResourceBehavior*> items = ResourceManager::GetResources(outType, count);
    out->StoreInstant(items);
    // Whatever did not fit goes back to its pool.
    for (ResourceBehavior* item : items) {
        // The parent decides what counts as stored: an item that isn't directly under the output's
        // transform is switched off.
        if (item && item->transform().parent() != &out->transform()) item->gameObject().SetActive(false);
    }
}

void ConverterBehavior::PlaySpawnParticle() {
    if (Engine::ParticleSystem* p = spawnParticle.get()) p->Play();
}

void ConverterBehavior::PlaySpawnAnimation() {
    Engine::SimpleAnimation* anim = spawnAnimation.get();
    if (!anim) return;
    anim->SetEnabled(true);
    anim->Play();
    // The callback may run after the animation is gone, so it keeps a handle and checks it.
    Engine::Handle<Engine::SimpleAnimation> h(anim);
    TweenExtensions::WaitForEnd(*anim, false, TweenType::LateUpdate)->OnComplete([h] {
        if (Engine::SimpleAnimation* a = h.get()) a->SetEnabled(false);
    });
}

void ConverterBehavior::ShowUI() {
    if (Engine::Canvas* c = canvas.get()) c->SetEnabled(true);
    // Ends a fade-out begun by HideUI, whose completion would otherwise switch off the canvas
    // enabled above.
    KillCase(uiFadeCase);
    if (Engine::CanvasGroup* g = canvasGroup.get()) uiFadeCase = TweenExtensions::DOFade(*g, 1, 0.2f);
}

void ConverterBehavior::HideUI() {
    KillCase(uiFadeCase);
    Engine::Handle<Engine::Canvas> c = canvas;
    Engine::CanvasGroup* g = canvasGroup.get();
    if (!g) {
        if (Engine::Canvas* cv = c.get()) cv->SetEnabled(false);
        return;
    }
    uiFadeCase = TweenExtensions::DOFade(*g, 0, 0.2f)->OnComplete([c] {
        if (Engine::Canvas* cv = c.get()) cv->SetEnabled(false);
    });
}

void ConverterBehavior::RemoveWorkerFromExtractor(IStorageCarrier* worker) {
    if (ResourceExtractorBehavior* z = outExtractor.get()) z->OnWorkerDisabled(worker);
}

void ConverterBehavior::LeverTo(bool down) {
    KillCase(leverCase);
    Engine::Transform* l = lever.get();
    if (!l) return;
    if (down) {
        leverCase = TweenExtensions::DOLocalRotate(*l, Engine::Math::Euler(Vector3(-90, 0, 0)), 0.2f);
    } else {
        leverCase = TweenExtensions::DOLocalRotate(*l, Vector3(0, 0, 0), 0.2f);
    }
}

void ConverterBehavior::Update() {
    auto* in = inStorage.get();
    StorageBehavior* out = outStorage.get();
    if (!in || !out) return;
    // The full indicator is handled before the early return below, so it keeps following the input
    // while a run is under way or the output is full.
    const bool full = in->IsFull();
    if (full && !fullIndicator.IsActive()) fullIndicator.Show();
    if (!full && fullIndicator.IsActive()) fullIndicator.Hide();
    if (in->IsEmpty() || isConverting_ || out->IsFull()) return;

    // Set before the routines start, because BounceRoutine leaves its loop as soon as it reads
    // false.
    isConverting_ = true;
    LeverTo(true);
    if (Running(converterCoroutine)) StopCoroutine(converterCoroutine);
    converterCoroutine = StartCoroutine(ConverterRoutine());
    // The previous bounce routine may still be inside its last wait. It would wake to find the
    // flag true again and bounce alongside the new one.
    if (Running(bounceCoroutine)) StopCoroutine(bounceCoroutine);
    bounceCoroutine = StartCoroutine(BounceRoutine());
}

Engine::Routine ConverterBehavior::ConverterRoutine() {
    float start = Engine::Time::time();
    ShowUI();
    for (;;) {
        // Storages are looked up again on each pass, since frames go by in the wait below and a
        // handle may have emptied meanwhile.
        auto* in = inStorage.get();
        StorageBehavior* out = outStorage.get();
        if (!in || !out || in->IsEmpty() || out->IsFull()) break;
        ResourceBehavior* item = in->WithdrawFromTop();
        if (!item) break;
        // From here the item is in neither storage; this handle is how Clear finds it.
        ingredient_ = item;
        const int p = PerResult();
        const float c = static_cast<float>(ingridientsCollected);
        // The bar shows the share of ingredients still to go, falling from hi to lo during this
        // one. With p = 4 and one collected, hi is 0.25 * 3 = 0.75 and lo is 0.25 * 2 = 0.5.
        const float hi = (1.0f / static_cast<float>(p)) * (static_cast<float>(p) - c);
        const float lo = (1.0f / static_cast<float>(p)) * (static_cast<float>(p) - c - 1);
        const float duration = ingridientConversionDuration;
        // A duration of zero skips the loop, and with it the division by duration; ingredients are
        // then used up without waiting a frame.
        while (Engine::Time::time() - start < duration) {
            const float t = std::clamp((Engine::Time::time() - start) / duration, 0.0f, 1.0f);
            if (Engine::Image* bar = fillbar.get()) bar->SetFillAmount(hi + t * (lo - hi));
            if (ResourceBehavior* ing = ingredient_.get()) ing->transform().SetLocalScale(Vector3(1 - t));
            co_await Engine::WaitForNextFrame();
        }
        if (ResourceBehavior* ing = ingredient_.get()) {
            // Full size is restored before the item is switched off, so its next user doesn't
            // receive it shrunken.
            ing->transform().SetLocalScale(Vector3(1.0f));
            ing->gameObject().SetActive(false);
        }
        ingredient_.reset();
        // From the planned end, not now: a long frame finishes several ingredients.
        start += duration;
        ++ingridientsCollected;
        // With p = 3 the third ingredient gives 3 % 3 == 0 and a product. A partial count outlives
        // the run: two ingredients done before the input ran dry still count when the next run
        // starts.
        if (ingridientsCollected % p == 0) {
            if (ResourceBehavior* product = ResourceManager::GetResource(outType)) {
                if (const Engine::Transform* m = middlePoint.get()) {
                    product->transform().SetPositionAndRotation(m->position(), m->rotation());
                }
                if (StorageBehavior* target = outStorage.get()) target->Store(product);
            }
            ingridientsCollected = 0;
            if (Engine::ParticleSystem* d = dustSpit.get()) d->Play();
        }
        // Comes on top of the timed bounces from BounceRoutine, once per finished ingredient.
        bounce.Bounce();
    }
    // Lets Update start a new run and ends BounceRoutine at its next check, which comes after the
    // wait it is in.
    isConverting_ = false;
    converterCoroutine.reset();
    LeverTo(false);
    HideUI();
}

Engine::Routine ConverterBehavior::BounceRoutine() {
    float delay = maxDelay;
    while (isConverting_) {
        bounce.Bounce();
        co_await Engine::WaitForSeconds(delay);
        // With the default settings the waits go 0.2, 0.19, 0.1805 and so on, reaching the 0.06
        // floor after 24 bounces.
        delay = std::max(delay * delayMultiplier, minDelay);
    }
}

void ConverterBehavior::Clear() {
    if (auto* in = inStorage.get()) in->Clear();
    if (StorageBehavior* out = outStorage.get()) out->Clear();
    // Also turns bouncing off: later Bounce calls do nothing until the bounce is activated again.
    bounce.Clear();
    if (Running(converterCoroutine)) StopCoroutine(converterCoroutine);
    if (Running(bounceCoroutine)) StopCoroutine(bounceCoroutine);
    converterCoroutine.reset();
    bounceCoroutine.reset();
    // The ingredient under way was withdrawn from the input, so clearing the storages doesn't
    // reach it.
    if (ResourceBehavior* ing = ingredient_.get()) {
        ing->transform().SetLocalScale(Vector3(1.0f));
        ing->gameObject().SetActive(false);
    }
    ingredient_.reset();
    // A stopped routine never gets to its closing lines, so the flag, lever and UI are reset here.
    isConverting_ = false;
    ingridientsCollected = 0;
    KillCase(leverCase);
    // The identity rotation is the pose LeverTo(false) turns to, set at once instead of over 0.2
    // s.
    if (Engine::Transform* l = lever.get()) l->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    KillCase(uiFadeCase);
    if (Engine::CanvasGroup* g = canvasGroup.get()) g->SetAlpha(0);
    if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
}

void ConverterBehavior::OnDestroy() {
    KillCase(leverCase);
    KillCase(uiFadeCase);
}

// Settings and scene links are registered; tween cases, routine handles and the ingredient count
// are run-time state and stay out.
void ConverterBehavior::Reflect(Engine::TypeBuilder<ConverterBehavior>& t) {
    t.Field("inStorage", &ConverterBehavior::inStorage)
        .Field("outType", &ConverterBehavior::outType)
        .Field("outStorage", &ConverterBehavior::outStorage)
        .Field("outExtractor", &ConverterBehavior::outExtractor)
        .Field("lever", &ConverterBehavior::lever)
        .Field("middlePoint", &ConverterBehavior::middlePoint)
        .Field("ingridientsPerResult", &ConverterBehavior::ingridientsPerResult)
        .Field("ingridientConversionDuration", &ConverterBehavior::ingridientConversionDuration)
        .Field("bounce", &ConverterBehavior::bounce)
        .Field("extractorPosition", &ConverterBehavior::extractorPosition)
        .Field("spawnAnimation", &ConverterBehavior::spawnAnimation)
        .Field("spawnParticle", &ConverterBehavior::spawnParticle)
        .Field("maxDelay", &ConverterBehavior::maxDelay)
        .Field("minDelay", &ConverterBehavior::minDelay)
        .Field("delayMultiplier", &ConverterBehavior::delayMultiplier)
        .Field("fullIndicator", &ConverterBehavior::fullIndicator)
        .Field("canvas", &ConverterBehavior::canvas)
        .Field("canvasGroup", &ConverterBehavior::canvasGroup)
        .Field("fillbar", &ConverterBehavior::fillbar)
        .Field("dustSpit", &ConverterBehavior::dustSpit);
}

}  // namespace Orvane::Kelporia
