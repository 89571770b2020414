/*
 * Builds the map page by pairing data entries with tile settings by index. Awake hides the path
 * lines and hooks up the close button; Init then takes one pooled tile per pair, fills it from the
 * data, positions it and reveals its lines. The holder is sized last, from the final pair placed.
 */
#include "progression/map/UIMap.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIController.h"
#include "progression/map/UIMapLevelTile.h"

namespace Orvane::Kelporia {

void UIMap::Reflect(Engine::TypeBuilder<UIMap>& t) {
    t.Field("mapDataDummy", &UIMap::mapDataDummy)
        .Field("mapTilesSettings", &UIMap::mapTilesSettings)
        .Field("levelsHolder", &UIMap::levelsHolder)
        .Field("levelTilePrefab", &UIMap::levelTilePrefab)
        .Field("closeButton", &UIMap::closeButton);
}

void UIMap::Awake() {
    if (Engine::Button* b = closeButton.get()) b->onClick.Add(this, &UIMap::CloseMap);
    for (MapTileSettings& setting : mapTilesSettings)
        if (Engine::GameObject* lines = setting.linesObject.get()) lines->SetActive(false);
}

void UIMap::Init() {
    // The pool is made here rather than on creation: registering it would set up the scene's
    // pool manager before the composition root does.
    if (!levelTilesPool && levelTilePrefab)
        levelTilesPool =
            PoolManager::AddPool(PoolSettings(levelTilePrefab.name(), levelTilePrefab, TILES_POOL_SIZE, true));
    // Reached when there is no template or the pool could not be made; nothing has been placed
    // yet.
    if (!levelTilesPool) {
        Engine::Debug::LogError("[Map]: the level tile template is missing; the map stays empty");
        return;
    }
    if (mapTilesSettings.size() < mapDataDummy.size())
        Engine::Debug::LogError("[Map]: {} map entries but {} tile settings; the entries without a setting are left out",
                                mapDataDummy.size(), mapTilesSettings.size());
    // Both lists are indexed with i, so the shorter one sets the limit: 5 entries and 3 settings
    // give 3 tiles, and the holder takes its height from setting 2.
    const std::size_t count = std::min(mapDataDummy.size(), mapTilesSettings.size());
    for (std::size_t i = 0; i < count; ++i) {
        Engine::GameObject* tileObject = levelTilesPool->GetPooledObject(true);
        if (!tileObject) return;
        if (Engine::RectTransform* holder = levelsHolder.get()) tileObject->transform().SetParent(&holder->transform(), false);
        if (UIMapLevelTile* tile = tileObject->GetComponent<UIMapLevelTile>())
            tile->Init(mapDataDummy[i]);
        else
            Engine::Debug::LogError("[Map]: tile \"{}\" has no UIMapLevelTile", tileObject->name());
        // Set after parenting, because an anchored position is relative to the parent.
        Engine::RectTransform::Of(*tileObject).SetAnchoredPosition(mapTilesSettings[i].position);
        // Settings beyond count are not reached, so their lines stay hidden.
        if (Engine::GameObject* lines = mapTilesSettings[i].linesObject.get()) lines->SetActive(true);
    }
    // Without this return, count - 1 would wrap around, as the type is unsigned.
    if (count == 0) return;
    // Keeps the width and replaces only the height.
    if (Engine::RectTransform* holder = levelsHolder.get())
        holder->SetSizeDelta({holder->sizeDelta().x, mapTilesSettings[count - 1].levelsHolderSize});
}

void UIMap::CloseMap() { UIController::HidePage<UIMap>(); }

}  // namespace Orvane::Kelporia
