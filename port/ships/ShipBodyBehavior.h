#pragma once
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "port/ships/ShipPartBehavior.h"
#include "port/ships/ShipPartUpgradePoint.h"
#include "port/ships/ShipPileComplex.h"

namespace Orvane::Kelporia {

class ShipAnimationHandler;
class ShipBehavior;
class WorkerBehavior;

// The hull, the first part of a ship: its model, its bridge animator, its cargo, the slots of
// the further parts and the trigger volume that tells who is aboard.
class ShipBodyBehavior final : public ShipPartBehavior {
public:
    const char* TypeName() const override { return "ShipBodyBehavior"; }

    static constexpr const char* DROP_BRIDGE = "Drop Bridge";      // trigger
    static constexpr const char* RAISE_BRIDGE = "Raise Bridge";    // trigger
    static constexpr const char* DEFAULT_BRIDGE = "Hidden Bridge";  // state of a raised, hidden bridge
    static constexpr int DROP_BRIDGE_HASH = Engine::Animator::StringToHash("Drop Bridge");
    static constexpr int RAISE_BRIDGE_HASH = Engine::Animator::StringToHash("Raise Bridge");
    static constexpr int DEFAULT_BRIDGE_HASH = Engine::Animator::StringToHash("Hidden Bridge");

    Engine::Handle<Engine::GameObject> graphicsObject;
    Engine::Handle<Engine::Animator> shipAnimator;
    Engine::Handle<Engine::GameObject> bridge;
    Engine::Handle<Engine::ParticleSystem> bridgeParticle;
    Engine::Handle<Engine::ParticleSystem> spawnParticle;
    std::vector<Engine::Handle<Engine::Collider>> navMeshColliders;  // the deck's walkable surfaces
    Engine::Handle<Engine::BoxCollider> waitingZone;
    std::vector<Engine::Handle<ShipPartUpgradePoint>> upgradePoints;  // slot i holds part i
    Engine::Handle<ShipPileComplex> pileComplex;
    std::vector<Engine::Handle<Engine::Transform>> treasureSpawns;
    Engine::Vector3 previewOffset{0.0f};
    int dockPartAmount = 0;
    bool isDummy = false;  // a hull that must not work: the ship is disabled right after set-up

    ShipBehavior* Ship() const { return ship.get(); }
    void SetShip(ShipBehavior* value);
    const std::vector<Engine::Handle<ShipPartBehavior>>& Parts() const { return parts; }
    ShipPartBehavior* TempPart() const { return tempPart.get(); }
    // Objects now inside the hull's trigger volume, in order of entry (duplicates allowed).
    const std::vector<Engine::Handle<Engine::GameObject>>& InsideList() const { return insideList; }

    // The hull's cargo plus every installed part's.
    int GetFishCount() const;
    // The hull's fishing time minus the installed parts'.
    float GetFishingTime() const;
    // Destroys a preview, places the part at the next slot and lists it.
    void InstallPart(ShipPartBehavior* part, bool animate);
    // Parents the part to the hull at the slot after the installed parts.
    void PlacePart(ShipPartBehavior* part, bool animate);
    // Shows a part at the next slot without listing it; the previous preview is destroyed.
    void TryPart(const ShipPartData& data, ShipPartBehavior* part);
    Engine::Vector3 GetCameraTarget() const;
    void SetNavMeshState(bool state);
    Engine::Transform* GetTreasureSpawnTranform() const;
    void DropBridge();
    // Both triggers cleared and the hidden bridge played from its start.
    void BridgeReset();
    void DepartPier();
    void ReturnToPier();
    void PlayUpgradeParticle();
    void PlayBridgeParticle();
    bool IsWarkerInside(WorkerBehavior* worker) const;
    // Takes the worker's object off the list; true when it was listed.
    bool RemoveWorker(WorkerBehavior* worker);
    void ResetWorkers() { insideList.clear(); }
    // The model's pop-in, then the callback.
    void PlayBounceAnimation(std::function<void()> callback);

    // Animation events of the bridge clips.
    void BridgeDropped();
    void BridgeRaised() {}

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<ShipBodyBehavior>& t);

private:
    friend class ShipBehavior;
    bool IsOwnCollider(const Engine::Collider& other) const;
    Engine::Handle<ShipBehavior> ship;
    std::vector<Engine::Handle<ShipPartBehavior>> parts;  // installed, hull not included
    Engine::Handle<ShipPartBehavior> tempPart;
    Engine::Handle<ShipAnimationHandler> shipAnimationHandler;
    std::vector<Engine::Handle<Engine::GameObject>> insideList;
};

}  // namespace Orvane::Kelporia
