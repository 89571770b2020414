/*
 * Walks a loaded worker to an extractor and runs until the storage is empty. OnStart picks the
 * first target; each OnUpdate then checks for an end, sets the storage lock by the distance left,
 * and changes target if the current one no longer serves.
 */
#include "characters/workers/GoCarAction.h"

#include "characters/workers/WorkerBehavior.h"
#include "engine/core/GameObject.h"
#include "port/level/GameplayLayerBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

void GoCarAction::OnStart() {
    WorkerAction::OnStart();
    extractor = HasWorker() ? worker->TargetExtractor() : nullptr;
    isFirstFrame = true;
    // Without a target now, the first update looks for one.
    if (extractor) WalkToExtractor();
}

void GoCarAction::WalkToExtractor() {
    if (EntityStorageExtractorBehavior* target = extractor.get()) WalkTo(target->GetRandomPosition());
    isFirstFrame = true;
}

Engine::TaskStatus GoCarAction::OnUpdate() {
    GameplayLayerBehavior* layer = Layer();
    // A missing layer leaves storage null too, so one test covers both.
    EntityStorageBehavior* storage = layer ? worker->Storage() : nullptr;
    if (!storage) return Engine::TaskStatus::Failure;
    if (storage->IsEmpty()) {
        storage->ResetStorageCapacity();
        return Engine::TaskStatus::Success;
    }
    if (!layer->HasAvailableExtractor(worker)) return Engine::TaskStatus::Failure;

    const float remaining = RemainingDistance();
    const float unlockDistance = worker->StorageUnlockDistance();
    // With an unlock distance of 3, a path of 2 unlocks the stack and one of 4 locks it again, as
    // after a switch to a farther target. At exactly 3 the lock stays as it is.
    if (storage->IsLocked() && remaining < unlockDistance) storage->UnlockStorage();
    if (!storage->IsLocked() && remaining > unlockDistance) storage->LockStorage();

    EntityStorageExtractorBehavior* target = extractor.get();
    // The first update after OnStart skips the arrival test, so a short remaining distance does
    // not count as a missed zone then.
    const bool retarget = !target || target->IsFull() ||
                          (remaining < ARRIVAL_DISTANCE && !target->IsPointInside(WorkerPosition()) && !isFirstFrame) ||
                          !target->gameObject().activeInHierarchy();
    if (retarget) {
        EntityStorageExtractorBehavior* next = worker->TargetExtractor();
        // Getting the same target back starts no new walk.
        if (next != target) {
            extractor = next;
            WalkToExtractor();
        }
    }
    isFirstFrame = false;
    return Engine::TaskStatus::Running;
}

}  // namespace Orvane::Kelporia
