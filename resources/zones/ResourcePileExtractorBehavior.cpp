/*
 * Hands items from the source pile to a carrier, one a pass, in a coroutine that ends by itself
 * once the carrier is full or gone. An empty pile or an unavailable zone only leaves it polling.
 */
#include "resources/zones/ResourcePileExtractorBehavior.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

ResourceType ResourcePileExtractorBehavior::StorageResourceType() const {
    const AbstractStorage* s = sourceStorage.get();
    return s ? s->requiredResource : ResourceType::None;
}

bool ResourcePileExtractorBehavior::IsRequiredResourceCheckPassed(const EntityStorageBehavior& storage) const {
    const AbstractStorage* s = sourceStorage.get();
    // Without a pile no kind can clash, so the check passes, yet the transfer loop then has
    // nothing to hand out.
    if (!s) return true;
    return storage.requiredResource == ResourceType::None || storage.requiredResource == s->requiredResource;
}

Engine::Routine ResourcePileExtractorBehavior::TransferRoutine(Engine::Handle<EntityStorageBehavior> storage) {
    int depth = 0;
    for (;;) {
        // Looked up again after every wait, since the carrier may have been destroyed meanwhile.
        EntityStorageBehavior* carrier = storage.get();
        if (!carrier || carrier->IsFull()) co_return;
        bool moved = false;
        AbstractStorage* source = sourceStorage.get();
        if (IsAvailable() && source && !source->IsEmpty()) {
            if (ResourceBehavior* item = source->WithdrawFromTop()) {
                if (carrier->IsVisible() || item->IsVisible()) {
                    carrier->Store(item);
                } else {
                    carrier->StoreInstant(item);
                }
                InvokeOnExtracted(item);
                moved = true;
            }
        }
        co_await Engine::WaitForSeconds(waitList[static_cast<std::size_t>(depth)]);
        // Successive moves take the index from 0 up to 8, where it stays; one idle pass puts it
        // back to 0.
        depth = NextDepth(depth, moved);
    }
}

void ResourcePileExtractorBehavior::Reflect(Engine::TypeBuilder<ResourcePileExtractorBehavior>& t) {
    t.Base<ResourceExtractorBehavior>();
}

}  // namespace Orvane::Kelporia
