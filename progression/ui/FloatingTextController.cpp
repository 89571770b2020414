/*
 * Spawns floating texts by style, using one registered controller that the spawn functions look up
 * themselves. Inititalise registers it, builds the pools and maps each style's hash to an index in
 * floatingTextCases, so that list must not be reordered afterwards. A spawn follows hash, index
 * and pool to an object, places it and activates its text. Before registration, or for an unknown
 * style, it returns null.
 */
#include "progression/ui/FloatingTextController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/save/LegacyStringHash.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia {

void FloatingTextController::Inititalise() {
    floatingTextController = this;
    floatingTextLink.clear();
    for (std::size_t i = 0; i < floatingTextCases.size(); ++i) {
        FloatingTextCase& c = floatingTextCases[i];
        const int hash = GetHash(c.floatingTextStyleName);
        // The first case with a hash wins. A repeated one gets no pool, and two different names
        // that hash alike are reported the same way.
        if (floatingTextLink.count(hash)) {
            Engine::Debug::LogError("[Floating Text]: Style {} is registered twice!", c.floatingTextStyleName);
            continue;
        }
        c.Init();
        floatingTextLink[hash] = static_cast<int>(i);
    }
    // Every collected money stack shows its amount in the "Money" style.
    MoneyStackBehaviour::OnAnyPicked().RemoveAll(this);
    MoneyStackBehaviour::OnAnyPicked().Add(this, [this](int amount, const Engine::Vector3& position) {
        // A controller replaced by a newer one stays subscribed until destroyed, so it checks that
        // it is still the registered one. An amount of 25 shows as "+25" where the stack was
        // picked.
        if (floatingTextController.get() == this) SpawnFloatingText(MONEY_STYLE_HASH, fmt::format("+{0}", amount), position);
    });
}

const int FloatingTextController::MONEY_STYLE_HASH = FloatingTextController::GetHash("Money");

void FloatingTextController::OnDestroy() {
    // The subscription captures this, so it must not outlive the controller.
    MoneyStackBehaviour::OnAnyPicked().RemoveAll(this);
    // A newer controller may have registered since; its registration is left alone.
    if (floatingTextController.get() == this) floatingTextController.reset();
}

int FloatingTextController::GetHash(std::string_view name) { return LegacyStringHash::Compute(name); }

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(int styleHash, const std::string& text,
                                                                     const Engine::Vector3& position) {
    FloatingTextController* self = floatingTextController.get();
    if (!self) return nullptr;
    auto it = self->floatingTextLink.find(styleHash);
    if (it == self->floatingTextLink.end()) return nullptr;
    Pool* pool = self->floatingTextCases[static_cast<std::size_t>(it->second)].FloatingTextPool();
    Engine::GameObject* go = pool ? pool->GetPooledObject(false) : nullptr;
    if (!go) return nullptr;
    // The order matters: Activate computes the end of the drift from the position set here, and
    // the object is switched on before its text starts.
    go->transform().SetPosition(position);
    go->SetActive(true);
    auto* behaviour = go->GetComponent<FloatingTextBaseBehaviour>();
    if (!behaviour) {
        Engine::Debug::LogError("[Floating Text]: {} has no floating text component", go->name());
        // Switched off again so that a wrong template does not leave a stray object showing.
        go->SetActive(false);
        return nullptr;
    }
    behaviour->Activate(text);
    return behaviour;
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(std::string_view styleName, const std::string& text,
                                                                     const Engine::Vector3& position) {
    return SpawnFloatingText(GetHash(styleName), text, position);
}

}  // namespace Orvane::Kelporia
