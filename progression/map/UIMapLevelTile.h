#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/map/MapDataDummy.h"

namespace Orvane::Kelporia {

// One level on the map: its icon, name and share done, locked or open. Its buttons are
// placeholders that only log.
class UIMapLevelTile final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "UIMapLevelTile"; }
    static void Reflect(Engine::TypeBuilder<UIMapLevelTile>& t);

    void Awake() override;

    void Init(const MapDataDummy& mapData);
    void GetRewardButton();
    void EnterButton();

    // The share done as the tile writes it: 0.5 gives "50%".
    static std::string PercentageText(float completePercentage);

    Engine::Handle<Engine::Image> levelIcon;
    Engine::Handle<Engine::Text> levelNameText;
    Engine::Handle<Engine::Button> enterButton;
    Engine::Handle<Engine::Button> rewardButton;  // optional: calls GetRewardButton
    Engine::Handle<Engine::Image> completeFillImage;
    Engine::Handle<Engine::Text> completePercentageText;
    Engine::Handle<Engine::GameObject> lockedPart;
    Engine::Handle<Engine::GameObject> unlockedPart;
};

}  // namespace Orvane::Kelporia
