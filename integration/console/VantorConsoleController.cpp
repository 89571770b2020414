/*
 * Drives developer cheats in the running game scene. Keys polled each frame in developer mode and
 * operations called by tools end in the same helpers, which reach the player, upgrades,
 * currencies, camera and adverts through static access points. Start keeps handles to scene
 * objects and registers two advert conditions, which OnDestroy takes out again. The keys work on
 * the pier last chosen, while the upgrade operations are told theirs. Operations on the player,
 * upgrades and camera look up their target when called, and do nothing or log an error when it is
 * absent.
 */
#include "integration/console/VantorConsoleController.h"

#include <cmath>
#include <limits>

#include "characters/player/PlayerBehavior.h"
#include "engine/app/Application.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsManager.h"
#include "integration/creatives/CreativesPointerController.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/upgrades/BaseUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/PurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/CameraController.h"
#include "progression/experience/ExperienceController.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "progression/store/StoreController.h"
#include "progression/ui/CarUIIndicator.h"
#include "progression/ui/FloatingTextBaseBehaviour.h"
#include "resources/storage/ResourcePileData.h"

namespace Orvane::Kelporia {
namespace {

using Engine::Input;
using Engine::KeyCode;

constexpr const char* MONEY_RV_POOL = "Money RV";
constexpr float BADGE_PITCH = 70.0f;          // degrees
constexpr float FLOATING_TEXT_PITCH = 60.0f;  // degrees
constexpr float PURCHASE_ZONE_YAW = 90.0f;    // degrees added to the camera's angle

// The alpha group on that object, added when it has none.
Engine::CanvasGroup* AlphaGroupOn(Engine::GameObject& go) {
    if (auto* group = go.GetComponent<Engine::CanvasGroup>()) return group;
    return go.AddComponent<Engine::CanvasGroup>();
}

// Null is accepted because callers pass what a handle holds, which is nothing when Start found no
// canvas or joystick.
void SetAlpha(Engine::CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

// White stands in for a material that is not set, so a white answer does not prove that a material
// exists.
Engine::Color ColorOf(const std::shared_ptr<Engine::Material>& m, std::string_view name) {
    return m ? m->GetColor(name) : Engine::Color::White();
}

// Writes to the shared material itself, not to a copy, so every other holder of the same pointer
// sees the new colour.
void SetColorOf(const std::shared_ptr<Engine::Material>& m, std::string_view name, const Engine::Color& c) {
    if (m) m->SetColor(name, c);
}

}  // namespace

// The names are plain strings, so renaming a member does not rename its entry here. Run-time state
// such as the current pier, the skin index and the handles is left out, as are the two static
// switches.
void VantorConsoleController::Reflect(Engine::TypeBuilder<VantorConsoleController>& t) {
    t.Field("defaultPileData", &VantorConsoleController::defaultPileData)
        .Field("bigPileData", &VantorConsoleController::bigPileData)
        .Field("waterMaterial", &VantorConsoleController::waterMaterial)
        .Field("waterStreamMaterial", &VantorConsoleController::waterStreamMaterial)
        .Field("dockMaterial", &VantorConsoleController::dockMaterial)
        .Field("playerMaterial", &VantorConsoleController::playerMaterial)
        .Field("playerSkins", &VantorConsoleController::playerSkins)
        .Field("boat1Upgrade", &VantorConsoleController::boat1Upgrade)
        .Field("container1Upgrade", &VantorConsoleController::container1Upgrade)
        .Field("worker1Upgrade", &VantorConsoleController::worker1Upgrade)
        .Field("converter1Upgrade", &VantorConsoleController::converter1Upgrade)
        .Field("market1Upgrade", &VantorConsoleController::market1Upgrade)
        .Field("waiter1Upgrade", &VantorConsoleController::waiter1Upgrade)
        .Field("sushi1Upgrade", &VantorConsoleController::sushi1Upgrade)
        .Field("boat2Upgrade", &VantorConsoleController::boat2Upgrade)
        .Field("container2Upgrade", &VantorConsoleController::container2Upgrade)
        .Field("worker2Upgrade", &VantorConsoleController::worker2Upgrade)
        .Field("converter2Upgrade", &VantorConsoleController::converter2Upgrade)
        .Field("market2Upgrade", &VantorConsoleController::market2Upgrade)
        .Field("waiter2Upgrade", &VantorConsoleController::waiter2Upgrade)
        .Field("sushi2Upgrade", &VantorConsoleController::sushi2Upgrade)
        .Field("boat3Upgrade", &VantorConsoleController::boat3Upgrade)
        .Field("container3Upgrade", &VantorConsoleController::container3Upgrade)
        .Field("worker3Upgrade", &VantorConsoleController::worker3Upgrade)
        .Field("converter3Upgrade", &VantorConsoleController::converter3Upgrade)
        .Field("market3Upgrade", &VantorConsoleController::market3Upgrade)
        .Field("waiter3Upgrade", &VantorConsoleController::waiter3Upgrade)
        .Field("sushi3Upgrade", &VantorConsoleController::sushi3Upgrade)
        .Field("bannerEnabled", &VantorConsoleController::bannerEnabled)
        .Field("interstitialEnabled", &VantorConsoleController::interstitialEnabled)
        .Field("playerSize", &VantorConsoleController::playerSize)
        .Field("playerSpeed", &VantorConsoleController::playerSpeed);
}

// Each lookup may find nothing; its handle then stays empty and the operations that use it do
// nothing or take their fallback.
void VantorConsoleController::Start() {
    if (Engine::Canvas* canvas = UIController::MainCanvas()) mainInterfaceGroup = AlphaGroupOn(canvas->gameObject());
    if (FloatingJoystick* joystick = FloatingJoystick::Instance()) joystickGroup = AlphaGroupOn(joystick->gameObject());
    creativesPointerController = gameObject().world().FindObjectOfType<CreativesPointerController>(true);

    // The conditions capture a handle rather than `this`, because the manager that calls them can
    // live longer than this console. The handle lets them notice that the console is gone.
    Engine::Handle<VantorConsoleController> self = this;
    interstitialCondition = AdsManager::ExtraInterstitialReadyConditions.Add([self] {
        const VantorConsoleController* c = self.get();
        // A console that is gone answers true, so the condition then holds nothing back; a living
        // one answers with its interstitialEnabled switch.
        return !c || c->ExtraInterstitialReadyConditions();
    });
    bannerCondition = AdsManager::ExtraBannerReadyConditions.Add([self] {
        const VantorConsoleController* c = self.get();
        return !c || c->ExtraBannerReadyConditions();
    });

    // HasCamera is asked before GetCamera, here and in MainVirtualCamera, which repeats the lookup
    // if no main camera is registered yet.
    if (CameraController::HasCamera(CameraType::Main))
        mainVirtualCamera = CameraController::GetCamera(CameraType::Main).virtualCamera;
}

void VantorConsoleController::OnDestroy() {
    // The manager outlives the scene: a console that goes must not keep holding adverts back.
    AdsManager::ExtraInterstitialReadyConditions.Remove(interstitialCondition);
    AdsManager::ExtraBannerReadyConditions.Remove(bannerCondition);
}

// A player's game never cheats: the keys act only in a developer's run (--developer), so the
// switches they drive keep their defaults too.
void VantorConsoleController::Update() {
    // Only the keyboard depends on developer mode; the public operations do not ask for it.
    if (Engine::Application::IsDeveloperMode()) ReadKeys();
}

void VantorConsoleController::ReadKeys() {
    // Updated before UpgradeKeys runs, which needs the flag to tell Ctrl+H from a plain H, even
    // when both keys go down in the same frame.
    if (Input::GetKeyDown(KeyCode::LeftControl) || Input::GetKeyDown(KeyCode::RightControl)) control = true;
    if (Input::GetKeyUp(KeyCode::LeftControl) || Input::GetKeyUp(KeyCode::RightControl)) control = false;

    // The pier is chosen before the upgrade and item keys are read, so F2 and Z pressed in one
    // frame already give the item of pier 2. If several of these keys go down together, the
    // highest pier wins, as it is tested last.
    if (Input::GetKeyDown(KeyCode::F1)) currentPier = 1;
    if (Input::GetKeyDown(KeyCode::F2)) currentPier = 2;
    if (Input::GetKeyDown(KeyCode::F3)) currentPier = 3;

    UpgradeKeys();

    if (Input::GetKeyDown(KeyCode::Z)) AddItems(PierItem(ResourceType::Fish_1));
    if (Input::GetKeyDown(KeyCode::X)) AddItems(PierItem(ResourceType::Fish_1_Dead));
    if (Input::GetKeyDown(KeyCode::C)) AddItems(PierItem(ResourceType::Sushi_1));
    if (Input::GetKeyDown(KeyCode::M)) Add1000Money();
    if (Input::GetKeyDown(KeyCode::Space)) ResetItems();
    if (Input::GetKeyDown(KeyCode::N)) SwitchSkin();
    if (Input::GetKeyDown(KeyCode::I)) ToggleUI();

    // Relies on the codes of the digit keys following Alpha0 in order: key 7 is Alpha0 + 7 and
    // sets level 7. Key 0 is left out of the loop because it stands for level 10.
    for (int digit = 1; digit <= 9; ++digit)
        if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit)))
            ExperienceController::SetLevelDev(digit);
    if (Input::GetKeyDown(KeyCode::Alpha0)) ExperienceController::SetLevelDev(10);
}

// Walks a table with one row per kind of upgrade. In each row the raising key is tested before the
// reset key, so pressing both in one frame raises the stage and then resets it.
void VantorConsoleController::UpgradeKeys() {
    struct Keys {
        KeyCode up, reset;
        UpgradeKind kind;
    };
    // The order of the rows is free, as each carries its own kind; only the table in UpgradeRef
    // depends on the order of the enum.
    static constexpr Keys keys[] = {
        {KeyCode::Q, KeyCode::A, UpgradeKind::Boat},      {KeyCode::W, KeyCode::S, UpgradeKind::Worker},
        {KeyCode::E, KeyCode::D, UpgradeKind::Container}, {KeyCode::R, KeyCode::F, UpgradeKind::Converter},
        {KeyCode::T, KeyCode::G, UpgradeKind::Waiter},    {KeyCode::Y, KeyCode::H, UpgradeKind::Market},
        {KeyCode::U, KeyCode::J, UpgradeKind::Sushi},
    };
    for (const Keys& k : keys) {
        if (Input::GetKeyDown(k.up)) UpgradeStage(k.kind, currentPier);
        if (!Input::GetKeyDown(k.reset)) continue;
        // With a control key held, H is the hoverboard's key, never a reset.
        if (k.reset == KeyCode::H && control) {
            // The new state is the opposite of what PlayerBehavior reports, not of a copy kept
            // here, so a change made elsewhere is respected.
            SetPlayerHoverboard(!PlayerHoverboard());
            continue;
        }
        ResetUpgrade(k.kind, currentPier);
    }
}

// Finds the asset reference for a kind and a pier counted from 1. The result is null for a pier
// out of range and also when the field itself is not set, so callers need just one test. The kind
// is not checked and must be one of the enum's values.
std::shared_ptr<BaseUpgrade> VantorConsoleController::UpgradeRef(UpgradeKind kind, int pier) const {
    if (pier < 1 || pier > PIERS_COUNT) return nullptr;
    // The columns must follow the order of UpgradeKind, since the kind's number is the index; the
    // fields are declared in a different order in the class. A new kind needs a column in each row
    // and a larger array bound. Pointers are stored so that building the table copies no shared
    // pointer.
    const std::shared_ptr<BaseUpgrade>* refs[PIERS_COUNT][7] = {
        {&boat1Upgrade, &worker1Upgrade, &container1Upgrade, &converter1Upgrade, &waiter1Upgrade, &market1Upgrade,
         &sushi1Upgrade},
        {&boat2Upgrade, &worker2Upgrade, &container2Upgrade, &converter2Upgrade, &waiter2Upgrade, &market2Upgrade,
         &sushi2Upgrade},
        {&boat3Upgrade, &worker3Upgrade, &container3Upgrade, &converter3Upgrade, &waiter3Upgrade, &market3Upgrade,
         &sushi3Upgrade},
    };
    // Container on pier 2 reads refs[1][2], which is container2Upgrade. Only this chosen reference
    // is copied.
    return *refs[pier - 1][static_cast<int>(kind)];
}

// The console's own asset serves only to learn the upgrade's type; the object returned is the
// registry's, and the caller does not own it. Null means a missing reference or no such upgrade in
// the registry, and both callers test for it.
BaseUpgrade* VantorConsoleController::RegisteredUpgrade(UpgradeKind kind, int pier) const {
    const std::shared_ptr<BaseUpgrade> ref = UpgradeRef(kind, pier);
    if (!ref) return nullptr;
    // The registry logs a type it does not hold; an unregistered asset has no saved stage.
    return UpgradesController::GetUpgradeByType(ref->upgradeType);
}

void VantorConsoleController::UpgradeStage(UpgradeKind kind, int pier) {
    if (BaseUpgrade* upgrade = RegisteredUpgrade(kind, pier)) upgrade->UpgradeStage();
}

void VantorConsoleController::ResetUpgrade(UpgradeKind kind, int pier) {
    if (BaseUpgrade* upgrade = RegisteredUpgrade(kind, pier)) upgrade->ResetUpgrade();
}

// SetCurrentPier stores any number, so the range is checked here before it is used in arithmetic
// on the enum.
ResourceType VantorConsoleController::PierItem(ResourceType first) const {
    if (currentPier < 1 || currentPier > PIERS_COUNT) return ResourceType::None;
    // Needs the three members of each family to stand next to each other in the enum: for Fish_1
    // on pier 3 the sum is Fish_1 + 2, which must be Fish_3.
    return static_cast<ResourceType>(static_cast<int>(first) + currentPier - 1);
}

void VantorConsoleController::AddItems(ResourceType type) {
    // PierItem answers None for an unknown pier; without this test the player would be asked to
    // take five of it.
    if (type == ResourceType::None) return;
    if (PlayerBehavior* player = PlayerBehavior::Instance()) player->AddItem(type, ITEMS_PER_CHEAT);
}

void VantorConsoleController::Add1000Money() { CurrenciesController::Add(Currency::Type::Money, 1000); }

void VantorConsoleController::Add100000Money() { CurrenciesController::Add(Currency::Type::Money, 100000); }

void VantorConsoleController::ResetMoney() { CurrenciesController::Set(Currency::Type::Money, 0); }

void VantorConsoleController::ResetItems() {
    if (PlayerBehavior* player = PlayerBehavior::Instance()) player->ResetItems();
}

void VantorConsoleController::SwitchSkin() {
    // Must come before the step below, where an empty list would mean a remainder by zero.
    if (playerSkins.empty()) {
        Engine::Debug::LogError("[Console]: There are no player skins to switch to");
        return;
    }
    // With three skins the index runs 0, 1, 2 and back to 0, so the first press shows the second
    // skin. It advances even when there is no player to dress.
    currentPlayerSkin = (currentPlayerSkin + 1) % static_cast<int>(playerSkins.size());
    if (PlayerBehavior* player = PlayerBehavior::Instance())
        player->SetGraphics(playerSkins[static_cast<std::size_t>(currentPlayerSkin)]);
}

bool VantorConsoleController::PlayerHoverboard() { return PlayerBehavior::DevHoverboard(); }

void VantorConsoleController::SetPlayerHoverboard(bool value) { PlayerBehavior::SetDevHoverboard(value); }

// Counts from the level at the time of the call: 4 becomes 5. No upper limit is applied here.
void VantorConsoleController::LevelUp() { ExperienceController::SetLevelDev(ExperienceController::CurrentLevel() + 1); }

// Changing playerSize has no effect by itself; the value reaches the player when this is called.
// The same holds for playerSpeed and SetPlayerSpeed.
void VantorConsoleController::SetPlayerSize() {
    if (PlayerBehavior* player = PlayerBehavior::Instance()) player->SetSize(playerSize);
}

void VantorConsoleController::SetPlayerSpeed() {
    if (PlayerBehavior* player = PlayerBehavior::Instance()) player->SetMoveSpeed(playerSpeed);
}

void VantorConsoleController::EnableDefaultPile() { ApplyPileData(defaultPileData, "defaultPileData"); }

void VantorConsoleController::EnableBigPile() { ApplyPileData(bigPileData, "bigPileData"); }

// Shared by both pile operations; `field` only names the missing reference in the log.
void VantorConsoleController::ApplyPileData(const std::shared_ptr<ResourcePileData>& data, const char* field) {
    if (!data) {
        // A pile without a layout could not be drawn: the player keeps the one it has.
        Engine::Debug::LogError("[Console]: {} is not set; the player keeps its pile", field);
        return;
    }
    if (PlayerBehavior* player = PlayerBehavior::Instance()) player->SetPileData(data);
}

void VantorConsoleController::UnlockStoreProducts() { StoreController::UnlockAllProducts(); }

void VantorConsoleController::LockStoreProducts() { StoreController::LockAllProducts(); }

// Alpha follows the flag's former value: shown goes to 0, hidden goes to 1. The flag is static, so
// it keeps its value when this console is destroyed, and it changes even when there is no main
// canvas to fade.
void VantorConsoleController::ToggleUI() {
    const bool wasActive = isUIActive;
    isUIActive = !isUIActive;
    SetAlpha(mainInterfaceGroup.get(), wasActive ? 0.0f : 1.0f);
}

void VantorConsoleController::ShowUI() { SetAlpha(mainInterfaceGroup.get(), 1.0f); }

// Only the alpha changes; the canvas object is not deactivated.
void VantorConsoleController::HideUI() { SetAlpha(mainInterfaceGroup.get(), 0.0f); }

void VantorConsoleController::ShowJoystickUI() { SetAlpha(joystickGroup.get(), 1.0f); }

void VantorConsoleController::HideJoystickUI() { SetAlpha(joystickGroup.get(), 0.0f); }

void VantorConsoleController::ShowPointer() {
    if (CreativesPointerController* pointer = creativesPointerController.get()) pointer->EnablePointer();
}

void VantorConsoleController::HidePointer() {
    if (CreativesPointerController* pointer = creativesPointerController.get()) pointer->DisablePointer();
}

// Places a money can at the purchase zone nearest the player, choosing among the one candidate
// that each pier offers. Each thing that can be missing has its own message, so the log tells
// which one stopped it.
void VantorConsoleController::SpawnMoneyCanRV() {
    // The active offer is dismissed first, so it is gone even if a check below gives up.
    MoneyRVBehavior::DisableActiveBehaviour();
    const PlayerBehavior* player = PlayerBehavior::Instance();
    const SeaportBehavior* seaport = LevelController::Seaport();
    UpgradePurchaseZoneBehavior* closest = nullptr;
    // Starts at infinity so that the first zone found is taken whatever its distance.
    float best = std::numeric_limits<float>::infinity();
    // Without a player or a seaport the loop is skipped, `closest` stays null and the error below
    // reports it.
    if (player && seaport)
        for (const auto& pierHandle : seaport->piers) {
            const PierBehavior* pier = pierHandle.get();
            UpgradePurchaseZoneBehavior* zone = pier ? pier->GetClosestUpgradePoint() : nullptr;
            if (!zone) continue;
            // Height counts in this distance too, unlike in the angle helpers below.
            const float d = glm::length(zone->transform().position() - player->transform().position());
            // The strict comparison keeps the earlier pier on a tie: distances of 12, 8 and 8
            // choose the second pier.
            if (d < best) best = d, closest = zone;
        }
    if (!closest) {
        Engine::Debug::LogError("[Console]: There is no purchase zone to place a money can at");
        return;
    }
    // The pool returned by name is used below without a null test, so its existence has to be
    // settled here.
    if (!PoolManager::PoolExists(MONEY_RV_POOL)) {
        Engine::Debug::LogError("[Console]: There is no pool \"{}\" to take a money can from", MONEY_RV_POOL);
        return;
    }
    Engine::GameObject* object = PoolManager::GetPoolByName(MONEY_RV_POOL)->GetPooledObject(true);
    MoneyRVBehavior* can = object ? object->GetComponent<MoneyRVBehavior>() : nullptr;
    if (!can) {
        Engine::Debug::LogError("[Console]: The pool \"{}\" holds no money can", MONEY_RV_POOL);
        // The object has already been taken from the pool, so it is switched off rather than left
        // active in the scene.
        if (object) object->SetActive(false);
        return;
    }
    can->Init(closest->MoneyRVPosition(), LevelController::GetRVMoneyAmount());
}

void VantorConsoleController::SpawnHoverboardRV() {
    // The instance is only tested, not used: DevSpawnRV is static and gives no result to check, so
    // a missing spawner is reported before the call.
    if (!HoverboardSpawner::Instance()) {
        Engine::Debug::LogError("[Console]: There is no hoverboard spawner in the level to place an offer");
        return;
    }
    HoverboardSpawner::DevSpawnRV();
}

// Turns badges, floating texts and purchase zones by one shared yaw, taken from the line between
// the main camera and the player. It is a single pass: after the camera moves it has to be called
// again.
void VantorConsoleController::RotateUIToCamera() {
    const Engine::VirtualCamera* camera = MainVirtualCamera();
    if (!camera || !PlayerBehavior::Instance()) {
        Engine::Debug::LogError("[Console]: The interface turns to the camera only with a player and a main camera");
        return;
    }
    // Points from the camera to the player. With the player at the origin and the camera at x =
    // -10, z = 0, the angle is atan2(10, 0), or 90 degrees; badges then get a yaw of 90 and
    // purchase zones one of 180.
    const float angle = GetAngleDeg(PlayerBehavior::Position(), camera->transform().position());
    Engine::Debug::Log("ANGLE: {}", angle);
    const Engine::World& world = gameObject().world();
    for (CarUIIndicator* badge : world.FindObjectsOfType<CarUIIndicator>(true)) {
        Engine::Transform* target = &badge->transform();
        // A badge without a canvas of its own is turned through its parent; one that has no parent
        // either is turned itself.
        if (!badge->gameObject().GetComponent<Engine::Canvas>() && target->parent()) target = target->parent();
        target->SetRotation(Engine::Math::Euler(BADGE_PITCH, angle, 0.0f));
    }
    for (FloatingTextBaseBehaviour* text : world.FindObjectsOfType<FloatingTextBaseBehaviour>(true))
        text->transform().SetRotation(Engine::Math::Euler(FLOATING_TEXT_PITCH, angle, 0.0f));
    // The zones get no pitch, only the yaw with its extra quarter turn.
    for (PurchaseZoneBehavior* zone : world.FindObjectsOfType<PurchaseZoneBehavior>(true))
        zone->transform().SetRotation(Engine::Math::Euler(0.0f, angle + PURCHASE_ZONE_YAW, 0.0f));
}

void VantorConsoleController::SwapMarketStyle() { Engine::Debug::LogError("This behavior is not possible anymore"); }

// Measured from the +z axis towards +x, hence x as the first argument, and within -pi to pi.
// Heights are ignored. A difference of 1 in both x and z gives pi/4, which GetAngleDeg turns into
// 45; points that coincide give 0.
float VantorConsoleController::GetAngleRad(const Engine::Vector3& a, const Engine::Vector3& b) {
    return std::atan2(a.x - b.x, a.z - b.z);
}

float VantorConsoleController::GetAngleDeg(const Engine::Vector3& a, const Engine::Vector3& b) {
    return glm::degrees(GetAngleRad(a, b));
}

// Acts on the banner at once, whereas the interstitial switch is only stored and read when its
// condition is asked.
void VantorConsoleController::SetBannerEnabled(bool value) {
    // Stored first: the banner asks this very switch among its ready conditions.
    bannerEnabled = value;
    if (value)
        AdsManager::ShowBanner();
    else
        AdsManager::HideBanner();
}

// The console keeps no copy: the value is static in AdsManager, so it stays as set after this
// console is destroyed.
bool VantorConsoleController::ForceRVReward() { return AdsManager::ForceReward; }

void VantorConsoleController::SetForceRVReward(bool value) { AdsManager::ForceReward = value; }

bool VantorConsoleController::RVObjectsEnabled() { return LevelController::RVObjectsEnabled(); }

void VantorConsoleController::SetRVObjectsEnabled(bool value) { LevelController::SetRVObjectsEnabled(value); }

// The colour properties below are looked up by text, so a misspelt name is not caught when
// compiling. The getter and setter of a pair must use the same one.
Engine::Color VantorConsoleController::PlayerColor() const { return ColorOf(playerMaterial, "_BaseColor"); }
void VantorConsoleController::SetPlayerColor(const Engine::Color& c) { SetColorOf(playerMaterial, "_BaseColor", c); }
Engine::Color VantorConsoleController::PlayerShadowColor() const { return ColorOf(playerMaterial, "_ColorDimExtra"); }
void VantorConsoleController::SetPlayerShadowColor(const Engine::Color& c) {
    SetColorOf(playerMaterial, "_ColorDimExtra", c);
}
Engine::Color VantorConsoleController::WaterColor() const { return ColorOf(waterMaterial, "_BaseColor"); }
void VantorConsoleController::SetWaterColor(const Engine::Color& c) { SetColorOf(waterMaterial, "_BaseColor", c); }
// The water's base and horizon colours sit in one material, while the stream has its own.
Engine::Color VantorConsoleController::WaterHorizontColor() const { return ColorOf(waterMaterial, "_HorizonColor"); }
void VantorConsoleController::SetWaterHorizontColor(const Engine::Color& c) {
    SetColorOf(waterMaterial, "_HorizonColor", c);
}
Engine::Color VantorConsoleController::WaterStreamColor() const { return ColorOf(waterStreamMaterial, "_Down_Color"); }
void VantorConsoleController::SetWaterStreamColor(const Engine::Color& c) {
    SetColorOf(waterStreamMaterial, "_Down_Color", c);
}
Engine::Color VantorConsoleController::DockColor() const { return ColorOf(dockMaterial, "_BaseColor"); }
void VantorConsoleController::SetDockColor(const Engine::Color& c) { SetColorOf(dockMaterial, "_BaseColor", c); }

Engine::VirtualCamera* VantorConsoleController::MainVirtualCamera() const {
    if (Engine::VirtualCamera* camera = mainVirtualCamera.get()) return camera;
    // Taken at start; a rig that registered later is found on first use.
    if (!CameraController::HasCamera(CameraType::Main)) return nullptr;
    // The result is not stored, as the method is const; the lookup is repeated on each call while
    // the handle is empty.
    return CameraController::GetCamera(CameraType::Main).virtualCamera.get();
}

float VantorConsoleController::CameraFOV() const {
    const Engine::VirtualCamera* camera = MainVirtualCamera();
    // A freshly built lens supplies the fallback, so the answer follows the engine's default
    // instead of a number repeated here.
    return camera ? camera->lens().fieldOfView : Engine::CameraLens{}.fieldOfView;
}

void VantorConsoleController::SetCameraFOV(float fov) {
    Engine::VirtualCamera* camera = MainVirtualCamera();
    if (!camera) return;
    // The lens is copied, changed in one field and written back whole, so its other settings keep
    // their values.
    Engine::CameraLens lens = camera->lens();
    lens.fieldOfView = fov;
    camera->SetLens(lens);
}

Engine::Vector3 VantorConsoleController::FollowOffset() const {
    const Engine::VirtualCamera* camera = MainVirtualCamera();
    // Zero may also be a real offset, so a caller cannot tell a missing camera from this value
    // alone.
    return camera ? camera->followOffset() : Engine::Vector3{0.0f};
}

void VantorConsoleController::SetFollowOffset(const Engine::Vector3& offset) {
    // Without a camera the offset is dropped, not kept for one that registers later; damping and
    // aim offset behave the same way.
    if (Engine::VirtualCamera* camera = MainVirtualCamera()) camera->SetFollowOffset(offset);
}

Engine::Vector3 VantorConsoleController::CameraDamping() const {
    const Engine::VirtualCamera* camera = MainVirtualCamera();
    return camera ? camera->followDamping() : Engine::Vector3{0.0f};
}

void VantorConsoleController::SetCameraDamping(const Engine::Vector3& damping) {
    if (Engine::VirtualCamera* camera = MainVirtualCamera()) camera->SetFollowDamping(damping);
}

Engine::Vector3 VantorConsoleController::AimOffset() const {
    const Engine::VirtualCamera* camera = MainVirtualCamera();
    return camera ? camera->aimOffset() : Engine::Vector3{0.0f};
}

void VantorConsoleController::SetAimOffset(const Engine::Vector3& offset) {
    if (Engine::VirtualCamera* camera = MainVirtualCamera()) camera->SetAimOffset(offset);
}

}  // namespace Orvane::Kelporia
