#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// A slot of a hull: where its part sits and where the camera looks before the part is chosen.
class ShipPartUpgradePoint final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ShipPartUpgradePoint"; }

    Engine::Handle<Engine::Transform> partPosition;
    Engine::Handle<Engine::Transform> cameraTargetPosition;

    Engine::Transform* PartPosition() const { return partPosition.get(); }
    Engine::Transform* CameraTargetPosition() const { return cameraTargetPosition.get(); }

    static void Reflect(Engine::TypeBuilder<ShipPartUpgradePoint>& t) {
        t.Field("partPosition", &ShipPartUpgradePoint::partPosition)
            .Field("cameraTargetPosition", &ShipPartUpgradePoint::cameraTargetPosition);
    }
};

}  // namespace Orvane::Kelporia
