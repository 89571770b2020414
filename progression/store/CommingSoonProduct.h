#pragma once
#include "progression/store/StoreProduct.h"

namespace Orvane::Kelporia {

// A placeholder entry of the catalogue: never unlocked, never drawn.
class CommingSoonProduct : public StoreProduct {
public:
    CommingSoonProduct() { behaviourType = BehaviourType::Dummy; }

    static void Reflect(Engine::TypeBuilder<CommingSoonProduct>& t);
};

}  // namespace Orvane::Kelporia
