#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class Button;
class CanvasScaler;
class GameObject;
class Image;
class Sprite;
class Text;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {

class ChestUIBehaviour;
class TweenCase;

// The chest room: three keys open three of nine chests, each holding coins or, once, the main
// prize; a set of extra keys can be had once per opening. The room hands out nothing itself:
// the game reads the coins and the prize and pays them out.
class ChestRoomController final : public Engine::Behaviour {
public:
    static constexpr int CHESTS_AMOUNT = 9;
    static constexpr int KEYS_AMOUNT = 3;
    static constexpr float CLOSE_BUTTON_DELAY = 2.0f;  // seconds after the last key before the close button shows
    static constexpr float AUTO_CLOSE_DELAY = 2.5f;    // seconds after the last extra key before the room closes
    // Stored preference: 1 once the main prize was won, so the first-launch guarantee is spent.
    static constexpr const char* PREFS_LAUNCHED = "chestRoomLaunched";

    const char* TypeName() const override { return "ChestRoomController"; }
    static void Reflect(Engine::TypeBuilder<ChestRoomController>& t);

    float mainPrizeChance = 0.1f;          // chance of the main prize per chest once launched before, 0 to 1
    std::vector<int> coinsRewardsList;     // the coin prizes a chest may hold
    int extraKeysAmount = 1;               // keys the extra-keys button gives
    bool firstLaunchMainPrizeWinGuarantee = true;  // the first opening's last key wins the main prize
    float keyScaleTime = 1.0f;             // seconds of each half of the key's pulse
    Engine::Vector3 maxKeyScale{1.25f};    // the key's scale at the top of its pulse

    Engine::Handle<Engine::GameObject> canvasObject;  // the room's canvas, hidden while closed
    Engine::Handle<Engine::Image> mainPrizeImage;
    Engine::Handle<Engine::Text> coinsText;
    std::vector<Engine::Handle<ChestUIBehaviour>> chests;
    Engine::Handle<Engine::Image> leftKey;
    Engine::Handle<Engine::Image> middleKey;
    Engine::Handle<Engine::Image> rightKey;
    std::shared_ptr<Engine::Sprite> keySprite;
    std::shared_ptr<Engine::Sprite> usedKeySprite;
    Engine::Handle<Engine::Button> extraKeysButton;
    Engine::Handle<Engine::GameObject> closeButtonObject;

    void Awake() override;
    void OnDestroy() override;

    static ChestRoomController* Instance() { return instance.get(); }

    // Nine coin prizes of 25 * r + 1, r drawn from 1 to 15.
    void InitCoinsReward();
    static void OpenChestRoom(int currentCoinsAmount, std::shared_ptr<Engine::Sprite> mainPrizeSprite);
    static void OpenChestRoomDev();
    static void OnChestClick(ChestUIBehaviour& chest);
    static void GetExtraKeys();
    static void AddExtraKeys(int amount);
    static void CloseChestRoom();

    // The buttons of the room.
    void GetExtraKeysButton() { GetExtraKeys(); }
    void CloseChestRoomButton() { CloseChestRoom(); }

    static int KeysLeft() { return keysLeft; }
    static int CoinsAmount() { return coinsAmount; }
    static bool ExtraKeysUsed() { return extraKeysUsed; }
    static bool IsTopPrizeOwned() { return isTopPrizeOwned; }
    static bool WasLaunched() { return wasLaunched; }
    static bool IsOpened();
    // The key the next chest uses: the right one with three keys left, the middle with two, the
    // left otherwise.
    Engine::Image* ActiveKey() const;

private:
    void StartKeyAnimation();
    void StopKeyAnimation();
    void PulseKey(Engine::Handle<Engine::Image> key, bool growing);
    void SetKeySprites(int keys);
    void SetCoinsText();

    std::shared_ptr<Engine::Sprite> mainPrizeSprite_;

    static inline Engine::Handle<ChestRoomController> instance;
    static inline int keysLeft = 0;
    static inline int coinsAmount = 0;
    static inline bool extraKeysUsed = false;
    static inline bool isTopPrizeOwned = false;
    static inline bool wasLaunched = false;
    static inline std::shared_ptr<TweenCase> keyAnimation;
    static inline std::shared_ptr<TweenCase> delayedClose;
    static inline Engine::Handle<Engine::CanvasScaler> canvasScaler;
};

}  // namespace Orvane
