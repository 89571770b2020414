/*
 * Runs a dock that ships fish through up to two containers, each with its own upgrade, drop-off
 * zone, park position and money stack. Init looks up the upgrades and subscribes to them; the
 * containers then either stand in place at once through SimpleInit or are brought in by crane some
 * time after SimpleOpen. The second one waits for an experience unlock, and
 * isSecondContainerAvailable keeps workers from being sent to its zone until then. A bought
 * upgrade replaces the container with the model of the current stage and carries its fish count
 * over.
 */
#include "port/containers/ContainersPierBehavior.h"

#include <exception>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "framework/tween/Tween.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/containers/ContainerBehavior.h"
#include "port/level/LevelController.h"
#include "port/level/SeaportBehavior.h"
#include "port/upgrades/ContainerUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "port/level/PierTutorial.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/UpgradesFloatingText.h"
#include "resources/items/ResourceData.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

namespace {
// Handed to the upgrade text together with the transform of the container's zone; the second
// container's text sits 2 units further along -z.
const Engine::Vector3 kFirstTextOffset{0, 10, 0};
const Engine::Vector3 kSecondTextOffset{0, 10, -2};
}  // namespace

void ContainersPierBehavior::Reflect(Engine::TypeBuilder<ContainersPierBehavior>& t) {
    t.Base<PierBehavior>()
        .Field("firstContainerUpgradePoint", &ContainersPierBehavior::firstContainerUpgradePoint)
        .Field("firstContainerExtractorBehavior", &ContainersPierBehavior::firstContainerExtractorBehavior)
        .Field("firstContainerSpawnPosition", &ContainersPierBehavior::firstContainerSpawnPosition)
        .Field("firstContainerParkPositon", &ContainersPierBehavior::firstContainerParkPositon)
        .Field("seconContainerUpgradePoint", &ContainersPierBehavior::seconContainerUpgradePoint)
        .Field("secondContainerExtractorBehavior", &ContainersPierBehavior::secondContainerExtractorBehavior)
        .Field("seconContainerSpawnPosition", &ContainersPierBehavior::seconContainerSpawnPosition)
        .Field("seconContainerParkPositon", &ContainersPierBehavior::seconContainerParkPositon)
        .Field("secondContainerLockedByXPIndicator", &ContainersPierBehavior::secondContainerLockedByXPIndicator)
        .Field("secondMoneyStack", &ContainersPierBehavior::secondMoneyStack);
}

// A marker that is not set gives the world origin, so a container without one is parked there.
Engine::Vector3 ContainersPierBehavior::PositionOf(const Engine::Handle<Engine::Transform>& marker) {
    const Engine::Transform* t = marker.get();
    return t ? t->position() : Engine::Vector3(0.0f);
}

void ContainersPierBehavior::SetZoneActive(EntityStorageExtractorBehavior* zone, bool active) {
    if (zone) zone->gameObject().SetActive(active);
}

// ---- set-up ----

void ContainersPierBehavior::InitMoneyData() {
    // The base call comes first, and the second stack is then given the same moneyStackData. Its
    // hash is built from the object name, level, dock number and the index 2.
    PierBehavior::InitMoneyData();
    MoneyStackBehaviour* stack = secondMoneyStack.get();
    if (!stack) {
        Engine::Debug::LogError("[Level]: '{}' has no second money stack", gameObject().name());
        return;
    }
    stack->Init(moneyStackData);
    stack->Init(MoneyStackBehaviour::GetMoneyStackHash(gameObject().name(), LevelController::LevelNumber(), dockNumber, 2));
}

// Needs the upgrade pointers the connections were made on, so it has to run before Init clears or
// replaces them.
void ContainersPierBehavior::Unsubscribe() {
    if (firstContainerUpgrade) firstContainerUpgrade->OnUpgraded.Remove(firstUpgraded);
    if (secondContainerUpgrade) secondContainerUpgrade->OnUpgraded.Remove(secondUpgraded);
    firstUpgraded = {};
    secondUpgraded = {};
}

// May run again on the same pier: the old handlers are removed first, so one upgrade does not
// rebuild a container twice.
void ContainersPierBehavior::Init(const PierData* data, bool isOpened) {
    Unsubscribe();
    firstContainerUpgrade = secondContainerUpgrade = nullptr;
    const int level = LevelController::LevelNumber();
    try {
        // A throw from any of the three lookups turns both containers off, even if the first type
        // was already found. The upgrade pointers then stay null, and SpawnContainer logs an error
        // and returns null.
        firstContainerUpgradeType = SeaportBehavior::GetUpgradeByName("PierContainer", level, dockNumber, 1);
        secondContainerUpgradeType = SeaportBehavior::GetUpgradeByName("PierContainer", level, dockNumber, 2);
        secondContainerLockedByXPItem = SeaportBehavior::GetLockedByXPValueByName("Container", level, dockNumber, 2);
    } catch (const std::exception& e) {
        // Only the first dock of the first level has containers; the dock works without them.
        Engine::Debug::LogError("[Containers Pier]: '{}' has no containers: {}", gameObject().name(), e.what());
        firstContainerUpgradeType = secondContainerUpgradeType = UpgradeType::None;
    }
    if (firstContainerUpgradeType != UpgradeType::None) {
        firstContainerUpgrade = UpgradesController::GetUpgrade<ContainerUpgrade>(firstContainerUpgradeType);
        secondContainerUpgrade = UpgradesController::GetUpgrade<ContainerUpgrade>(secondContainerUpgradeType);
    }
    if (firstContainerUpgrade)
        firstUpgraded = firstContainerUpgrade->OnUpgraded.Add(this, &ContainersPierBehavior::OnFirstContainerUpgraded);
    if (secondContainerUpgrade)
        secondUpgraded = secondContainerUpgrade->OnUpgraded.Add(this, &ContainersPierBehavior::OnSecondContainerUpgraded);
    if (firstContainerUpgrade)
        if (UpgradePurchaseZoneBehavior* zone = firstContainerUpgradePoint.get()) zone->Initialise(firstContainerUpgradeType);
    if (secondContainerUpgrade)
        if (UpgradePurchaseZoneBehavior* zone = seconContainerUpgradePoint.get()) zone->Initialise(secondContainerUpgradeType);
    // Runs last, so whatever the base set-up calls back into this class finds the upgrades already
    // resolved.
    PierBehavior::Init(data, isOpened);
}

// The path for a pier that is already open: the containers stand at their park positions without a
// crane arrival. An unavailable pier gets none until it is opened.
void ContainersPierBehavior::SimpleInit(bool isAvailable) {
    PierBehavior::SimpleInit(isAvailable);
    if (!isAvailable) return;
    SpawnFirstContainer();
    SpawnSecondContainer();
}

void ContainersPierBehavior::InitClosed(bool tutor) {
    PierBehavior::InitClosed(tutor);
    SetZoneActive(firstContainerExtractorBehavior.get(), false);
    SetZoneActive(secondContainerExtractorBehavior.get(), false);
}

// The handle is checked when the delay ends, because the pier may have been destroyed in the
// meantime.
void ContainersPierBehavior::SimpleOpen() {
    PierBehavior::SimpleOpen();
    Engine::Handle<ContainersPierBehavior> self(this);
    Tween::DelayedCall(CONTAINERS_ARRIVAL_DELAY, [self] {
        if (ContainersPierBehavior* pier = self.get()) pier->ArriveContainers();
    });
}

// SpawnSecondContainer decides isSecondContainerAvailable, so the flag is read only after it. The
// zones are switched on again here because InitClosed turned them off.
void ContainersPierBehavior::ArriveContainers() {
    SpawnFirstContainer();
    SpawnSecondContainer();
    if (ContainerBehavior* c = firstContainer.get()) c->Arrive();
    if (isSecondContainerAvailable)
        if (ContainerBehavior* c = secondContainer.get()) c->Arrive();
    SetZoneActive(firstContainerExtractorBehavior.get(), true);
    if (isSecondContainerAvailable) SetZoneActive(secondContainerExtractorBehavior.get(), true);
    ActivateTutorial();
}

// Returns null when the upgrade, its stage, the prefab or the ContainerBehavior component is
// missing, so callers check the handle before using it. The new container becomes a child of the
// pier.
ContainerBehavior* ContainersPierBehavior::SpawnContainer(ContainerUpgrade* upgrade, EntityStorageExtractorBehavior* zone,
                                                          const Engine::Vector3& parkPosition, MoneyStackBehaviour* stack) {
    ContainerStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage || !stage->containerPrefab) {
        Engine::Debug::LogError("[Containers Pier]: '{}' has no container model for {}", gameObject().name(),
                                upgrade ? UpgradeTypeName(upgrade->upgradeType) : std::string("a missing upgrade"));
        return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(stage->containerPrefab, &transform());
    if (!object) return nullptr;
    ContainerBehavior* container = object->GetComponent<ContainerBehavior>();
    if (!container) {
        Engine::Debug::LogError("[Containers Pier]: container model '{}' has no ContainerBehavior",
                                stage->containerPrefab.name());
        // Without the component nothing could control or clear the model, so the instance is
        // removed instead of being left on the dock.
        object->world().Destroy(object);
        return nullptr;
    }
    // The zone is set before Initialize, while the park position and money stack follow it, so
    // Initialize can count on the first but not on the other two.
    container->SetExtractor(zone);
    container->Initialize(this, upgrade, false);
    object->transform().SetPosition(parkPosition);
    container->moneyStack = stack;
    return container;
}

// Overwrites the handle without destroying the container it held. A caller that replaces one has
// to keep the old pointer and destroy it itself, as OnContainerUpgraded does.
void ContainersPierBehavior::SpawnFirstContainer() {
    firstContainer = SpawnContainer(firstContainerUpgrade, firstContainerExtractorBehavior.get(),
                                    FirstContainerParkPosition(), moneyStack.get());
}

// While the item is locked, this shows the experience badge, passes it this pier and switches the
// zone off. The secondContainer handle is left untouched in that case.
void ContainersPierBehavior::SpawnSecondContainer() {
    LockedByXPIndicator* badge = secondContainerLockedByXPIndicator.get();
    if (ExperienceController::IsItemUnlocked(secondContainerLockedByXPItem)) {
        isSecondContainerAvailable = true;
        if (badge) badge->gameObject().SetActive(false);
        secondContainer = SpawnContainer(secondContainerUpgrade, secondContainerExtractorBehavior.get(),
                                         SecondContainerPartPosition(), secondMoneyStack.get());
        return;
    }
    isSecondContainerAvailable = false;
    if (badge) {
        badge->Show();
        badge->Init(this, secondContainerLockedByXPItem);
    }
    SetZoneActive(secondContainerExtractorBehavior.get(), false);
}

// Does for the second container alone what ArriveContainers does for both, since the pier may have
// been open for a long time when the unlock comes.
void ContainersPierBehavior::OnObjectUnlocked(LockedByXPItem /*item*/) {
    secondContainer = SpawnContainer(secondContainerUpgrade, secondContainerExtractorBehavior.get(),
                                     SecondContainerPartPosition(), secondMoneyStack.get());
    // Hidden before the arrival starts, so it is not seen standing at its park position before the
    // crane brings it.
    if (ContainerBehavior* c = secondContainer.get()) c->Disable();
    isSecondContainerAvailable = true;
    if (LockedByXPIndicator* badge = secondContainerLockedByXPIndicator.get()) badge->gameObject().SetActive(false);
    SetZoneActive(secondContainerExtractorBehavior.get(), true);
    if (ContainerBehavior* c = secondContainer.get()) c->Arrive();
}

// ---- deliveries ----

EntityStorageExtractorBehavior* ContainersPierBehavior::GetBestTargetExtractor(WorkerBehavior* /*worker*/) {
    EntityStorageExtractorBehavior* first = firstContainerExtractorBehavior.get();
    EntityStorageExtractorBehavior* second = secondContainerExtractorBehavior.get();
    // An unavailable second zone is ruled out here, so the result is null when the first zone is
    // missing as well.
    if (!isSecondContainerAvailable || !second) return first;
    if (!first) return second;
    const bool preferFirst = Engine::Random::Range(0, 2) == 1;
    EntityStorageExtractorBehavior* preferred = preferFirst ? first : second;
    EntityStorageExtractorBehavior* other = preferFirst ? second : first;
    return preferred->IsFull() ? other : preferred;
}

// One zone with room is enough. The second counts only once its container is available, whatever
// the zone itself reports.
bool ContainersPierBehavior::HasAvailableExtractor(WorkerBehavior* /*worker*/) {
    const EntityStorageExtractorBehavior* first = firstContainerExtractorBehavior.get();
    const EntityStorageExtractorBehavior* second = secondContainerExtractorBehavior.get();
    if (isSecondContainerAvailable && second && second->IsAvailableAndNotFull()) return true;
    return first && first->IsAvailableAndNotFull();
}

// Compares the base result with the first container's point by straight-line distance to the
// player. On a tie the base result wins, and if only one of the two exists it is returned without
// measuring.
UpgradePurchaseZoneBehavior* ContainersPierBehavior::GetClosestUpgradePoint() const {
    UpgradePurchaseZoneBehavior* closest = PierBehavior::GetClosestUpgradePoint();
    UpgradePurchaseZoneBehavior* container = firstContainerUpgradePoint.get();
    if (!container) return closest;
    if (!closest) return container;
    const Engine::Vector3 player = PlayerBehavior::Position();
    const float toContainer = Engine::Math::Distance(player, container->transform().position());
    const float toClosest = Engine::Math::Distance(player, closest->transform().position());
    return toContainer < toClosest ? container : closest;
}

// The next stage counts only if it is not premium and costs more than the base result: 200 from
// the base and a next stage at 350 give 350, but a premium one at 350 leaves 200. A negative base
// result with no such stage becomes 0.
int ContainersPierBehavior::GetTheMostExpenciveUpgradePrice() const {
    int price = PierBehavior::GetTheMostExpenciveUpgradePrice();
    if (firstContainerUpgrade)
        if (const ContainerStage* next = firstContainerUpgrade->GetNextStage(); next && !next->isPremium && next->price > price)
            price = next->price;
    return price < 0 ? 0 : price;
}

// ---- fish, tutorial, upgrades ----

void ContainersPierBehavior::OnResourceUpdate(const ResourceData* basicResource) {
    // The base update runs before prevResourceType is read. The containers use that type to find
    // the stored items that have to become the new fish.
    PierBehavior::OnResourceUpdate(basicResource);
    if (ContainerBehavior* c = firstContainer.get()) c->UpdateResource(prevResourceType);
    if (ContainerBehavior* c = secondContainer.get()) c->UpdateResource(prevResourceType);
}

void ContainersPierBehavior::ActivateTutorial() {
    // A pier that is not active starts no tutorial, even if one is registered.
    if (!IsActive()) return;
    // Only a registered first-dock tutorial is fetched, so a level without it logs nothing.
    for (ITutorial* tutorial : TutorialController::RegisteredTutorials())
        if (tutorial && tutorial->GetTutorialID() == TutorialID::FirstDock) {
            StartPierTutorial(*this, TutorialID::FirstDock);
            return;
        }
}

void ContainersPierBehavior::OnFirstContainerUpgraded() { OnContainerUpgraded(false); }

void ContainersPierBehavior::OnSecondContainerUpgraded() { OnContainerUpgraded(true); }

// Swaps the container in a fixed order: remember the old one and its count, clear it, spawn the
// new one, destroy the old one, then refill. A container holding 12 fish is replaced by one filled
// with 12 of the current base type.
void ContainersPierBehavior::OnContainerUpgraded(bool second) {
    ContainerUpgrade* upgrade = second ? secondContainerUpgrade : firstContainerUpgrade;
    // Fetched before spawning, because the spawn overwrites the handle and the old container could
    // no longer be reached through it.
    ContainerBehavior* old = (second ? secondContainer : firstContainer).get();
    // A closed pier has no containers yet: the opening builds them of the current stage.
    if (old || IsActive()) {
        // Read before Clear, which empties the container.
        const int count = old ? old->Count() : 0;
        if (old) old->Clear();
        if (second)
            SpawnSecondContainer();
        else
            SpawnFirstContainer();
        if (old) old->gameObject().world().Destroy(&old->gameObject());
        // The handle can be null after a failed spawn, or still point to the old container when
        // the second one is locked and SpawnSecondContainer left it alone. Neither may be shown or
        // filled.
        if (ContainerBehavior* now = (second ? secondContainer : firstContainer).get(); now && now != old) {
            now->Spawn();
            if (const auto& settings = UpgradesFloatingText::Settings(); settings && now->Extractor())
                UpgradesFloatingText::SpawnText(settings->containerUpgradeMessage, settings->containerUpgradeSprite,
                                                settings->containerUpgradeColor, &now->Extractor()->transform(),
                                                second ? kSecondTextOffset : kFirstTextOffset);
            // Uses the pier's current base fish, so the refill carries over the number of items
            // rather than the items themselves.
            if (count > 0) now->FillStorage(BaseResourceType(), count);
        }
    }
    // Sent even if no container was rebuilt, since the upgrade itself has been bought on a closed
    // pier too.
    if (upgrade) AnalyticsController::OnContainerUpgraded(upgrade->upgradeType, upgrade->UpgradeLevel());
}

// ---- clearing ----

void ContainersPierBehavior::Clear() {
    // Each container is cleared before it is destroyed, which stops its deliveries, and its handle
    // is then reset. The upgrade subscriptions stay until the next Init or OnDestroy, so an
    // upgrade bought in between finds no old container and rebuilds only if the pier is active.
    PierBehavior::Clear();
    for (auto* handle : {&firstContainer, &secondContainer}) {
        if (ContainerBehavior* c = handle->get()) {
            c->Clear();
            c->gameObject().world().Destroy(&c->gameObject());
        }
        handle->reset();
    }
}

void ContainersPierBehavior::OnDestroy() {
    // The upgrades' events hold handlers bound to this object, so they have to be removed before
    // it goes; a later upgrade would otherwise call into a destroyed pier.
    Unsubscribe();
    PierBehavior::OnDestroy();
}

}  // namespace Orvane::Kelporia
