#pragma once
#include "engine/core/Behaviour.h"

namespace Orvane::Kelporia {

class StoreProduct;

// Shows one product in the store's preview.
class ProductVisualizer : public Engine::Behaviour {
public:
    virtual void Visualize(StoreProduct& product) = 0;
};

}  // namespace Orvane::Kelporia
