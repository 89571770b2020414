/*
 * Plays the pop that takes an item to a new slot: it shrinks, switches place around the middle and
 * grows back. Scale adds a case, Update advances every case each frame on the main thread and
 * drops the finished ones. Items are reached through their slot each time, so an item swapped in
 * the slot takes over the pop.
 */
#include "resources/flight/ResourcePileScaleBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Ease.h"

namespace Orvane::Kelporia {

using Engine::Vector3;

// Without data the duration is 0, and the next Update finishes the pop at once. A slot already
// popping gets a second case.
void ResourcePileScaleBehavior::Scale(const SlotRef& slot) {
    if (!slot) return;
    scaleCases.push_back({slot, data ? data->scaleDuration : 0.0f, 0.0f, false});
}

bool ResourcePileScaleBehavior::Has(const Slot* slot) const {
    return std::any_of(scaleCases.begin(), scaleCases.end(), [slot](const ItemScaleCase& c) { return c.slot.get() == slot; });
}

// Ends only the first case for the slot and leaves the item's scale and place as they are.
void ResourcePileScaleBehavior::Remove(const Slot* slot) {
    auto it = std::find_if(scaleCases.begin(), scaleCases.end(), [slot](const ItemScaleCase& c) { return c.slot.get() == slot; });
    if (it != scaleCases.end()) scaleCases.erase(it);
}

void ResourcePileScaleBehavior::Clear() {
    for (ItemScaleCase& c : scaleCases) {
        if (ResourceBehavior* item = c.slot->item.get()) {
            Engine::Transform& t = item->transform();
            t.SetParent(PoolManager::ObjectsContainerTransform(), true);
            t.SetLocalScale(Vector3(1.0f));
        }
    }
    scaleCases.clear();
}

namespace {

void MoveIntoSlot(ResourceBehavior& item, StorageBehavior::Slot& slot) {
    Engine::Transform& t = item.transform();
    t.SetLocalPosition(slot.adjustedLocalPos);
    t.SetLocalRotation(slot.adjustedLocalRotation);
    slot.isStill = false;
}

}  // namespace

void ResourcePileScaleBehavior::Update() {
    if (scaleCases.empty()) return;
    const float dt = Engine::Time::deltaTime();
    const Ease::Type ease = data ? data->scaleEasing : Ease::Type::Linear;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < scaleCases.size(); ++i) {
        ItemScaleCase& c = scaleCases[i];
        ResourceBehavior* item = c.slot->item.get();
        // An emptied slot ends its pop.
        if (!item) continue;
        c.time += dt;
        // The duration is tested first, so a zero never reaches the division.
        if (!(c.duration > 0) || c.time / c.duration >= 1) {
            // A pop shorter than one frame still ends with the item in its new slot.
            if (!c.isMoved) MoveIntoSlot(*item, *c.slot);
            item->transform().SetLocalScale(Vector3(1.0f));
            continue;
        }
        const float e = Ease::Interpolate(c.time / c.duration, ease);
        // The move waits until the eased value has passed the middle, where the scale is near zero
        // and the jump hardly shows.
        if (!c.isMoved && e > 0.5f) {
            MoveIntoSlot(*item, *c.slot);
            c.isMoved = true;
        }
        // Eased values of 0, 0.25, 0.5, 0.75 and 1 give scales of 1, 0.5, 0, 0.5 and 1.
        item->transform().SetLocalScale(Vector3(1.0f) * (std::abs(e - 0.5f) * 2));
        if (kept != i) scaleCases[kept] = std::move(c);
        ++kept;
    }
    scaleCases.erase(scaleCases.begin() + static_cast<std::ptrdiff_t>(kept), scaleCases.end());
}

void ResourcePileScaleBehavior::Reflect(Engine::TypeBuilder<ResourcePileScaleBehavior>&) {}

}  // namespace Orvane::Kelporia
