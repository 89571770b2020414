#include "progression/map/MapComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/map/GridRow.h"
#include "progression/map/LevelCellBehavior.h"
#include "progression/map/UILevelSelector.h"
#include "progression/map/VerticalGridScrollView.h"

namespace Orvane::Kelporia {

void RegisterMapComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VerticalGridScrollView>("VerticalGridScrollView")
        .Register<GridRow>("GridRow")
        .Register<LevelCellBehavior>("LevelCellBehavior")
        .Register<UILevelSelector>("UILevelSelector");
}

}  // namespace Orvane::Kelporia
