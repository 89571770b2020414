/*
 * Spreads items over a grid of slots grouped in layers and keeps currentLayerId, the slot lists
 * and the save record in step. A store goes through StoreLayer to Layer::Store, moves
 * currentLayerId up when the layer fills, then raises the events. A withdrawal starts at the
 * highest layer with items, frees a slot through Layer::TakeAt and moves currentLayerId down when
 * that layer runs empty. Both rely on full layers below and empty ones above. BuildGrid has to run
 * before anything can be stored.
 */
#include "resources/piles/ResourcePileBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/flight/ResourcePileScaleBehavior.h"
#include "resources/items/ResourceManager.h"

namespace Orvane::Kelporia {

using Engine::Vector3;

// Layers

StorageBehavior::SlotRef ResourcePileBehavior::Layer::Store(ResourceBehavior* item, bool instant) {
    // Needs at least one empty slot and does not check for it; StoreLayer, or the hole Withdraw
    // has just made, provides it.
    const std::size_t index =
        isOrderly ? 0 : static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(emptySlots.size())));
    SlotRef slot = emptySlots[index];
    slot->item = item;
    Engine::Transform& t = item->transform();
    // Without instant the item keeps its current pose, and the flight or pop started by the caller
    // brings it to the slot.
    if (instant) {
        t.SetLocalPosition(slot->adjustedLocalPos);
        t.SetLocalRotation(slot->adjustedLocalRotation);
    }
    t.SetLocalScale(Vector3(1.0f));
    emptySlots.erase(emptySlots.begin() + static_cast<std::ptrdiff_t>(index));
    fullSlots.insert(fullSlots.begin(), slot);
    return slot;
}

// The freed slot goes to the back of emptySlots, so an orderly layer reuses it after the slots
// already waiting there. If the item's object is gone the slot is freed all the same and the item
// returned is null.
std::pair<ResourceBehavior*, StorageBehavior::SlotRef> ResourcePileBehavior::Layer::TakeAt(std::size_t index, bool detach) {
    SlotRef slot = fullSlots[index];
    storage->CancelAnimations(*slot);
    ResourceBehavior* item = slot->item.get();
    if (item && detach) DetachToRoot(*item);
    slot->item.reset();
    fullSlots.erase(fullSlots.begin() + static_cast<std::ptrdiff_t>(index));
    emptySlots.push_back(slot);
    return {item, slot};
}

std::pair<ResourceBehavior*, StorageBehavior::SlotRef> ResourcePileBehavior::Layer::Take(bool detach) {
    if (fullSlots.empty()) return {nullptr, nullptr};
    // The last index is the oldest: after stores into A, B and C the list reads C, B, A, and an
    // orderly take frees A.
    const std::size_t index =
        isOrderly ? fullSlots.size() - 1 : static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(fullSlots.size())));
    return TakeAt(index, detach);
}

std::pair<ResourceBehavior*, StorageBehavior::SlotRef> ResourcePileBehavior::Layer::TakeKind(ResourceType type) {
    for (std::size_t i = 0; i < fullSlots.size(); ++i) {
        const ResourceBehavior* item = fullSlots[i]->item.get();
        if (item && item->Type() == type) return TakeAt(i, true);
    }
    return {nullptr, nullptr};
}

// Building

void ResourcePileBehavior::Awake() {
    StorageBehavior::Awake();
    layers.clear();
    currentLayerId = 0;
    built_ = false;
    if (!Tween::instance()) {
        // Without the tween host (tools, bare tests) there is nothing to wait two frames with.
        BuildGrid();
        return;
    }
    // The callback holds a handle instead of this, so a pile destroyed within the two frames is
    // skipped.
    Engine::Handle<ResourcePileBehavior> self(this);
    Tween::NextFrame([self] {
        if (ResourcePileBehavior* pile = self.get()) pile->BuildGrid();
    }, 2);
}

void ResourcePileBehavior::BuildGrid() {
    layers.clear();
    currentLayerId = 0;
    // Set before the checks: a refused layout still counts as built, with no layers, so IsFull and
    // IsEmpty are both true and stores and withdrawals are turned down.
    built_ = true;
    if (!data) {
        Engine::Debug::LogError("Pile '{}' has no layout data: it can hold nothing", gameObject().name());
        return;
    }
    const Vector3 d = data->Dimensions();
    const Vector3 r = data->resourceDimensions;
    // Whole cells along one axis, as a double so that a huge count can be compared with the limit
    // before a cast to int. The negated tests also catch NaN, and an infinite quotient counts as
    // 0.
    auto cells = [](float size, float cell) -> double {
        if (!(cell > 0) || !(size > 0)) return 0;
        const double n = std::floor(size / cell);
        return std::isfinite(n) ? n : 0;
    };
    const double fx = cells(d.x, r.x), fy = cells(d.y, r.y), fz = cells(d.z, r.z);
    if (fx < 1 || fy < 1 || fz < 1) {
        Engine::Debug::LogError("Pile '{}': a box of ({}, {}, {}) holds no cell of ({}, {}, {}); it can hold nothing",
                                gameObject().name(), d.x, d.y, d.z, r.x, r.y, r.z);
        return;
    }
    // Each count is at least 1 here, so a product within the limit keeps each factor within it
    // too, and the casts below fit an int.
    if (fx * fy * fz > kMaxSlots) {
        Engine::Debug::LogError("Pile '{}': its layout makes {} cells, more than {}; it can hold nothing",
                                gameObject().name(), fx * fy * fz, kMaxSlots);
        return;
    }
    const int nx = static_cast<int>(fx), ny = static_cast<int>(fy), nz = static_cast<int>(fz);
    // Cells are stretched to use up the box: a width of 10 with items of 3 gives 3 cells of about
    // 3.33, centred at -3.33, 0 and 3.33. Heights are not centred; the first layer sits half a
    // cell above the pile's origin.
    const float cx = d.x / static_cast<float>(nx), cy = d.y / static_cast<float>(ny), cz = d.z / static_cast<float>(nz);
    layers.reserve(static_cast<std::size_t>(ny));
    for (int i = 0; i < ny; ++i) {
        Layer layer;
        layer.storage = this;
        layer.isOrderly = data->isOrderly;
        for (int j = 0; j < nz; ++j) {
            for (int k = 0; k < nx; ++k) {
                auto slot = std::make_shared<Slot>();
                slot->gridPos = {k, i, j};
                slot->initialLocalPos = slot->adjustedLocalPos =
                    Vector3(cx / 2 - d.x / 2 + cx * static_cast<float>(k), cy / 2 + cy * static_cast<float>(i),
                            cz / 2 - d.z / 2 + cz * static_cast<float>(j));
                slot->initialLocalRotation = slot->adjustedLocalRotation =
                    Engine::Math::Euler(0, data->randomSlotRotationY.RandomBetween(), 0);
                layer.emptySlots.push_back(std::move(slot));
            }
        }
        layers.push_back(std::move(layer));
    }
}

// The contract

bool ResourcePileBehavior::IsFull() const { return currentLayerId >= static_cast<int>(layers.size()); }

// currentLayerId leaves 0 only once layer 0 is full, and withdrawals bring it back before that
// layer runs empty, so no other layer needs a look.
bool ResourcePileBehavior::IsEmpty() const { return layers.empty() || (currentLayerId == 0 && layers[0].IsEmpty()); }

int ResourcePileBehavior::Capacity() const {
    int n = 0;
    for (const Layer& l : layers) n += l.Capacity();
    return n;
}

int ResourcePileBehavior::Count() const {
    int n = 0;
    for (const Layer& l : layers) n += l.Count();
    return n;
}

// After a withdrawal empties a layer, currentLayerId rests on the full one below it, so it may
// have to move up here. One step is enough, as the layer above is then empty. Null means there is
// no room or no grid.
ResourcePileBehavior::Layer* ResourcePileBehavior::StoreLayer() {
    const int n = static_cast<int>(layers.size());
    if (currentLayerId >= n) return nullptr;
    if (layers[static_cast<std::size_t>(currentLayerId)].IsFull()) ++currentLayerId;
    return currentLayerId < n ? &layers[static_cast<std::size_t>(currentLayerId)] : nullptr;
}

void ResourcePileBehavior::RaiseStored(ResourceType type) {
    if (IsFull()) InvokeOnFilled();
    InvokeOnItemStored(type);
    InvokeOnCountChanged();
}

bool ResourcePileBehavior::StoreOne(ResourceBehavior* item, bool instant) {
    if (IsFull()) return false;
    if (!item) {
        Engine::Debug::LogError("Trying to store null ref resource");
        return false;
    }
    Layer* layer = StoreLayer();
    if (!layer) return false;
    // Parented before Layer::Store writes the local pose, which is relative to the pile.
    if (instant) item->transform().SetParent(&transform(), false);
    SlotRef slot = layer->Store(item, instant);
    // True marks an item not yet at rest in its slot; AdjustMovementPosition does not move such
    // items.
    slot->isStill = !instant;
    // A flying item is not parented here: the flight does that when it lands.
    if (!instant) FlyInto(slot);
    if (save) save->AddResource(item->Type());
    // Has to precede RaiseStored: filling the last layer brings currentLayerId to the layer count,
    // and only then does IsFull let the filled event go out.
    if (layer->IsFull()) ++currentLayerId;
    RaiseStored(item->Type());
    return true;
}

bool ResourcePileBehavior::Store(ResourceBehavior* item) { return StoreOne(item, false); }

bool ResourcePileBehavior::StoreInstant(ResourceBehavior* item) { return StoreOne(item, true); }

// The stored event is raised per item, the filled and count events at most once, after the batch.
// The result is false when the last item exactly fills the pile, although everything was stored.
bool ResourcePileBehavior::StoreInstant(const std::vector<ResourceBehavior*>& items) {
    if (IsFull()) return false;
    for (ResourceBehavior* item : items) {
        if (!item) {
            Engine::Debug::LogError("Trying to store null ref resource");
            continue;
        }
        Layer* layer = StoreLayer();
        if (!layer) break;
        item->transform().SetParent(&transform(), false);
        layer->Store(item, true)->isStill = false;
        if (save) save->AddResource(item->Type());
        if (layer->IsFull()) ++currentLayerId;
        InvokeOnItemStored(item->Type());
        if (IsFull()) break;  // the rest stay with the caller
    }
    if (IsFull()) InvokeOnFilled();
    InvokeOnCountChanged();
    return !IsFull();
}

// currentLayerId can be the layer count or an empty layer just above the last full one. With three
// layers of 4 and 8 items it is 2, layer 2 is empty, and the result is 1. Without layers the
// result would be -1, so Withdraw returns before asking.
int ResourcePileBehavior::TopLayer() const {
    int t = std::min(currentLayerId, static_cast<int>(layers.size()) - 1);
    if (t > 0 && layers[static_cast<std::size_t>(t)].IsEmpty()) --t;
    return t;
}

ResourceBehavior* ResourcePileBehavior::Withdraw(ResourceType type) {
    if (layers.empty()) return nullptr;
    const int t = TopLayer();
    int h = t;
    ResourceBehavior* item = nullptr;
    for (; h >= 0; --h) {
        item = layers[static_cast<std::size_t>(h)].TakeKind(type).first;
        if (item) break;
    }
    if (!item) return nullptr;
    // Also brings a full pile's id down from the layer count. Example with three layers of 4 and 9
    // items: taking one from layer 0 gives h = 0 and t = 2, the lone item of layer 2 pops into the
    // hole, and the id ends at 1, a full layer that the next store steps past.
    currentLayerId = t;
    Layer& top = layers[static_cast<std::size_t>(t)];
    if (h < t) {
        // The hole below is refilled from the top layer with a pop.
        ResourceBehavior* moved = top.Take(false).first;
        if (moved) {
            // One still flying in was taken off its flight: it pops from where it is.
            if (moved->transform().parent() != &transform()) moved->transform().SetParent(&transform(), true);
            SlotRef to = layers[static_cast<std::size_t>(h)].Store(moved, false);
            to->isStill = true;
            if (ResourcePileScaleBehavior* pop = scaleBehavior.get()) pop->Scale(to);
        }
    }
    if (top.IsEmpty() && t > 0) currentLayerId = t - 1;
    if (save) save->RemoveResource(type);
    if (IsEmpty()) InvokeOnEmptied();
    InvokeOnItemWithdrawn(type);
    InvokeOnCountChanged();
    return item;
}

// If the top slot's object is gone, the slot is still freed: the result is null, the save is left
// alone and the event carries None.
ResourceBehavior* ResourcePileBehavior::WithdrawFromTop() {
    if (IsEmpty()) return nullptr;
    if (IsFull()) currentLayerId = static_cast<int>(layers.size()) - 1;
    Layer* layer = &layers[static_cast<std::size_t>(currentLayerId)];
    if (layer->IsEmpty() && currentLayerId > 0) layer = &layers[static_cast<std::size_t>(--currentLayerId)];
    ResourceBehavior* item = layer->Take(true).first;
    // Steps down as soon as the layer runs empty, so that IsEmpty below sees id 0 once the last
    // item has left.
    if (layer->IsEmpty() && currentLayerId > 0) --currentLayerId;
    const ResourceType type = item ? item->Type() : ResourceType::None;
    if (item && save) save->RemoveResource(type);
    if (IsEmpty()) InvokeOnEmptied();
    InvokeOnItemWithdrawn(type);
    InvokeOnCountChanged();
    return item;
}

// Stops early when the pool gives nothing. The closing count event comes on top of the one raised
// by each store, and goes out even if the pile was full at the start.
void ResourcePileBehavior::Fill(ResourceType resource) {
    while (!IsFull()) {
        ResourceBehavior* item = ResourceManager::GetResource(resource);
        if (!item || !StoreInstant(item)) break;
        Engine::Fault::Guard("filling", this, [item] { item->OnStored(); });
    }
    InvokeOnCountChanged();
}

// Flights and pops are cleared first, while the slots still hold their items. The save record is
// not changed here.
void ResourcePileBehavior::Clear() {
    if (ResourcePileFlightBehavior* f = flightBehavior.get()) f->Clear(this);
    if (ResourcePileScaleBehavior* pop = scaleBehavior.get()) pop->Clear();
    for (Layer& layer : layers) {
        // With fullSlots C, B, A and D still empty, the inserts leave emptySlots as C, B, A, D.
        for (std::size_t i = 0; i < layer.fullSlots.size(); ++i) {
            const SlotRef& slot = layer.fullSlots[i];
            CancelAnimations(*slot);
            if (ResourceBehavior* item = slot->item.get()) {
                DetachToRoot(*item);
                item->gameObject().SetActive(false);
            }
            slot->item.reset();
            // Same position as among the full slots: an orderly layer refills its newest places first.
            layer.emptySlots.insert(layer.emptySlots.begin() + static_cast<std::ptrdiff_t>(i), slot);
        }
        layer.fullSlots.clear();
    }
    currentLayerId = 0;
}

void ResourcePileBehavior::SwapResources(ResourceType newResource, ResourceType prevResource) {
    for (Layer& layer : layers)
        for (const SlotRef& slot : layer.fullSlots)
            if (const ResourceBehavior* item = slot->item.get(); item && item->Type() == prevResource)
                SwapSlotItem(*slot, newResource);
}

int ResourcePileBehavior::CountType(ResourceType type) const {
    int n = 0;
    // The min keeps a full pile's id in range. Without layers the bound is -1 and the loop does
    // not run.
    const int last = std::min(currentLayerId, static_cast<int>(layers.size()) - 1);
    for (int i = 0; i <= last; ++i)
        for (const SlotRef& slot : layers[static_cast<std::size_t>(i)].fullSlots)
            if (const ResourceBehavior* item = slot->item.get(); item && item->Type() == type) ++n;
    return n;
}

// The offset grows with height: for a shift of 1, a slot at y = 2 moves by 1 and one at y = 1 by
// 0.5. It is taken from initialLocalPos, so repeated calls do not add up.
void ResourcePileBehavior::AdjustMovementPosition(const Vector3& shift) {
    const int last = std::min(currentLayerId, static_cast<int>(layers.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        for (const SlotRef& slot : layers[static_cast<std::size_t>(i)].fullSlots) {
            slot->adjustedLocalPos = slot->initialLocalPos + shift * (0.5f * slot->initialLocalPos.y);
            if (ResourceBehavior* item = slot->item.get(); item && !slot->isStill)
                item->transform().SetLocalPosition(slot->adjustedLocalPos);
        }
    }
}

std::vector<ResourceType> ResourcePileBehavior::GetSnapShot() const {
    std::vector<ResourceType> kinds;
    for (const Layer& layer : layers)
        for (const SlotRef& slot : layer.fullSlots)
            if (const ResourceBehavior* item = slot->item.get()) kinds.push_back(item->Type());
    return kinds;
}

void ResourcePileBehavior::StoreAll(const std::vector<ResourceType>& kinds) {
    for (ResourceType kind : kinds) {
        if (IsFull()) return;
        StoreInstant(ResourceManager::GetResource(kind));
    }
}

// The grid has to exist already: before BuildGrid the pile counts as full and StoreAll returns at
// once.
void ResourcePileBehavior::InitSave(int hash) {
    saveHash = hash;
    auto record = SaveController::GetSaveObject<ResourcePileSave>(hash);
    if (!record) return;
    record->Init();
    StoreAll(record->storedResourcesList);
    // Assigned after the replay, so that StoreOne does not add the restored items to the record
    // again.
    save = record;
}

void ResourcePileBehavior::Reflect(Engine::TypeBuilder<ResourcePileBehavior>& t) { t.Base<StorageBehavior>(); }

}  // namespace Orvane::Kelporia
