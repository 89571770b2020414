/*
 * Binds the private members of the colliders to field names and lists the concrete collider
 * classes in a ComponentRegistry. Each Reflect is a static member of its class, which is what lets
 * it take pointers to private members.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

// The data fields of the colliders, here so that physics alone links without the data module.
void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger_).Field("center", &Collider::center_);
}

// Base<Collider>() brings in isTrigger and center, so a derived class lists just what it adds.
void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) { t.Base<Collider>().Field("size", &BoxCollider::size_); }

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    // This binds the member, not SetRadius with its clamp at 0; worldShape takes the absolute
    // value.
    t.Base<Collider>().Field("radius", &SphereCollider::radius_);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider")
        .Register<SphereCollider>("SphereCollider")
        .Register<CapsuleCollider>("CapsuleCollider");
}

}  // namespace Engine
