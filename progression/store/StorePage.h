#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/GridLayoutGroup.h"
#include "progression/store/StoreItemUI.h"

namespace Orvane::Kelporia {

class StoreProduct;

// One swipeable page of the store: a grid of cells from the pool "StoreItem".
class StorePage : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "StorePage"; }

    Engine::Handle<Engine::GridLayoutGroup> gridLayourGroup;

    const std::vector<Engine::Handle<StoreItemUI>>& StoreItemsList() const { return storeItemsList; }

    // A cell per product in order; the grid places them and is switched off 0.1 s later.
    void Init(const std::vector<StoreProduct*>& products);
    // Every cell shows again whether its skin is selected and unlocked.
    void UpdatePage();

    static void Reflect(Engine::TypeBuilder<StorePage>& t) { t.Field("gridLayourGroup", &StorePage::gridLayourGroup); }

private:
    std::vector<Engine::Handle<StoreItemUI>> storeItemsList;
};

}  // namespace Orvane::Kelporia
