#pragma once
#include "resources/items/ResourceBehavior.h"

namespace Orvane::Kelporia {

class ResourcePileChaoticBehavior;

// A box item that carries its own small pile of sushi. When the box goes back to its pool the
// sushi go back to theirs, one frame later.
class ShushiBoxResourceBehavior : public ResourceBehavior {
public:
    const char* TypeName() const override { return "ShushiBoxResourceBehavior"; }

    Engine::Handle<ResourcePileChaoticBehavior> storage;  // the pile inside the box

    // Flies the sushi into the box's pile.
    void AddSushi(ResourceBehavior* resource);

    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<ShushiBoxResourceBehavior>& t);
};

}  // namespace Orvane::Kelporia
