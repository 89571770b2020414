#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"
#include "resources/items/ResourceType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// An item: a pooled object naming its kind. Deactivating it gives it back to its pool.
class ResourceBehavior : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ResourceBehavior"; }

    ResourceType type = ResourceType::None;
    Engine::Handle<Engine::Renderer> renderer;  // the visible mesh
    bool isStored = false;
    bool canJump = true;

    ResourceType Type() const { return type; }
    // Seen by a camera at the last visibility pass; an item without a renderer is never seen.
    bool IsVisible() const;
    float NextTimeJump() const { return nextTimeJump_; }  // game seconds
    void SetNextTimeJump(float time) { nextTimeJump_ = time; }

    // The item landed in a storage that wants a reaction: it may jump again a little later.
    virtual void OnStored();
    // A jump or flex for the pile's jumpers; true when the item is done for now.
    virtual bool TryJump();
    virtual bool TryFlex();

    // Ends the item's flights. Subclasses that override it call it.
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ResourceBehavior>& t);

private:
    float nextTimeJump_ = 0;
};

}  // namespace Orvane::Kelporia
