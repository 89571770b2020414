/*
 * Drives the player character through the frame: Update moves it from the stick, checks for
 * flight, pays the purchase points, backs the camera off and reads the developer keys, then
 * LateUpdate publishes its position and carrying state. Awake claims the instance that the static
 * methods go through and reads the agent's speeds; Initialise then binds upgrades, joystick, skin
 * and camera. The worn model, the hoverboard and the fishing rod share one animator, whose layers
 * FadeLayers blends over time. A new model or board starts without the player's current state, so
 * the code that creates it has to pass that state on.
 */
#include "characters/player/PlayerBehavior.h"

#include <algorithm>
#include <cmath>

#include "characters/player/PlayerGraphics.h"
#include "characters/player/WaterStreamBehavior.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "fishing/FishingRodBehavior.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseFloat.h"
#include "framework/tween/TweenExtensions.h"
#include "port/upgrades/MovementSpeedUpgrade.h"
#include "port/upgrades/PlayerCapacityUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/BuyingPoint.h"
#include "progression/ui/CurrencyParticleSystem.h"
#include "progression/camera/CameraController.h"
#include "progression/experience/ExperienceController.h"
#include "progression/offers/HoverboardBehavior.h"
#include "progression/offers/HoverboardSettings.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreController.h"
#include "resources/carried/PlayerCarrier.h"
#include "resources/items/ResourceManager.h"

namespace Orvane::Kelporia {

namespace {

// The rig's main virtual camera, or null while there is no rig or it has none.
VirtualCameraCase* MainCamera() {
    // The result points into the rig's own list, so callers use it at once and look it up again
    // next time instead of keeping it.
    CameraController* rig = CameraController::Instance();
    if (!rig) return nullptr;
    for (VirtualCameraCase& c : rig->virtualCameras)
        if (c.cameraType == CameraType::Main) return &c;
    return nullptr;
}

// The rotation about the vertical axis by the main camera's yaw.
Engine::Quaternion CameraYaw() {
    // Pitch and roll are dropped, as a tilted camera would otherwise turn stick movement into the
    // ground. Without a camera the identity comes back and the stick follows the world axes.
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return Engine::Quaternion(1, 0, 0, 0);
    return Engine::Math::Euler(0.0f, camera->transform().eulerAngles().y, 0.0f);
}

// Normalised linear interpolation along the shorter arc.
Engine::Quaternion Nlerp(const Engine::Quaternion& from, Engine::Quaternion to, float t) {
    // A quaternion and its negative are the same rotation, so a negative dot product means the
    // other sign is nearer and the blend would take the long way round.
    if (glm::dot(from, to) < 0.0f) to = -to;
    // A componentwise blend of two unit quaternions is shorter than unit length, so it is
    // normalised to stay a pure rotation.
    return glm::normalize(Engine::Quaternion(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                             from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

}  // namespace

void PlayerBehavior::Awake() {
    instance = this;
    PlayerCarrier::Register(*this, *this);
    speedBoostValue = 1.0f;
    // Acceleration is read nowhere else, so a player without an agent never gains speed, even when
    // an upgrade supplies a maximum speed later.
    if (Engine::NavMeshAgent* a = agent.get()) {
        defaultSpeed = maxSpeed = a->speed();
        acceleration = a->acceleration();
    }
    if (SimpleEntityStorageBehavior* s = storage.get()) s->movingTarget = &transform();
    isInputActive = true;
    if (PlayerGraphics* graphics = playerGraphics.get()) {
        // A model placed in the scene is worn until a skin with a model of its own is chosen.
        graphics->Inititalise(this);
        // An animator already assigned to the player is kept here, whereas SetGraphics replaces it
        // with that of the new model.
        if (!playerAnimator.get()) playerAnimator = graphics->Animator();
        TakeFeet();
    }
}

// Dropping the old bindings first keeps a second call from leaving two handlers on the same event.
// Each upgrade is also applied once by hand, because its event reports later changes and not the
// stage already reached.
void PlayerBehavior::Initialise() {
    Unsubscribe();
    subscribed = true;
    movementSpeedUpgrade = UpgradesController::GetUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMoveSpeed);
    if (movementSpeedUpgrade) {
        speedConnection = movementSpeedUpgrade->OnUpgraded.Add(this, [this] { ApplySpeed(); });
        ApplySpeed();
    }
    capacityUpgrade = UpgradesController::GetUpgrade<PlayerCapacityUpgrade>(UpgradeType::PlayerCapacity);
    if (capacityUpgrade) {
        capacityConnection = capacityUpgrade->OnUpgraded.Add(this, [this] { ApplyCapacity(); });
        ApplyCapacity();
    }
    joystick = FloatingJoystick::Instance();
    if (!joystick) Engine::Debug::Log("[Player]: There is no joystick; the player stands still");

    // The skin selected already is put on before listening for later selections. A null product is
    // accepted and changes nothing.
    ApplySkin(StoreController::GetSelectedProduct(StoreProductType::PlayerSkin));
    skinConnection = StoreController::OnProductSelected().Add(this, [this](StoreProduct& product) {
        if (product.Type() == StoreProductType::PlayerSkin) ApplySkin(&product);
    });

    hasMainCamera = MainCamera() != nullptr;
    cameraOffsetEaseFunction = Ease::Type::CubicInOut;
    if (CameraController::Instance()) CameraController::SetMainTarget(&transform());
}

// Both OnDisable and OnDestroy come through here, so the flag makes the second call do nothing.
// After a disable, the events are bound again by Initialise alone.
void PlayerBehavior::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    if (movementSpeedUpgrade) movementSpeedUpgrade->OnUpgraded.Remove(speedConnection);
    if (capacityUpgrade) capacityUpgrade->OnUpgraded.Remove(capacityConnection);
    StoreController::OnProductSelected().Remove(skinConnection);
}

void PlayerBehavior::OnDisable() { Unsubscribe(); }

void PlayerBehavior::OnDestroy() {
    Unsubscribe();
    // Another player may have claimed the instance in its own Awake by now, and clearing it
    // blindly would cut the static methods off from that one.
    if (instance.get() == this) instance.reset();
    PlayerCarrier::Unregister(*this);
}

void PlayerBehavior::ApplyAgentSpeed() {
    if (Engine::NavMeshAgent* a = agent.get()) a->SetSpeed(maxSpeed);
}

// The upgrade stage sets the base speed and the skin boost multiplies it: a stage speed of 4 with
// a boost of 1.5 gives 6. Without a stage the base speed stays as it was.
void PlayerBehavior::ApplySpeed() {
    if (!movementSpeedUpgrade) return;
    if (const MovementSpeedStage* stage = movementSpeedUpgrade->GetCurrentStage()) defaultSpeed = stage->playerMovementSpeed;
    maxSpeed = defaultSpeed * speedBoostValue;
    ApplyAgentSpeed();
}

// Turns the boost and the stage's height into extra room for the pile: a boost of 3 on a stage
// height of 4 gives (3 + 4) * 0.7 = 4.9. The shared layout is changed in place and then handed to
// the storage again so that it takes up the new size.
void PlayerBehavior::ApplyCapacity() {
    if (!capacityUpgrade || !normalPileData) return;
    const PlayerCapacityStage* stage = capacityUpgrade->GetCurrentStage();
    if (!stage) return;
    const float height = (capacityBoostValue + static_cast<float>(stage->pileHeight)) * PILE_HEIGHT_STEP;
    const Engine::Vector3 addition(0.0f, height, 0.0f);
    const Engine::Vector3 d = addition - normalPileData->DimentionsAddition();
    // The same height within rounding leaves the storage alone, so repeated calls don't make it
    // take its data anew.
    if (glm::dot(d, d) < 1e-10f) return;
    normalPileData->SetDimentionsAddition(addition);
    normalPileData->SetShiftMultiplier(stage->shiftMultiplier);
    if (SimpleEntityStorageBehavior* s = storage.get()) s->ChangeData(normalPileData);
}

void PlayerBehavior::SetSpeedBoost(float boostValue) {
    PlayerBehavior* p = instance.get();
    if (!p) return;
    p->speedBoostValue = boostValue;
    // The factor is applied to the base speed and not to the current maximum, so boosts replace
    // one another: with a base of 4, a boost of 1.5 and then one of 2 give 6 and then 8, not 12. A
    // boost of 1 restores the base.
    p->maxSpeed = p->defaultSpeed * boostValue;
    p->ApplyAgentSpeed();
}

void PlayerBehavior::SetStackBoost(float boostValue) {
    PlayerBehavior* p = instance.get();
    if (!p) return;
    // Exact comparison works here because 1, 3 and 5 have exact float values. A boost of 2 counts
    // as 0, which also serves to take a boost away.
    p->capacityBoostValue = (boostValue == 1.0f || boostValue == 3.0f || boostValue == 5.0f) ? boostValue : 0.0f;
    p->ApplyCapacity();
}

// With input off Run is skipped entirely, so speed, isRunning and the animator's multiplier keep
// their last values. While a board is ridden the flight check is skipped too, and isFlying stays
// as it was on mounting.
void PlayerBehavior::Update() {
    if (isInputActive) Run();
    if (isTutorialMode) return;
    if (!hoverboard.get()) CheckFlight();
    Spend();
    PushCamera();
    DeveloperKeys();
}

void PlayerBehavior::Run() {
    const Joystick* stick = joystick.get();
    const Engine::Vector3 input = stick ? stick->FormatInput() : Engine::Vector3(0.0f);
    // The threshold is compared with the squared length, so the stick must be pushed to about
    // 0.32: 0.3 gives 0.09 and stands, 0.33 gives 0.109 and runs.
    const bool pushed = stick && stick->IsJoysticActive() && glm::dot(input, input) > RUN_INPUT_THRESHOLD;
    if (pushed && !isRunning) {
        isRunning = true;
        // Each run accelerates from rest, even if the speed of the previous one had not yet died
        // away.
        speed = 0.0f;
    } else if (!pushed && isRunning) {
        isRunning = false;
    }

    const float dt = Engine::Time::deltaTime();
    HoverboardBehavior* board = hoverboard.get();
    // The stick's length sets the speed aimed at: half a push with a maximum of 6 aims at 3.
    float target = glm::length(input) * maxSpeed;
    if (board && hoverboardSettings) target *= hoverboardSettings->speedMultiplier;
    // Speed moves towards the target by acceleration times the frame time and is clamped there, so
    // it cannot swing past it. From 2 towards 3, with an acceleration of 10 and a frame of 0.02
    // seconds, it becomes 2.2.
    if (speed > target)
        speed = std::max(speed - acceleration * dt, target);
    else
        speed = std::min(speed + acceleration * dt, target);

    // Measured against the maximum on foot, so on a board it can exceed 1: a speed factor of 1.5
    // and a stick length of 1 bring it to 1.5. The test avoids dividing by zero before a speed is
    // known.
    const float multiplier = maxSpeed != 0.0f ? speed / maxSpeed : 0.0f;
    if (Engine::Animator* a = playerAnimator.get()) a->SetFloat("Movement Multiplier", multiplier);
    if (board) board->SetMovementMultiplier(multiplier);

    const Engine::Quaternion yaw = CameraYaw();
    Engine::Transform& t = transform();
    // The step is scaled by the input vector as well as by speed, so with zero input the player
    // stops at once, although speed still runs down for the animation.
    t.SetPosition(t.position() + (yaw * input) * dt * speed);

    // Below the run threshold the player keeps the last facing and does not turn to a barely
    // touched stick.
    if (isRunning) {
        const float length = glm::length(input);
        const Engine::Vector3 facing = length > 1e-5f ? input / length : Engine::Vector3(0.0f);
        const Engine::Quaternion goal = yaw * Engine::Math::LookRotation(facing);
        // A fifth of the remaining turn is taken per frame, so the turn is quick at first and
        // eases out: after five frames roughly 0.8 to the fifth power, about a third, is left.
        t.SetRotation(Nlerp(t.rotation(), goal, TURN_FACTOR));
    }
}

// Gives a snapshot of plain pointers. Spend loops over it while calling into the points, so a
// point that takes itself off the real list meanwhile does not upset the loop.
std::vector<BuyingPoint*> PlayerBehavior::BuyingPoints() const {
    std::vector<BuyingPoint*> points;
    for (const auto& h : buyingPoints)
        if (BuyingPoint* p = h.get()) points.push_back(p);
    return points;
}

void PlayerBehavior::EnterBuyingPoint(BuyingPoint* point) {
    if (!point) return;
    // Listed twice, a point would keep a copy in the list after the player has left it.
    for (const auto& h : buyingPoints)
        if (h.get() == point) return;
    buyingPoints.emplace_back(point);
}

void PlayerBehavior::ExitBuyingPoint(BuyingPoint* point) {
    if (!point) return;
    auto it = std::find_if(buyingPoints.begin(), buyingPoints.end(),
                           [point](const Engine::Handle<BuyingPoint>& h) { return h.get() == point; });
    if (it != buyingPoints.end()) buyingPoints.erase(it);
    // Done even when the point was not on the list, so its spending display is switched off in
    // either case.
    point->SetIsSpending(false);
}

// Pays one slice per frame into every listed point whose purchase is active. Points that were
// destroyed while listed are dropped first, as they cannot report that the player left.
void PlayerBehavior::Spend() {
    std::erase_if(buyingPoints, [](const Engine::Handle<BuyingPoint>& h) { return !h.get(); });
    if (buyingPoints.empty()) return;
    if (CurrenciesController::Get(Currency::Type::Money) <= 0) {
        for (BuyingPoint* p : BuyingPoints()) p->SetIsSpending(false);
        return;
    }
    // A point is activated only while the player stands, so running through it does not start a
    // purchase. The payments below do not look at isRunning; they depend on whether the point is
    // active.
    if (!isRunning)
        for (BuyingPoint* p : BuyingPoints()) p->ActivateBuyingPoint();
    // A pause comes after activation, so points can still become active while no money flows.
    if (IsPurchasePaused) return;

    std::size_t i = 0;
    // Walks by index because a point's Spend may change the list, which would invalidate an
    // iterator.
    while (i < buyingPoints.size()) {
        BuyingPoint* point = buyingPoints[i].get();
        if (!point) {
            buyingPoints.erase(buyingPoints.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!point->IsPurchaseActive()) {
            ++i;
            continue;
        }
        point->SetIsSpending(true);
        // Rounding up keeps the slice from being too small: a cost of 120 gives 2.4, so 3 a frame
        // over 40 frames, and a cost of 30 gives 1 a frame over 30. The slice is then cut to what
        // the point still lacks and to the money at hand, and never goes below 0.
        int slice = static_cast<int>(std::ceil(static_cast<float>(point->Cost()) / SLICES_PER_PURCHASE));
        if (slice == 0) slice = 1;
        slice = std::min(slice, point->AmountLeft());
        slice = std::min(slice, CurrenciesController::Get(Currency::Type::Money));
        slice = std::max(slice, 0);
        if (CurrencyParticleSystem* bills = currencyParticleSystem.get())
            bills->SpawnParticle(Currency::Type::Money, transform().position() + 2.0f * Engine::Math::Up, &point->transform());
        point->Spend(slice);
        CurrenciesController::Substract(Currency::Type::Money, slice, true);
        // Read now but acted on at the end of the pass, so a point bought with the last money is
        // still taken off the list before the loop stops. The next frame's check for money then
        // switches off the remaining points.
        const bool moneyLeft = CurrenciesController::Get(Currency::Type::Money) > 0;

        // A completed point may have taken itself off the list already (and reset its save):
        // either way the next point is now at i, unless the point is still there unbought.
        auto it = std::find_if(buyingPoints.begin(), buyingPoints.end(),
                               [point](const Engine::Handle<BuyingPoint>& h) { return h.get() == point; });
        // With points A and B and i at 0, a bought A is removed and B moves to 0, so i stays. An
        // unfinished A remains at 0 and i goes on to 1. Advancing in both cases would skip B for
        // this frame.
        if (point->IsBought()) {
            if (it != buyingPoints.end()) buyingPoints.erase(it);
            point->SetIsSpending(false);
        } else if (it != buyingPoints.end() && static_cast<std::size_t>(it - buyingPoints.begin()) == i) {
            ++i;
        }
        if (!moneyLeft) return;
    }
}

// Backs the camera off along its z offset as x falls from 0 to -20. At x = -5, t is 0.25, the
// cubic ease gives 0.0625 and the offset is -0.5; at -10 it is -4, and from -20 on it stays at -8.
// At x of 0 or more the offset is left untouched.
void PlayerBehavior::PushCamera() {
    const float x = transform().position().x;
    if (x >= 0.0f) return;
    VirtualCameraCase* main = MainCamera();
    if (!main) return;
    const float t = std::clamp(x / -CAMERA_PUSH_DISTANCE, 0.0f, 1.0f);
    const float e = Ease::Interpolate(t, cameraOffsetEaseFunction);
    main->SetCameraOffset({0.0f, 0.0f, -CAMERA_PUSH_DEPTH * std::clamp(e, 0.0f, 1.0f)});
}

void PlayerBehavior::DeveloperKeys() {
    if (!developerConsoleEnabled && !Engine::Application::IsDeveloperMode()) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Alpha4)) {
        Engine::Debug::Log("Pressed 4");
        ExperienceController::SetLevelDev(4);
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Alpha2)) {
        Engine::Debug::Log("Pressed 2");
        ExperienceController::SetLevelDev(2);
    }
}

void PlayerBehavior::LateUpdate() {
    const Engine::Vector3 p = transform().position();
    Engine::Shader::SetGlobalVector("_Player_Position", Engine::Vector4(p.x, p.y, p.z, 0.0f));
    const SimpleEntityStorageBehavior* s = storage.get();
    const bool carrying = s && !s->IsEmpty();
    // The animator and the board hear about carrying only when it changes. A model or board
    // created in between would miss it, so SetGraphics and MountHoverboard pass on isCarrying
    // themselves.
    if (carrying != isCarrying) {
        if (Engine::Animator* a = playerAnimator.get()) a->SetBool("IsCutting", carrying);
        if (HoverboardBehavior* board = hoverboard.get()) board->SetCarrying(carrying);
        isCarrying = carrying;
    }
}

void PlayerBehavior::DisableAgent() {
    if (isTutorialMode) return;
    if (Engine::NavMeshAgent* a = agent.get()) a->SetEnabled(false);
}

void PlayerBehavior::EnableAgent() {
    if (isTutorialMode) return;
    if (Engine::NavMeshAgent* a = agent.get()) a->SetEnabled(true);
}

Engine::Vector3 PlayerBehavior::Position() {
    PlayerBehavior* p = instance.get();
    return p ? p->transform().position() : Engine::Vector3(0);
}

void PlayerBehavior::SetPosition(const Engine::Vector3& position) {
    if (PlayerBehavior* p = instance.get()) p->transform().SetPosition(position);
}

Engine::Quaternion PlayerBehavior::Rotation() {
    PlayerBehavior* p = instance.get();
    return p ? p->transform().rotation() : Engine::Quaternion(1, 0, 0, 0);
}

void PlayerBehavior::SetRotation(const Engine::Quaternion& rotation) {
    if (PlayerBehavior* p = instance.get()) p->transform().SetRotation(rotation);
}

Engine::Transform* PlayerBehavior::Transform() {
    PlayerBehavior* p = instance.get();
    return p ? &p->transform() : nullptr;
}

SimpleEntityStorageBehavior* PlayerBehavior::Storage() {
    PlayerBehavior* p = instance.get();
    return p ? p->storage.get() : nullptr;
}

// Without a player or a pile the answer is false, so false does not promise that there is room.
bool PlayerBehavior::IsFull() {
    const SimpleEntityStorageBehavior* s = Storage();
    return s && s->IsFull();
}

void PlayerBehavior::SwapResources(ResourceType newResource, ResourceType prevResource) {
    if (SimpleEntityStorageBehavior* s = storage.get()) s->SwapResources(newResource, prevResource);
}

// Stops at the amount, at a full pile or when no item can be had, whichever comes first. Each item
// is placed just ahead of the player before it is handed to the storage.
void PlayerBehavior::AddItem(ResourceType type, int amount) {
    SimpleEntityStorageBehavior* s = storage.get();
    if (!s) return;
    for (int i = 0; i < amount && !s->IsFull(); ++i) {
        ResourceBehavior* item = ResourceManager::GetResource(type);
        if (!item) return;
        item->transform().SetPosition(transform().position() + transform().forward());
        s->Store(item);
    }
}

void PlayerBehavior::ResetItems() {
    if (SimpleEntityStorageBehavior* s = storage.get()) s->Clear();
}

// Scales the model and not the player's own object. SetGraphics gives each new model a scale of 1,
// so the size lasts until the next change of model.
void PlayerBehavior::SetSize(float size) {
    if (PlayerGraphics* graphics = playerGraphics.get())
        graphics->transform().SetLocalScale(Engine::Vector3(size));
    else if (Engine::Animator* a = playerAnimator.get())
        a->transform().SetLocalScale(Engine::Vector3(size));
}

// Lasts until the speed upgrade next changes, when ApplySpeed takes the base speed from the stage
// again.
void PlayerBehavior::SetMoveSpeed(float moveSpeed) {
    defaultSpeed = moveSpeed;
    maxSpeed = moveSpeed * speedBoostValue;
    ApplyAgentSpeed();
}

// Reaches the storage only; normalPileData is unchanged, so the next change of capacity puts the
// normal layout back.
void PlayerBehavior::SetPileData(std::shared_ptr<ResourcePileData> data) {
    if (SimpleEntityStorageBehavior* s = storage.get()) s->ChangeData(std::move(data));
}

// Lists the wiring and settings; run-time state such as speed, the ridden board and the rod is
// left out.
void PlayerBehavior::Reflect(Engine::TypeBuilder<PlayerBehavior>& t) {
    t.Field("agent", &PlayerBehavior::agent)
        .Field("storage", &PlayerBehavior::storage)
        .Field("normalPileData", &PlayerBehavior::normalPileData)
        .Field("playerAnimator", &PlayerBehavior::playerAnimator)
        .Field("currencyParticleSystem", &PlayerBehavior::currencyParticleSystem)
        .Field("isTutorialMode", &PlayerBehavior::isTutorialMode)
        .Field("developerConsoleEnabled", &PlayerBehavior::developerConsoleEnabled)
        .Field("playerGraphics", &PlayerBehavior::playerGraphics)
        .Field("jetpackTransform", &PlayerBehavior::jetpackTransform)
        .Field("jetpackGraphics", &PlayerBehavior::jetpackGraphics)
        .Field("stream1", &PlayerBehavior::stream1)
        .Field("stream2", &PlayerBehavior::stream2)
        .Field("hoverboardSettings", &PlayerBehavior::hoverboardSettings);
}

// ---- Looks ----

namespace {

// Puts `child` on `holder` with no local offset, turn or scale of its own.
void Hold(Engine::Transform* child, Engine::Transform* holder) {
    // If either is missing nothing moves, so an object whose new holder is absent stays with its
    // current parent.
    if (!child || !holder) return;
    child->SetParent(holder, false);
    child->SetLocalPosition(Engine::Vector3(0.0f));
    child->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    child->SetLocalScale(Engine::Vector3(1.0f));
}

Engine::Transform* FirstChild(Engine::Transform* bone) {
    return bone && bone->childCount() > 0 ? bone->GetChild(0) : nullptr;
}

}  // namespace

// The dust point is the first child of each foot bone. It must be looked up again after every
// change of model, since the old points go with the old model; a missing one just means no dust
// from that foot.
void PlayerBehavior::TakeFeet() {
    PlayerGraphics* graphics = playerGraphics.get();
    leftFootTransform = graphics ? FirstChild(graphics->leftFootBone.get()) : nullptr;
    rightFootTransform = graphics ? FirstChild(graphics->rightFootBone.get()) : nullptr;
}

// The cast gives null for a null product and for products that are not skins, and both are
// ignored. The product is noted even when its model is then refused.
void PlayerBehavior::ApplySkin(StoreProduct* product) {
    auto* skin = dynamic_cast<PlayerSkinProduct*>(product);
    if (!skin) return;
    currentSkinProduct = skin;
    SetGraphics(skin->Model());
}

// Builds the new model completely before giving up the old one, so a faulty template leaves the
// player dressed as before.
void PlayerBehavior::SetGraphics(const Engine::TemplateRef& model) {
    if (model == playerPrefabGraphics) return;
    if (model.empty()) {
        // A skin without a model of its own keeps the model worn now.
        Engine::Debug::LogWarning("[Player]: the skin has no model; the player keeps the one he wears");
        return;
    }
    SimpleEntityStorageBehavior* pile = storage.get();
    Engine::Transform* jetpack = jetpackTransform.get();
    PlayerGraphics* old = playerGraphics.get();
    // The pile and the jetpack hang on the old model and would be destroyed along with it, so they
    // wait on the player's own object during the change.
    if (old) {
        if (pile) Hold(&pile->transform(), &transform());
        if (jetpack) Hold(jetpack, &transform());
    }

    Engine::GameObject* copy = Engine::Instantiate(model, &transform());
    PlayerGraphics* graphics = copy ? copy->GetComponent<PlayerGraphics>() : nullptr;
    if (!graphics) {
        Engine::Debug::LogError("[Player]: the model \"{}\" has no PlayerGraphics; the player keeps the one he wears", model.name());
        if (copy) copy->world().Destroy(copy);
        // Puts both back on the old model. Where it has no holder for one, that one stays on the
        // player.
        if (old) {
            if (pile && old->StorageTransform()) Hold(&pile->transform(), old->StorageTransform());
            if (jetpack && old->JetpackHolderTransform()) Hold(jetpack, old->JetpackHolderTransform());
        }
        return;
    }
    if (old) old->gameObject().world().Destroy(&old->gameObject());

    // Noted only once the model has proved usable, so a refused template is not taken for the worn
    // one at the next call.
    playerPrefabGraphics = model;
    copy->transform().SetLocalScale(Engine::Vector3(1.0f));
    copy->transform().SetLocalPosition(MODEL_OFFSET);
    copy->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    copy->SetActive(true);

    playerGraphics = graphics;
    graphics->Inititalise(this);
    if (pile) Hold(&pile->transform(), graphics->StorageTransform());
    if (jetpack) Hold(jetpack, graphics->JetpackHolderTransform());
    // Must come before the pose is restored, because SetLayerWeight works through playerAnimator
    // and would otherwise reach the old model.
    playerAnimator = graphics->Animator();
    TakeFeet();

    Engine::Animator* a = playerAnimator.get();
    // The new animator knows nothing of a ride or a carry in progress, so the layer weights, the
    // state and the carrying flag are set directly, without a fade.
    if (HoverboardBehavior* board = hoverboard.get()) {
        SetLayerWeight(MOVEMENT_LAYER, 0.0f);
        SetLayerWeight(HOVERBOARD_LAYER, 1.0f);
        if (a) {
            if (isCarrying) {
                a->Play("CarryRide", HOVERBOARD_LAYER, 0.0f);
                a->SetBool("IsCutting", true);
            } else {
                a->Play("Hoverboard Movement", HOVERBOARD_LAYER, 0.0f);
            }
        }
        board->ResetFloatingAnimation(isCarrying);
    } else if (isCarrying && a) {
        a->Play("Carrying");
        a->SetBool("IsCutting", true);
    }
}

void PlayerBehavior::OnStep(bool rightFoot) {
    // Dust belongs to running on foot, so steps raised by the animation while standing, flying or
    // riding are ignored.
    if (!isRunning || isFlying || hoverboard.get()) return;
    Engine::Transform* foot = (rightFoot ? rightFootTransform : leftFootTransform).get();
    if (!foot) return;
    // Found at the first step: the pools are made by the composition root after the player's creation.
    if (!stepPool && PoolManager::PoolExists(STEP_POOL_NAME)) stepPool = PoolManager::GetPoolByName(STEP_POOL_NAME);
    if (!stepPool) return;
    if (Engine::GameObject* dust = stepPool->GetPooledObject(true))
        dust->transform().SetPosition(foot->position() - STEP_DUST_BACK * transform().forward());
}

void PlayerBehavior::CheckFlight() {
    Engine::NavMeshHit hit;
    const bool flying = Engine::NavMesh::SamplePosition(transform().position(), hit, FLIGHT_DISTANCE, FLIGHT_AREA_MASK);
    // SetFlying restarts the jetpack's scaling, so it is called on a change and not on every
    // frame.
    if (flying != isFlying) SetFlying(flying);
}

void PlayerBehavior::SetFlying(bool flying) {
    isFlying = flying;
    if (Engine::Animator* a = playerAnimator.get()) a->SetBool("Is Flying", flying);
    // The previous scaling is stopped first; otherwise a quick landing after take-off would have
    // two tweens pulling the same part to different sizes.
    if (jetpackCase) jetpackCase->Kill();
    jetpackCase.reset();
    Engine::Transform* jetpack = jetpackTransform.get();
    // The jetpack is switched on before it grows. On landing the order is reversed: it shrinks
    // first and is switched off when that has finished, so the shrinking can be seen.
    if (flying && jetpack) jetpack->gameObject().SetActive(true);
    if (WaterStreamBehavior* s = stream1.get()) s->SetIsActive(flying);
    if (WaterStreamBehavior* s = stream2.get()) s->SetIsActive(flying);
    Engine::Transform* graphics = jetpackGraphics.get();
    if (flying) {
        if (graphics) jetpackCase = TweenExtensions::DOScale(*graphics, 1.0f, JETPACK_SCALE_TIME);
        if (jetpackCase) jetpackCase->SetEasing(Ease::Type::SineOut);
        return;
    }
    // The callback runs after the shrinking, when the jetpack may be gone, so it keeps a handle
    // and not a pointer. Without a tween there is nothing to wait for and it is called directly.
    Engine::Handle<Engine::Transform> hold(jetpack);
    auto hide = [hold] {
        if (Engine::Transform* j = hold.get()) j->gameObject().SetActive(false);
    };
    if (graphics) jetpackCase = TweenExtensions::DOScale(*graphics, 0.0f, JETPACK_SCALE_TIME);
    if (jetpackCase)
        jetpackCase->SetEasing(Ease::Type::SineIn)->OnComplete(hide);
    else
        hide();
}

// ---- Hoverboard ----

void PlayerBehavior::SetLayerWeight(int layer, float weight) {
    Engine::Animator* a = playerAnimator.get();
    // Models may have fewer layers than the player uses: one with layers 0 to 2 simply ignores the
    // fishing layer, 3.
    if (a && layer < a->layerCount()) a->SetLayerWeight(layer, weight);
}

// Cross-fades two layers whose weights add up to 1: at v = 0.25 they are 0.75 and 0.25. A fade
// still running in the same slot is stopped first, so mounting and dismounting do not fight over
// the weights. If no tween is made, onComplete is not called, and a caller that relies on it must
// check the slot afterwards.
void PlayerBehavior::FadeLayers(std::shared_ptr<TweenCase>& fadeCase, int fromLayer, int toLayer, float duration,
                                std::function<void()> onComplete) {
    if (fadeCase) fadeCase->Kill();
    Engine::Handle<PlayerBehavior> self(this);
    fadeCase = Tween::DoFloat(0.0f, 1.0f, duration, [self, fromLayer, toLayer](float v) {
        if (PlayerBehavior* p = self.get()) {
            p->SetLayerWeight(fromLayer, 1.0f - v);
            p->SetLayerWeight(toLayer, v);
        }
    });
    if (fadeCase && onComplete) fadeCase->OnComplete(std::move(onComplete));
}

void PlayerBehavior::MountHoverboard() {
    // A second board would be left under the player when the first one leaves.
    if (hoverboard.get()) return;
    if (!hoverboardSettings || hoverboardSettings->hoverboardPrefab.empty()) {
        Engine::Debug::LogError("[Player]: there are no hoverboard settings with a board; the player stays on foot");
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(hoverboardSettings->hoverboardPrefab, &transform());
    HoverboardBehavior* board = copy ? copy->GetComponent<HoverboardBehavior>() : nullptr;
    if (!board) {
        Engine::Debug::LogError("[Player]: the board \"{}\" has no HoverboardBehavior; the player stays on foot",
                                hoverboardSettings->hoverboardPrefab.name());
        if (copy) copy->world().Destroy(copy);
        return;
    }
    Hold(&copy->transform(), &transform());
    hoverboard = board;
    board->SetCarrying(isCarrying);
    FadeLayers(hoverboardFadeCase, MOVEMENT_LAYER, HOVERBOARD_LAYER, MOUNT_FADE_TIME);
    if (Engine::Animator* a = playerAnimator.get()) a->SetTrigger("Hoverboard");
}

void PlayerBehavior::HideHoverboard() {
    HoverboardBehavior* board = hoverboard.get();
    if (!board) return;
    Engine::Animator* a = playerAnimator.get();
    if (a) a->SetTrigger("Run");
    // Forgotten before Hide is called, so IsHoverboardActive is already false during the leaving
    // animation and a new board may be mounted.
    hoverboard.reset();
    board->Hide();
    // Only a model with its animator raises the dismount's event; without one it ends now.
    PlayerGraphics* graphics = playerGraphics.get();
    if (!a || !graphics || !a->isActiveAndEnabled()) OnHoverboardAlmostHidden();
}

// The listeners are told as the fade back begins, not when it ends. Sharing the mount's slot also
// cuts short a mounting fade that is still going.
void PlayerBehavior::OnHoverboardAlmostHidden() {
    FadeLayers(hoverboardFadeCase, HOVERBOARD_LAYER, MOVEMENT_LAYER, DISMOUNT_FADE_TIME);
    onHoverboardHidden.Invoke();
}

void PlayerBehavior::ActivateHoverboard() {
    if (PlayerBehavior* p = instance.get()) p->MountHoverboard();
}

void PlayerBehavior::DisableHoverboard() {
    if (PlayerBehavior* p = instance.get()) p->HideHoverboard();
}

bool PlayerBehavior::DevHoverboard() {
    PlayerBehavior* p = instance.get();
    return p && p->IsHoverboardActive();
}

void PlayerBehavior::SetDevHoverboard(bool value) {
    PlayerBehavior* p = instance.get();
    if (!p) return;
    if (value && !p->IsHoverboardActive())
        p->MountHoverboard();
    else if (!value && p->IsHoverboardActive())
        p->HideHoverboard();
}

// ---- Fishing ----

void PlayerBehavior::ScalePile(float scale, Ease::Type ease) {
    SimpleEntityStorageBehavior* pile = storage.get();
    // A pile kept on the player's own object has no transform of its own to shrink: the player
    // would vanish with it.
    if (!pile || &pile->transform() == &transform()) return;
    // Without a tween the pile takes its final size at once, so it cannot stay shrunk after
    // fishing.
    if (auto tween = TweenExtensions::DOScale(pile->transform(), scale, FISHING_PILE_SCALE_TIME))
        tween->SetEasing(ease);
    else
        pile->transform().SetLocalScale(Engine::Vector3(scale));
}

// The pose, the trigger and the pile change only after the rod has been found, so a failed start
// leaves the player as he was. Input is not switched off here, although OnRodHidden switches it on
// at the end.
Fishing::FishingRodBehavior* PlayerBehavior::StartFishing(const Engine::TemplateRef& rodTemplate) {
    Engine::GameObject* copy = rodTemplate.empty() ? nullptr : Engine::Instantiate(rodTemplate, &transform());
    Fishing::FishingRodBehavior* rod = copy ? copy->GetComponent<Fishing::FishingRodBehavior>() : nullptr;
    if (!rod) {
        Engine::Debug::LogError("[Player]: the rod \"{}\" has no FishingRodBehavior; the player cannot fish", rodTemplate.name());
        if (copy) copy->world().Destroy(copy);
        return nullptr;
    }
    FadeLayers(fishingFadeCase, MOVEMENT_LAYER, FISHING_LAYER, FISHING_FADE_IN_TIME);
    copy->transform().SetLocalPosition(Engine::Vector3(0.0f));
    copy->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    fishingRod = rod;
    if (Engine::Animator* a = playerAnimator.get()) a->SetTrigger("Fishing");
    ScalePile(0.0f, Ease::Type::SineIn);
    return rod;
}

void PlayerBehavior::ThrowFishingRod() {
    if (Engine::Animator* a = playerAnimator.get()) a->SetTrigger("Fishing");
    if (Fishing::FishingRodBehavior* rod = fishingRod.get()) rod->Throw();
}

void PlayerBehavior::CatchFish() {
    if (Engine::Animator* a = playerAnimator.get()) a->SetTrigger("Catch Fish");
    if (Fishing::FishingRodBehavior* rod = fishingRod.get()) rod->Catch();
}

void PlayerBehavior::StopFishing(bool restore) {
    // Kept until the fade at the end of OnRodHidden, which is when the board is mounted. Without a
    // rod that ending is run straight away.
    shouldRestoreHoverboard = restore;
    if (Engine::Animator* a = playerAnimator.get()) a->SetTrigger("Stop Fishing");
    Fishing::FishingRodBehavior* rod = fishingRod.get();
    if (!rod) {
        OnRodHidden();
        return;
    }
    rod->CatchAndHide();
    // A second stop before the rod is hidden replaces the earlier handler, so one event does not
    // run the ending twice.
    if (rodHiddenConnection) rod->onRodHidden.Remove(rodHiddenConnection);
    rodHiddenConnection = rod->onRodHidden.Add(this, [this] { OnRodHidden(); });
    // Only a rod with its animator reports that it is hidden; without one it is put away now.
    const Engine::Animator* ra = rod->animator.get();
    if (!ra || !ra->isActiveAndEnabled()) OnRodHidden();
}

void PlayerBehavior::OnRodHidden() {
    if (Fishing::FishingRodBehavior* rod = fishingRod.get()) {
        // The handler is removed while the rod still exists, as the event belongs to the rod and
        // goes with it.
        if (rodHiddenConnection) rod->onRodHidden.Remove(rodHiddenConnection);
        rod->gameObject().world().Destroy(&rod->gameObject());
    }
    rodHiddenConnection = {};
    fishingRod.reset();
    isInputActive = true;
    Engine::Handle<PlayerBehavior> self(this);
    // Clearing the flag before mounting makes a repeated call harmless. The handle covers a player
    // destroyed during the fade, and the spawner's pause is lifted only when a board is to be
    // restored.
    auto restore = [self] {
        PlayerBehavior* p = self.get();
        if (!p || !p->shouldRestoreHoverboard) return;
        p->shouldRestoreHoverboard = false;
        HoverboardSpawner::IsPaused = false;
        p->MountHoverboard();
    };
    FadeLayers(fishingFadeCase, FISHING_LAYER, MOVEMENT_LAYER, FISHING_FADE_OUT_TIME, restore);
    // FadeLayers drops the callback when it gets no tween, so the board is restored directly here.
    if (!fishingFadeCase) restore();
    ScalePile(1.0f, Ease::Type::SineOut);
}

}  // namespace Orvane::Kelporia
