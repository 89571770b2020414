#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {

// One chest of the chest room: closed until a key opens it, then showing either the main prize
// or the coins it held.
class ChestUIBehaviour final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ChestUIBehaviour"; }
    static void Reflect(Engine::TypeBuilder<ChestUIBehaviour>& t);

    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::GameObject> chestImageObject;
    Engine::Handle<Engine::GameObject> itemRewardPanel;
    Engine::Handle<Engine::Image> itemRewardImage;
    Engine::Handle<Engine::GameObject> coinsRewardPanel;
    Engine::Handle<Engine::Text> coinsRewardText;

    // A press hands the chest to the room.
    void Awake() override;
    void OnDestroy() override;

    // Closed again: pressable, the chest shown, both rewards hidden.
    void Reset();
    void ShowMainPrize(std::shared_ptr<Engine::Sprite> prize);
    void ShowCoins(int amount);

    bool IsOpened() const { return opened; }

private:
    void OnClick();
    void Open();

    bool opened = false;
};

}  // namespace Orvane
