/*
 * Sprays pooled icons from one interface point to another and reports the first arrival once.
 * Initialise must run first: it stores the instance and fills the static table from name hash to
 * case, which SpawnCurrency searches. Each icon passes through a chain of tweens, drift, wait and
 * flight, whose callbacks share one Spray record that remembers whether the callback has been
 * paid. A new spray of the same case ends the previous one before it takes icons. The floating
 * text runs on its own three tweens, so it doesn't depend on the icons.
 */
#include "framework/currencies/CurrencyCloud.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/pool/PoolSettings.h"
#include "framework/save/LegacyStringHash.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane {

using Engine::Vector2;
using Engine::Vector3;
namespace TE = TweenExtensions;

void CurrencyCloud::Reflect(Engine::TypeBuilder<CurrencyCloud>& t) {
    t.Field("floatingCloudCases", &CurrencyCloud::floatingCloudCases).Field("floatingText", &CurrencyCloud::floatingText);
}

int CurrencyCloud::StringToHash(std::string_view name) { return LegacyStringHash::Compute(name); }

void CurrencyCloud::Reset() {
    currencyCloud = nullptr;
    floatingCloudCasesLink.clear();
}

void CurrencyCloud::Initialise() {
    currencyCloud = this;
    // The table keeps raw pointers into floatingCloudCases, so that vector must not grow, shrink
    // or be reassigned while they are in use.
    floatingCloudCasesLink.clear();
    for (FloatingCloudCase& c : floatingCloudCases) {
        const int key = StringToHash(c.name);
        // The first case with a given hash wins; a later one is logged and gets neither a pool nor
        // a table entry.
        if (floatingCloudCasesLink.count(key)) {
            Engine::Debug::LogError("Cloud " + c.name + " already registered!");
            continue;
        }
        c.SetPool(std::make_shared<Pool>(PoolSettings("FloatingCloud_" + c.name, c.templ, 10, true)));
        floatingCloudCasesLink[key] = &c;
    }
    if (auto* label = floatingText.get()) label->gameObject().SetActive(false);
}

void CurrencyCloud::SpawnCurrency(int hash, Engine::RectTransform& start, Engine::RectTransform& target,
                                  int elementsAmount, const std::string& text, SimpleCallback onHit) {
    auto it = floatingCloudCasesLink.find(hash);
    // The callback still runs for an unknown hash, so a caller that waits for it to go on isn't
    // left hanging.
    if (it == floatingCloudCasesLink.end()) {
        Engine::Debug::LogError("Cloud with hash {} isn't registered!", hash);
        if (onHit) onHit();
        return;
    }
    FloatingCloudCase& cloud = *it->second;

    // The icons of the previous spray come back now: it will never arrive, so it is paid here.
    if (auto previous = std::move(cloud.activeSpray)) {
        // The tweens must end before the icons go back, or an old one would keep moving an icon
        // that the new spray has taken.
        for (auto& tween : previous->tweens)
            if (tween) tween->Kill();
        previous->tweens.clear();
        if (!previous->hit) {
            // Marked before the call, so that whatever the callback does, this spray is already
            // counted as paid.
            previous->hit = true;
            if (previous->onHit) previous->onHit();
        }
    }
    if (Pool* pool = cloud.GetPool()) pool->ReturnToPoolEverything(true);

    // The text doesn't depend on the icons: it also appears when elementsAmount is 0. The font
    // size 0 leaves the label's size alone.
    if (!text.empty() && currencyCloud) currencyCloud->ShowText(text, target, start.transform().position(), 0.5f, 0);

    Pool* pool = cloud.GetPool();
    if (elementsAmount <= 0 || !pool) {
        if (onHit) onHit();
        return;
    }

    auto spray = std::make_shared<FloatingCloudCase::Spray>();
    spray->onHit = std::move(onHit);
    cloud.activeSpray = spray;
    // The tweens outlive this call, so they hold handles and check them: the target or an icon may
    // be gone by the time a callback runs.
    Engine::Handle<Engine::RectTransform> targetHandle(&target);
    const Vector3 startPosition = start.transform().position();
    int spawned = 0;

    for (int i = 0; i < elementsAmount; ++i) {
        Engine::GameObject* icon = pool->GetPooledObject(true);
        if (!icon) continue;
        ++spawned;
        Engine::Transform& t = icon->transform();
        // The icon becomes a child of the target but is then placed at the start's world position,
        // so its later flight can simply end at local zero.
        t.SetParent(&target.transform(), true);
        t.SetPosition(startPosition);
        t.SetRotation(Engine::Quaternion(1, 0, 0, 0));
        t.SetLocalScale(Vector3(1));
        if (auto* image = icon->GetComponent<Engine::Image>()) {
            image->SetColor(Engine::Color(1, 1, 1, 0));
            spray->tweens.push_back(TE::DOFade(*image, 1, 0.2f, true));
        }
        Engine::RectTransform& rt = Engine::RectTransform::Of(*icon);
        // The anchored position is read after the icon was moved to the start, so the drift is
        // relative to that point. With cloudRadius 100 a random point of (0.5, -0.2) shifts the
        // icon by (50, -20).
        const Vector2 drift = rt.anchoredPosition() + cloud.cloudRadius * Engine::Random::insideUnitCircle();
        const float driftTime = Engine::Random::Range(0.6f, 0.8f);
        Engine::Handle<Engine::GameObject> iconHandle(icon);

        // Each icon that lands runs this, but only the first finds hit unset and pays; the later
        // ones just bounce the target and disappear.
        auto arrive = [spray, iconHandle, targetHandle] {
            if (!spray->hit) {
                spray->hit = true;
                if (spray->onHit) spray->onHit();
            }
            if (auto* tr = targetHandle.get()) {
                Engine::Handle<Engine::Transform> bounce(&tr->transform());
                TE::DOScale(tr->transform(), 1.2f, 0.15f, true)->OnComplete([bounce] {
                    if (auto* b = bounce.get()) TE::DOScale(*b, 1.0f, 0.1f, true);
                });
            }
            if (auto* go = iconHandle.get()) go->SetActive(false);
        };
        auto fly = [spray, iconHandle, arrive] {
            Engine::GameObject* go = iconHandle.get();
            if (!go) return;
            spray->tweens.push_back(TE::DOScale(go->transform(), 0.3f, 0.5f, true)->SetEasing(Ease::Type::ExpoIn));
            // Shrinking and moving both last 0.5 s, and only the move carries the arrival, so it
            // is reported once per icon.
            spray->tweens.push_back(TE::DOLocalMove(go->transform(), Vector3(0), 0.5f, true)
                                        ->SetEasing(Ease::Type::SineIn)
                                        ->OnComplete(arrive));
        };
        // An icon lands 1.2 to 1.4 s after the spawn: 0.6 to 0.8 s of drift, 0.1 s of waiting and
        // 0.5 s of flight.
        spray->tweens.push_back(TE::DOAnchoredPosition(rt, drift, driftTime, true)
                                    ->SetEasing(Ease::Type::CubicOut)
                                    ->OnComplete([spray, fly] {
                                        // The wait joins the list too, so a later spray can cancel
                                        // an icon that is between drift and flight.
                                        if (auto wait = Tween::DelayedCall(0.1f, fly, true)) spray->tweens.push_back(wait);
                                    }));
    }
    // When the pool gave no icon at all, nothing will ever arrive, so the callback is paid here.
    if (spawned == 0 && !spray->hit) {
        spray->hit = true;
        if (spray->onHit) spray->onHit();
    }
}

void CurrencyCloud::FloatingText(const std::string& text, Engine::RectTransform& target, const Vector3& position,
                                 int fontSize) {
    if (currencyCloud) currencyCloud->ShowText(text, target, position, 1.2f, fontSize);
}

void CurrencyCloud::ShowText(const std::string& text, Engine::RectTransform& target, const Vector3& position,
                             float fadeTime, int fontSize) {
    Engine::Text* label = floatingText.get();
    if (!label) return;
    // All three must stop, since the scale's completion starts the other two and an old fade would
    // hide the new text.
    for (auto* c : {&textScaleCase, &textFadeCase, &textMoveCase})
        if (*c) (*c)->Kill();
    Engine::GameObject& go = label->gameObject();
    go.SetActive(true);
    label->SetText(text);
    // A size set here stays on the label, so a later call with 0 shows its text in the last size
    // given.
    if (fontSize > 0) label->SetFontSize(static_cast<float>(fontSize));
    Engine::Transform& t = go.transform();
    t.SetLocalScale(Vector3(0));
    t.SetParent(&target.transform(), true);
    t.SetAsLastSibling();
    t.SetPosition(position);
    label->SetAlpha(1);

    Engine::Handle<Engine::Text> handle(label);
    // Rise and fade begin only when the 0.3 s growth is done, so a fadeTime of 0.5 keeps the text
    // up for 0.8 s in all, and 1.2 for 1.5 s.
    textScaleCase = TE::DOScale(t, 1.0f, 0.3f, true)->SetEasing(Ease::Type::CubicOut)->OnComplete([this, handle, fadeTime] {
        Engine::Text* l = handle.get();
        if (!l) return;
        Engine::Transform& lt = l->transform();
        textMoveCase = TE::DOMoveY(lt, lt.position().y + 0.1f, fadeTime, true)->SetEasing(Ease::Type::QuadIn);
        textFadeCase = TE::DOFade(*l, 0, fadeTime, true)->SetEasing(Ease::Type::ExpoIn)->OnComplete([handle] {
            if (auto* done = handle.get()) done->gameObject().SetActive(false);
        });
    });
}

}  // namespace Orvane
