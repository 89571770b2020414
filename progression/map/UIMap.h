#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/Pool.h"
#include "framework/ui/UIPage.h"
#include "progression/map/MapDataDummy.h"
#include "progression/map/MapTileSettings.h"

namespace Orvane::Kelporia {

// The map page: a tall picture of level tiles and the paths between them, laid out once from
// its data when the page system starts.
class UIMap final : public UIPage {
public:
    static constexpr int TILES_POOL_SIZE = 3;

    const char* TypeName() const override { return "UIMap"; }
    static void Reflect(Engine::TypeBuilder<UIMap>& t);

    // Hides every path until its tile is placed.
    void Awake() override;
    // Makes the tiles' pool and places a tile for every data entry at its setting's position.
    void Init() override;
    void Show() override {}
    void Hide() override { DisableCanvas(); }
    void CloseMap();

    Pool* LevelTilesPool() const { return levelTilesPool.get(); }

    std::vector<MapDataDummy> mapDataDummy;
    std::vector<MapTileSettings> mapTilesSettings;  // one per data entry, same order
    Engine::Handle<Engine::RectTransform> levelsHolder;
    ObjectTemplate levelTilePrefab;  // root carries a UIMapLevelTile
    Engine::Handle<Engine::Button> closeButton;  // calls CloseMap

private:
    std::shared_ptr<Pool> levelTilesPool;
};

}  // namespace Orvane::Kelporia
