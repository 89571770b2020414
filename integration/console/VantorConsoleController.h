#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TemplateRef.h"
#include "resources/items/ResourceType.h"

namespace Engine {
class CanvasGroup;
class Material;
class VirtualCamera;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane::Kelporia {

class BaseUpgrade;
class CreativesPointerController;
class ResourcePileData;

// The developer console of the game scene: keyboard cheats read every frame, operations for
// tools and tests, and the two switches that game code reads.
class VantorConsoleController final : public Engine::Behaviour {
public:
    // Rewarded offers may be placed in the world (treasure chests, money cans, coffee points).
    static inline bool enableRV = true;
    // The interface is shown; the key I switches it.
    static inline bool isUIActive = true;

    static bool EnableRV() { return enableRV; }
    static void SetEnableRV(bool value) { enableRV = value; }
    static bool IsUIActive() { return isUIActive; }

    static constexpr int ITEMS_PER_CHEAT = 5;
    static constexpr int PIERS_COUNT = 3;

    // The upgrades of one pier the keys work on.
    enum class UpgradeKind { Boat, Worker, Container, Converter, Waiter, Market, Sushi };

    const char* TypeName() const override { return "VantorConsoleController"; }
    static void Reflect(Engine::TypeBuilder<VantorConsoleController>& t);

    std::shared_ptr<ResourcePileData> defaultPileData;
    std::shared_ptr<ResourcePileData> bigPileData;
    std::shared_ptr<Engine::Material> waterMaterial;
    std::shared_ptr<Engine::Material> waterStreamMaterial;
    std::shared_ptr<Engine::Material> dockMaterial;
    std::shared_ptr<Engine::Material> playerMaterial;
    std::vector<Engine::TemplateRef> playerSkins;  // the models N steps through
    // Upgrade assets per pier; the registry's copy of the same type is the one changed.
    std::shared_ptr<BaseUpgrade> boat1Upgrade, container1Upgrade, worker1Upgrade, converter1Upgrade, market1Upgrade,
        waiter1Upgrade, sushi1Upgrade;
    std::shared_ptr<BaseUpgrade> boat2Upgrade, container2Upgrade, worker2Upgrade, converter2Upgrade, market2Upgrade,
        waiter2Upgrade, sushi2Upgrade;
    std::shared_ptr<BaseUpgrade> boat3Upgrade, container3Upgrade, worker3Upgrade, converter3Upgrade, market3Upgrade,
        waiter3Upgrade, sushi3Upgrade;
    bool bannerEnabled = true;
    bool interstitialEnabled = true;
    float playerSize = 1.0f;    ///< uniform scale of the player's model, > 0
    float playerSpeed = 16.0f;  ///< metres per second

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Operations of the tools.
    // One stage up / back to stage 0; nothing for a pier outside 1 to 3 or a missing reference.
    void UpgradeStage(UpgradeKind kind, int pier);
    void ResetUpgrade(UpgradeKind kind, int pier);
    void UpgradeBoat1() { UpgradeStage(UpgradeKind::Boat, 1); }
    void UpgradeBoat2() { UpgradeStage(UpgradeKind::Boat, 2); }
    void UpgradeBoat3() { UpgradeStage(UpgradeKind::Boat, 3); }
    void UpgradeContainer1() { UpgradeStage(UpgradeKind::Container, 1); }
    void UpgradeContainer2() { UpgradeStage(UpgradeKind::Container, 2); }
    void UpgradeContainer3() { UpgradeStage(UpgradeKind::Container, 3); }
    void UpgradeWorker1() { UpgradeStage(UpgradeKind::Worker, 1); }
    void UpgradeWorker2() { UpgradeStage(UpgradeKind::Worker, 2); }
    void UpgradeWorker3() { UpgradeStage(UpgradeKind::Worker, 3); }
    void UpgradeConverter1() { UpgradeStage(UpgradeKind::Converter, 1); }
    void UpgradeConverter2() { UpgradeStage(UpgradeKind::Converter, 2); }
    void UpgradeConverter3() { UpgradeStage(UpgradeKind::Converter, 3); }
    void UpgradeMarket1() { UpgradeStage(UpgradeKind::Market, 1); }
    void UpgradeMarket2() { UpgradeStage(UpgradeKind::Market, 2); }
    void UpgradeMarket3() { UpgradeStage(UpgradeKind::Market, 3); }
    void UpgradeWaiter1() { UpgradeStage(UpgradeKind::Waiter, 1); }
    void UpgradeWaiter2() { UpgradeStage(UpgradeKind::Waiter, 2); }
    void UpgradeWaiter3() { UpgradeStage(UpgradeKind::Waiter, 3); }
    void UpgradeSushi1() { UpgradeStage(UpgradeKind::Sushi, 1); }
    void UpgradeSushi2() { UpgradeStage(UpgradeKind::Sushi, 2); }
    void UpgradeSushi3() { UpgradeStage(UpgradeKind::Sushi, 3); }
    void ResetBoat1() { ResetUpgrade(UpgradeKind::Boat, 1); }
    void ResetBoat2() { ResetUpgrade(UpgradeKind::Boat, 2); }
    void ResetBoat3() { ResetUpgrade(UpgradeKind::Boat, 3); }
    void ResetContainer1() { ResetUpgrade(UpgradeKind::Container, 1); }
    void ResetContainer2() { ResetUpgrade(UpgradeKind::Container, 2); }
    void ResetContainer3() { ResetUpgrade(UpgradeKind::Container, 3); }
    void ResetWorker1() { ResetUpgrade(UpgradeKind::Worker, 1); }
    void ResetWorker2() { ResetUpgrade(UpgradeKind::Worker, 2); }
    void ResetWorker3() { ResetUpgrade(UpgradeKind::Worker, 3); }
    void ResetConverter1() { ResetUpgrade(UpgradeKind::Converter, 1); }
    void ResetConverter2() { ResetUpgrade(UpgradeKind::Converter, 2); }
    void ResetConverter3() { ResetUpgrade(UpgradeKind::Converter, 3); }
    void ResetMarket1() { ResetUpgrade(UpgradeKind::Market, 1); }
    void ResetMarket2() { ResetUpgrade(UpgradeKind::Market, 2); }
    void ResetMarket3() { ResetUpgrade(UpgradeKind::Market, 3); }
    void ResetWaiter1() { ResetUpgrade(UpgradeKind::Waiter, 1); }
    void ResetWaiter2() { ResetUpgrade(UpgradeKind::Waiter, 2); }
    void ResetWaiter3() { ResetUpgrade(UpgradeKind::Waiter, 3); }
    void ResetSushi1() { ResetUpgrade(UpgradeKind::Sushi, 1); }
    void ResetSushi2() { ResetUpgrade(UpgradeKind::Sushi, 2); }
    void ResetSushi3() { ResetUpgrade(UpgradeKind::Sushi, 3); }

    void Add5Fishes() { AddItems(ResourceType::Fish_1); }
    void Add5Fishes2() { AddItems(ResourceType::Fish_2); }
    void Add5Fishes3() { AddItems(ResourceType::Fish_3); }
    void Add5Cans() { AddItems(ResourceType::Fish_1_Dead); }
    void Add5Cans2() { AddItems(ResourceType::Fish_2_Dead); }
    void Add5Cans3() { AddItems(ResourceType::Fish_3_Dead); }
    void Add5Sushi() { AddItems(ResourceType::Sushi_1); }
    void Add5Sushi2() { AddItems(ResourceType::Sushi_2); }
    void Add5Sushi3() { AddItems(ResourceType::Sushi_3); }
    void Add1000Money();
    void Add100000Money();
    void ResetMoney();
    void ResetItems();
    // The next of `playerSkins` (the first again after the last) on the player.
    void SwitchSkin();
    int CurrentPlayerSkin() const { return currentPlayerSkin; }
    void LevelUp();
    void SetPlayerSize();
    void SetPlayerSpeed();
    void EnableDefaultPile();
    void EnableBigPile();
    void UnlockStoreProducts();
    void LockStoreProducts();
    void ShowUI();
    void HideUI();
    void ShowJoystickUI();
    void HideJoystickUI();
    // The creatives pointer of the scene, if there is one.
    void ShowPointer();
    void HidePointer();
    void SpawnMoneyCanRV();
    // A free hoverboard offer at the hoverboard point nearest the player, now.
    void SpawnHoverboardRV();
    void RotateUIToCamera();
    void SwapMarketStyle();

    // The horizontal angle from b to a: atan2(a.x - b.x, a.z - b.z).
    static float GetAngleDeg(const Engine::Vector3& a, const Engine::Vector3& b);
    static float GetAngleRad(const Engine::Vector3& a, const Engine::Vector3& b);

    // Properties of the tools.
    int CurrentPier() const { return currentPier; }
    void SetCurrentPier(int pier) { currentPier = pier; }
    bool BannerEnabled() const { return bannerEnabled; }
    void SetBannerEnabled(bool value);
    bool InterstitialEnabled() const { return interstitialEnabled; }
    void SetInterstitialEnabled(bool value) { interstitialEnabled = value; }
    static bool ForceRVReward();
    static void SetForceRVReward(bool value);
    static bool RVObjectsEnabled();
    static void SetRVObjectsEnabled(bool value);
    Engine::Color PlayerColor() const;
    void SetPlayerColor(const Engine::Color& c);
    Engine::Color PlayerShadowColor() const;
    void SetPlayerShadowColor(const Engine::Color& c);
    Engine::Color WaterColor() const;
    void SetWaterColor(const Engine::Color& c);
    Engine::Color WaterHorizontColor() const;
    void SetWaterHorizontColor(const Engine::Color& c);
    Engine::Color WaterStreamColor() const;
    void SetWaterStreamColor(const Engine::Color& c);
    Engine::Color DockColor() const;
    void SetDockColor(const Engine::Color& c);
    // The main virtual camera's field of view in degrees (60 while there is none).
    float CameraFOV() const;
    void SetCameraFOV(float fov);
    // The main virtual camera's offset from its follow target (zero while there is none).
    Engine::Vector3 FollowOffset() const;
    void SetFollowOffset(const Engine::Vector3& offset);
    // The main virtual camera's follow damping (seconds per world axis) and the offset of the
    // point it aims at from its target (zero while there is none).
    Engine::Vector3 CameraDamping() const;
    void SetCameraDamping(const Engine::Vector3& damping);
    Engine::Vector3 AimOffset() const;
    void SetAimOffset(const Engine::Vector3& offset);
    // The player's developer hoverboard: whether one is ridden; mounting or dismounting to match.
    static bool PlayerHoverboard();
    static void SetPlayerHoverboard(bool value);

    // What the ready conditions of the advertising manager ask.
    bool ExtraInterstitialReadyConditions() const { return interstitialEnabled; }
    bool ExtraBannerReadyConditions() const { return bannerEnabled; }

    bool IsControlHeld() const { return control; }
    Engine::CanvasGroup* MainInterfaceGroup() const { return mainInterfaceGroup.get(); }
    Engine::CanvasGroup* JoystickGroup() const { return joystickGroup.get(); }

private:
    void ReadKeys();
    void UpgradeKeys();
    void AddItems(ResourceType type);
    void ApplyPileData(const std::shared_ptr<ResourcePileData>& data, const char* field);
    // The pier's item of a family (fish, dead fish, sushi), or None outside piers 1 to 3.
    ResourceType PierItem(ResourceType first) const;
    std::shared_ptr<BaseUpgrade> UpgradeRef(UpgradeKind kind, int pier) const;
    // The registry's upgrade of the reference's type (the one with its save record).
    BaseUpgrade* RegisteredUpgrade(UpgradeKind kind, int pier) const;
    void ToggleUI();
    Engine::VirtualCamera* MainVirtualCamera() const;

    Engine::Handle<Engine::CanvasGroup> mainInterfaceGroup;
    Engine::Handle<Engine::CanvasGroup> joystickGroup;
    Engine::Handle<Engine::VirtualCamera> mainVirtualCamera;
    Engine::Handle<CreativesPointerController> creativesPointerController;
    bool control = false;
    int currentPier = 1;
    int currentPlayerSkin = 0;
    std::uint64_t interstitialCondition = 0;
    std::uint64_t bannerCondition = 0;
};

}  // namespace Orvane::Kelporia
