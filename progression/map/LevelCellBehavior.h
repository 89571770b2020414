#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/map/GridItem.h"

namespace Orvane::Kelporia {

// A cell of the level selector: the level's number, a lock while it is closed and a mark on
// the current level. Pressing it closes the selector and then the game page.
class LevelCellBehavior final : public Engine::Behaviour, public GridItem {
public:
    static constexpr float GAME_PAGE_HIDE_DELAY = 0.4f;  // seconds after the selector closes

    const char* TypeName() const override { return "LevelCellBehavior"; }
    static void Reflect(Engine::TypeBuilder<LevelCellBehavior>& t);

    void Awake() override;

    // Shown one-based; the id stays zero-based.
    void SetLevelNumber(int value);
    int LevelNumber() const { return levelId; }
    void SetIsSelected(bool value);
    // A closed level shows its lock; an open one its number and a live button.
    void SetIsOpened(bool value);
    void OnClick();

    void InitGridItem(int /*id*/) override {}
    Engine::RectTransform* GetRectTransform() override { return rectTransform.get(); }

    Engine::Handle<Engine::Text> levelNumber;
    Engine::Handle<Engine::GameObject> currentLevelIndicator;
    Engine::Handle<Engine::Image> lockImage;
    Engine::Handle<Engine::Button> button;

private:
    Engine::Handle<Engine::RectTransform> rectTransform;
    int levelId = 0;
};

}  // namespace Orvane::Kelporia
