/*
 * Runs the fishing mode from a customer's request to the delivery of the catch. SetRequirements
 * stores a request as counts of fish kinds; entering the fishing zone then fills the water and
 * switches camera, rod, pages and water colour. From there events drive the loop: OnFishHooked
 * settles the counts, and OnFishCaught throws again, offers more hooks or leads to ExitFishing,
 * which undoes the switches and hands the caught fish to the customer. isActive marks a request in
 * progress, isFishing the player being in the mode. Initialise needs the fish spawner that Awake
 * creates.
 */
#include "fishing/FishingController.h"

#include <algorithm>
#include <cmath>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Shader.h"
#include "fishing/FishBehavior.h"
#include "fishing/FishSpawner.h"
#include "fishing/FishesDatabase.h"
#include "fishing/FishingAreaBehavior.h"
#include "fishing/FishingCustomerBehavior.h"
#include "fishing/FishingFloatBehavior.h"
#include "fishing/FishingHookUIBehavior.h"
#include "fishing/FishingRequest.h"
#include "fishing/FishingRodBehavior.h"
#include "fishing/FishingRodPlaceBehavior.h"
#include "fishing/FishingTutorial.h"
#include "fishing/FishingZoneBehavior.h"
#include "fishing/UIFishing.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/level/SeaportBehavior.h"
#include "port/settings/SettingsController.h"
#include "port/upgrades/FishingRodUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/camera/CameraController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/UIGame.h"
#include "progression/ui/UIRewardWindow.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;
using Engine::Vector3;

namespace {
// A vector shorter than 1e-5 gives zero, since dividing by a length of zero would yield NaN.
// Update relies on this when a fish's velocity and the push from the border cancel out.
Vector3 Normalised(const Vector3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Vector3{0.0f} : v / length;
}

int BaseColorId() {
    static const int id = Engine::Shader::PropertyToID(FishingController::BASE_COLOR);
    return id;
}

// Takes one fish of the kind off the counts. An entry that reaches zero is erased, so a single
// Fish1 leaves the counts empty, and OnFishCaught can read empty() as a finished request. The
// return after erase matters, because the iterator is no longer valid. A kind not listed changes
// nothing.
void Decrement(FishCounts& counts, FishType type) {
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it->first != type) continue;
        if (--it->second <= 0) counts.erase(it);
        return;
    }
}
}  // namespace

// ---- creation and set-up ----

void FishingController::Awake() {
    instance = this;
    if (FishingZoneBehavior* zone = fishingZone.get())
        zone->onPlayerEnteredFishingZone.Add(this, &FishingController::PlayerEnteredFishingZone);
    // The colour read here is the one the water returns to after fishing. Its alpha is forced to 1
    // and written back, so the material and the stored value agree from the start.
    if (waterMaterial) {
        initialWaterColor = waterMaterial->GetColor(BaseColorId());
        initialWaterColor.a = 1.0f;
        waterMaterial->SetColor(BaseColorId(), initialWaterColor);
    }
    uiRewardWindow = UIController::GetPage<UIRewardWindow>();
    fishSpawner = std::make_shared<FishSpawner>(fishesDatabase);
    UIGame::FocusCustomer().Add(this, [] { FocusCustomer(); });
}

void FishingController::OnDestroy() {
    StopWaterTween();
    // The material outlives the level: it goes back to its colour outside the mode.
    if (isFishing && waterMaterial) SetWaterColor(initialWaterColor);
    UIGame::FocusCustomer().RemoveAll(this);
    // Another controller may already have taken over the instance; its handle must then stay.
    if (instance.get() == this) instance.reset();
}

// Runs after Awake, whose fishSpawner it passes to the area. The parts are connected first, and
// only then is one of three states chosen: locked, unlocked with the tutorial still to do, or open
// for requests. Activate and StartTutorial put those parts to work, so they must come last.
void FishingController::Initialise() {
    player = PlayerBehavior::Instance();
    uiGame = UIGame::Instance();
    uiFishing = UIController::GetPage<UIFishing>();
    if (!uiRewardWindow) uiRewardWindow = UIController::GetPage<UIRewardWindow>();
    if (UIFishing* page = uiFishing.get()) page->onFishingUIClosed.Add(this, &FishingController::ExitFishing);
    else Engine::Debug::LogWarning("[Fishing]: The main scene has no fishing page; fishing shows no requests or hooks");

    Fishing::FishingTutorial* tutorial = fishingTutorial.get();
    if (tutorial) {
        tutorial->Initialise();
        tutorial->LinkFishingController(this);
    }
    fishingRV.Initialise(this);
    if (FishingAreaBehavior* area = fishingArea.get()) area->spawner = fishSpawner;

    if (FishingCustomerBehavior* customer = fishingCustomer.get()) {
        customer->Initialise(this);
        if (MoneyStackBehaviour* stack = customer->MoneyStack())
            stack->OnMoneyPickedUp().Add(this, &FishingController::OnMoneyPicked);
    } else {
        Engine::Debug::LogError("[Fishing]: The fishing mode has no customer");
    }
    fishingRequestSpawner.Initialise(this);
    // Fetched before Activate below, as SetRequirements adds the upgrade level to the hooks and
    // counts it as zero without an upgrade.
    fishingRodUpgrade = UpgradesController::GetUpgrade<FishingRodUpgrade>(fishingRodeUpgradeType);

    FishingRodPlaceBehavior* rodPlace = fishingRodPlace.get();
    if (ExperienceController::IsItemUnlocked(lockedType)) {
        isUnlocked = true;
        SkipTutorialIfAsked();
        if (LockedByXPIndicator* badge = lockedByXPIndicator.get()) badge->gameObject().SetActive(false);
        if (IsTutorialFinished()) {
            fishingRequestSpawner.Activate();
            if (rodPlace) rodPlace->Init(false, true);
            fishingRV.Activate();
        } else {
            if (tutorial) tutorial->StartTutorial();
            if (rodPlace) rodPlace->Init(true, false);
        }
    } else {
        isUnlocked = false;
        if (LockedByXPIndicator* badge = lockedByXPIndicator.get()) {
            badge->Show();
            badge->Init(this, lockedType);
        }
        if (rodPlace) rodPlace->Init(true, false);
    }
    isInitialised = true;
}

void FishingController::SkipTutorialIfAsked() {
    // A game started with tutorials skipped finishes this one too, once it would begin.
    Fishing::FishingTutorial* tutorial = fishingTutorial.get();
    TutorialController* tutorials = TutorialController::Instance();
    if (tutorial && tutorials && tutorials->skipTutorials && !tutorial->IsFinished()) tutorial->FinishTutorial();
}

// A missing tutorial counts as finished, so a scene without one goes straight to normal requests.
bool FishingController::IsTutorialFinished() const {
    const Fishing::FishingTutorial* tutorial = fishingTutorial.get();
    return !tutorial || tutorial->IsFinished();
}

// Takes over where the locked branch of Initialise stopped. The skip is tried first; if the
// tutorial is still open after it, the requests wait for OnTutorialFinished.
void FishingController::OnObjectUnlocked(LockedByXPItem) {
    isUnlocked = true;
    if (LockedByXPIndicator* badge = lockedByXPIndicator.get()) badge->gameObject().SetActive(false);
    SkipTutorialIfAsked();
    if (!IsTutorialFinished()) {
        if (Fishing::FishingTutorial* tutorial = fishingTutorial.get()) tutorial->StartTutorial();
        return;
    }
    fishingRequestSpawner.Activate();
    if (FishingRodPlaceBehavior* rodPlace = fishingRodPlace.get()) rodPlace->Show(false);
}

// ---- requests ----

void FishingController::SetRequirements(const FishingRequest& request) {
    // One request at a time: a new one is ignored until OnRequestCompleted clears isActive.
    if (isActive) return;
    isActive = true;
    // The request is kept in three forms: requirements stays whole for the page, requirementsLeft
    // shrinks as fish are hooked, and requirementsWaiting lists the single fish not yet put in the
    // water. Two Fish1 and one Boot become the list Fish1, Fish1, Boot.
    requirements = request.Fish();
    requirementsLeft = requirements;
    caughtFishes.clear();
    requirementsWaiting.clear();
    swimmingFish.clear();
    for (const auto& [kind, count] : requirements)
        for (int i = 0; i < count; ++i) requirementsWaiting.push_back(kind);

    if (IsTutorialFinished()) {
        int total = 0;
        for (const auto& entry : requirements) total += entry.second;
        // Three wanted fish at upgrade level 2 give five hooks, so the level is the number of
        // wrong catches the player can afford.
        hooksAmount = total + (fishingRodUpgrade ? fishingRodUpgrade->UpgradeLevel() : 0);
    } else {
        hooksAmount = TUTORIAL_HOOKS;
    }
    if (FishingZoneBehavior* zone = fishingZone.get()) zone->Spawn();
    requirementsInWaterCount = 0;
    FishingCustomerBehavior* customer = fishingCustomer.get();
    if (customer) customer->Activate(request);
    if (UIGame* ui = uiGame.get()) {
        ui->ResetFishingPreviewState();
        // The button is for a player away from the customer, so it is not shown within range;
        // PlayerEnteredZone and PlayerLeavedZone switch it from then on.
        if (!customer || !DistanceToggle::IsInRange(customer->RequestUIIndicator())) ui->ShowFishingButton();
    }
}

void FishingController::ActivateRequest(int fishesAmount) {
    SetRequirements(FishingRequest(fishesAmount, GetRewardAmount()));
    isRewardedRequest = false;
}

void FishingController::ActivateRewardedRequest(int rewardAmount) {
    SetRequirements(FishingRequest(REWARDED_REQUEST_FISH, rewardAmount));
    isRewardedRequest = true;
}

void FishingController::DEVSetRequest() { SetRequirements(FishingRequest(REWARDED_REQUEST_FISH, GetRewardAmount())); }

int FishingController::RewardAmountFor(int rvMoney, float r) {
    const float rounded = std::nearbyint(r * static_cast<float>(rvMoney) / 50.0f);  // halves to even
    const int reward = std::isfinite(rounded) ? static_cast<int>(rounded) * 50 : 0;
    return reward < 1 ? 500 : reward;
}

int FishingController::GetRewardAmount() const {
    return RewardAmountFor(LevelController::GetRVMoneyAmount(), Engine::Random::Range(0.1f, 0.2f));
}

int FishingController::GetRVRewardAmount() const { return LevelController::GetRVMoneyAmount(); }

// isRewardedRequest is read now, not when the delay ends. The callback holds a handle rather than
// a bare pointer, so it does nothing if the controller is gone by then; the other delayed calls
// here do the same.
void FishingController::ActivateFishingRV(float delay) {
    if (isRewardedRequest) return;
    Engine::Handle<FishingController> self(this);
    Tween::DelayedCall(delay, [self] {
        if (FishingController* controller = self.get()) controller->fishingRV.Activate();
    });
}

// isActive is cleared first, because SetRequirements would refuse a request started from within
// the spawner's call. IsSeagulPaused, set in StartFishing, lasts until here and not just until the
// player leaves the mode.
void FishingController::OnRequestCompleted() {
    isActive = false;
    fishingRequestSpawner.OnRequestCompleted();
    UIGame::IsSeagulPaused = false;
}

void FishingController::OnTutorialFinished() { fishingRequestSpawner.Activate(); }

void FishingController::OnMoneyPicked() {
    fishingRequestSpawner.OnMoneyPicked();
    ActivateFishingRV(MONEY_PICKED_RV_DELAY);
}

void FishingController::PlayerEnteredZone() {
    if (!isActive) return;
    if (UIGame* ui = uiGame.get()) ui->HideFishingButton();
}

void FishingController::PlayerLeavedZone() {
    if (!isActive) return;
    if (UIGame* ui = uiGame.get()) ui->ShowFishingButton();
}

// Does nothing without a request in progress. The indicator is forced on for the camera move and
// released by the callback, which goes through a handle as the customer may be destroyed
// meanwhile.
void FishingController::FocusCustomer() {
    FishingController* controller = instance.get();
    if (!controller || !controller->isActive) return;
    FishingCustomerBehavior* customer = controller->fishingCustomer.get();
    if (!customer) return;
    customer->RequestUIIndicator().EnableForceActivation();
    Engine::GameObject* point = customer->CameraPreviewPoint();
    const Vector3 at = point ? point->transform().position() : customer->transform().position();
    Engine::Handle<FishingCustomerBehavior> customerRef(customer);
    TutorialCamera::Focus(at, CUSTOMER_FOCUS_TIME, {}, {},
                          [customerRef] {
                              if (FishingCustomerBehavior* c = customerRef.get()) c->RequestUIIndicator().DisableForceActivation();
                          },
                          true);
}

// ---- entering and leaving ----

void FishingController::PlayerEnteredFishingZone() {
    // isFishing is set before the mode starts, so a second entry event is ignored. With a
    // hoverboard StartFishing waits for onHoverboardHidden, but input is blocked and the water
    // filled at once in both cases.
    PlayerBehavior* p = player.get();
    if (!p || isFishing) return;
    isFishing = true;
    shouldRespawnHoverboard = p->IsHoverboardActive();
    if (shouldRespawnHoverboard) {
        HoverboardSpawner::IsPaused = true;
        p->HideHoverboard();
        p->onHoverboardHidden.Add(this, &FishingController::StartFishing);
        isWaitingOnHover = true;
    } else {
        StartFishing();
    }
    p->SetIsInputActive(false);
    PopulateFishingArea();
    if (FishingZoneBehavior* zone = fishingZone.get()) zone->Hide();
    AnalyticsController::OnFishingStarted();
    if (UIGame* ui = uiGame.get()) ui->HideFishingButton();
}

const Engine::TemplateRef* FishingController::RodTemplate() const {
    if (!fishingRodUpgrade) return nullptr;
    const FishingRodStage* stage = fishingRodUpgrade->GetCurrentStage();
    return stage ? &stage->RodTemplate() : nullptr;
}

float FishingController::CatchingDuration() const {
    const FishingRodStage* stage = fishingRodUpgrade ? fishingRodUpgrade->GetCurrentStage() : nullptr;
    return stage ? stage->FishCatchingDuration() : 1.0f;
}

void FishingController::StartFishing() {
    PlayerBehavior* p = player.get();
    // When the hoverboard event brought us here, the listener is removed first, so that hiding a
    // board later does not start the mode again.
    if (isWaitingOnHover) {
        if (p) p->onHoverboardHidden.Remove(this, &FishingController::StartFishing);
        isWaitingOnHover = false;
    }
    OnFishingStarted.Invoke();

    FishingAreaBehavior* area = fishingArea.get();
    const Engine::TemplateRef* rodTemplate = RodTemplate();
    rod = (p && rodTemplate) ? p->StartFishing(*rodTemplate) : nullptr;
    if (FishingRodBehavior* r = rod.get()) {
        if (area) r->onSpawnFloat.Add(area, &FishingAreaBehavior::SpawnFloat);
    } else if (area) {
        area->SpawnFloat();  // no rod to cast it: the float is put on the water at once
    }

    UIGame* ui = uiGame.get();
    if (ui) ui->HideTopPanel();
    UIGame::IsSeagulPaused = true;
    Engine::Handle<FishingController> self(this);
    // The page waits for HiddenPageDelay after the top panel is told to hide; the isFishing check
    // keeps it shut if the player has left in the meantime.
    Tween::DelayedCall(ui ? ui->HiddenPageDelay : 0.0f, [self] {
        FishingController* controller = self.get();
        if (!controller || !controller->isFishing) return;
        if (UIFishing* page = controller->uiFishing.get())
            page->Open(controller->requirements, controller->hooksAmount, controller->IsTutorialFinished());
    });

    if (CameraController::HasCamera(CameraType::Fishing)) CameraController::EnableCamera(CameraType::Fishing);
    // The target jumps to the player and glides back to its own place, so the view starts where
    // the player stands. A tween still running is killed, as two would move the same object.
    if (Engine::GameObject* target = fishingCameraTarget.get()) {
        CameraController::SetMainTarget(&target->transform());
        const Vector3 rest = target->transform().position();
        target->transform().SetPosition(PlayerBehavior::Position());
        if (cameraTween) cameraTween->Kill();
        cameraTween = TE::DOMove(target->transform(), rest, CAMERA_MOVE_TIME)->SetEasing(Ease::Type::SineInOut)->OnComplete([] {
            if (FloatingJoystick* stick = FloatingJoystick::Instance()) stick->ActivateTutor();
        });
    }
    // Switched on before the colour changes; ExitFishing switches it off only when the colour is
    // back.
    if (SeaportBehavior* seaport = LevelController::Seaport()) seaport->SetUnderwaterActive(true);
    TweenWaterColor(fishingWaterColor, {});
    SettingsController::StartFishing();
}

void FishingController::ExitFishing() {
    // The page's close button can come while the last catch already ends the mode.
    if (!isFishing) return;
    OnFishingFinished.Invoke();

    if (UIFishing* page = uiFishing.get()) page->Hide();
    Engine::Handle<FishingController> self(this);
    Tween::DelayedCall(TOP_PANEL_DELAY, [self] {
        FishingController* controller = self.get();
        if (UIGame* ui = controller ? controller->uiGame.get() : nullptr) ui->ShowTopPanel();
    });

    PlayerBehavior* p = player.get();
    // The player can leave while the board is still being hidden; without this StartFishing would
    // run after the exit.
    if (isWaitingOnHover) {
        if (p) p->onHoverboardHidden.Remove(this, &FishingController::StartFishing);
        isWaitingOnHover = false;
    }
    if (p) p->StopFishing(shouldRespawnHoverboard);
    rod.reset();
    // The fish are deactivated, not destroyed, so both listeners are taken off by hand. Handles to
    // fish already gone are skipped.
    for (auto& handle : swimmingFish) {
        FishBehavior* fish = handle.get();
        if (!fish) continue;
        fish->onHooked.Remove(this, &FishingController::OnFishHooked);
        fish->onCaught.Remove(this, &FishingController::OnFishCaught);
        fish->gameObject().SetActive(false);
    }
    swimmingFish.clear();

    if (CameraController::HasCamera(CameraType::Main)) CameraController::EnableCamera(CameraType::Main);
    // The target glides to the player, and the callback puts it back at the position read here,
    // which the next StartFishing takes as the end of its own glide. The main target becomes the
    // player only after the glide, so the view does not jump.
    if (Engine::GameObject* target = fishingCameraTarget.get()) {
        const Vector3 rest = target->transform().position();
        Engine::Handle<Engine::GameObject> targetRef(target);
        if (cameraTween) cameraTween->Kill();
        cameraTween = TE::DOMove(target->transform(), PlayerBehavior::Position(), CAMERA_MOVE_TIME)
                          ->SetEasing(Ease::Type::SineInOut)
                          ->OnComplete([targetRef, rest] {
                              if (Engine::GameObject* t = targetRef.get()) t->transform().SetPosition(rest);
                              CameraController::SetMainTarget(PlayerBehavior::Transform());
                          });
    }
    TweenWaterColor(initialWaterColor, [] {
        if (SeaportBehavior* seaport = LevelController::Seaport()) seaport->SetUnderwaterActive(false);
    });
    SettingsController::StopFishing();
    if (FishingAreaBehavior* area = fishingArea.get()) {
        area->Hide();
        if (FishingFloatBehavior* fishingFloat = area->FishingFloat()) fishingFloat->Clear();
    }
    AnalyticsController::OnFishingCompleted(static_cast<int>(caughtFishes.size()));
    isFishing = false;

    // A copy, since SetRequirements clears caughtFishes while the customer gets the list only
    // after CUSTOMER_DELAY. It may hold fewer fish than requested, or none.
    const std::vector<FishType> caught = caughtFishes;
    Tween::DelayedCall(CUSTOMER_DELAY, [self, caught] {
        FishingController* controller = self.get();
        if (FishingCustomerBehavior* customer = controller ? controller->fishingCustomer.get() : nullptr)
            customer->CompleteRequest(caught);
    });
}

// ---- the water ----

void FishingController::SetWaterColor(const Engine::Color& color) {
    if (waterMaterial) waterMaterial->SetColor(BaseColorId(), color);
}

void FishingController::StopWaterTween() {
    if (waterTween) waterTween->Kill();
    waterTween.reset();
}

// The old tween is stopped first, as two would write the same colour. Without a material
// onComplete is called at once, so work that hangs on it, such as switching the underwater part
// off, still happens.
void FishingController::TweenWaterColor(const Engine::Color& color, std::function<void()> onComplete) {
    StopWaterTween();
    if (!waterMaterial) {
        if (onComplete) onComplete();
        return;
    }
    waterTween = TE::DOColor(waterMaterial, BaseColorId(), color, WATER_COLOR_TIME);
    if (onComplete) waterTween->OnComplete(std::move(onComplete));
}

// The tutorial gets one required fish, marked with an arrow, and some boots. Normal play releases
// at most two required fish and fills up with others; OnFishCaught releases the remaining required
// ones later.
void FishingController::PopulateFishingArea() {
    FishBehavior* first = SpawnRequiredFish();
    if (!IsTutorialFinished()) {
        if (first) first->SpawnTutorArrow();
        SpawnFish(FishType::Boot, TUTORIAL_BOOTS);
        return;
    }
    if (!requirementsWaiting.empty()) SpawnRequiredFish();
    // Kinds the database lacks give no fish; the tries are bounded so that the fill still ends.
    for (int tries = 0; static_cast<int>(swimmingFish.size()) < WATER_FISH_COUNT && tries < 4 * WATER_FISH_COUNT; ++tries)
        SpawnOtherFish();
}

FishBehavior* FishingController::SpawnFish(FishType type) {
    FishingAreaBehavior* area = fishingArea.get();
    if (!area || !fishSpawner) return nullptr;
    Vector3 position = area->GetRandomPointInside();
    const Engine::Quaternion rotation = Engine::Math::Euler(0.0f, 360.0f * Engine::Random::value(), 0.0f);
    FishBehavior* fish = fishSpawner->SpawnFish(type, position, rotation);
    if (!fish) return nullptr;
    // The random point has the area object's height, so y is replaced by FISH_DEPTH before Spawn
    // is called.
    position = fish->Position();
    position.y = FISH_DEPTH;
    fish->transform().SetPosition(position);
    fish->Spawn();
    fish->SetVelocity(fish->transform().forward());
    fish->SetCatchingSpeed(CatchingDuration());
    fish->onHooked.Add(this, &FishingController::OnFishHooked);
    swimmingFish.emplace_back(fish);
    return fish;
}

void FishingController::SpawnFish(FishType type, int count) {
    for (int i = 0; i < count; ++i) SpawnFish(type);
}

FishBehavior* FishingController::SpawnRequiredFish() {
    if (requirementsWaiting.empty()) return nullptr;
    // Entries stand for single fish, so with Fish1, Fish1, Fish2 waiting, two of the three lead to
    // Fish1. Only a fish that really appeared raises requirementsInWaterCount.
    const int index = Engine::Random::Range(0, static_cast<int>(requirementsWaiting.size()));
    const FishType kind = requirementsWaiting[static_cast<std::size_t>(index)];
    requirementsWaiting.erase(requirementsWaiting.begin() + index);
    FishBehavior* fish = SpawnFish(kind);
    if (fish) ++requirementsInWaterCount;
    return fish;
}

FishBehavior* FishingController::SpawnOtherFish() {
    FishType kind = FishType::None;
    // Draws again while the kind is None or still waiting, so these fish do not use up a place in
    // requirementsWaiting. A wanted kind that has left that list can be drawn, and catching it
    // counts as long as requirementsLeft still needs it.
    while (kind == FishType::None ||
           std::find(requirementsWaiting.begin(), requirementsWaiting.end(), kind) != requirementsWaiting.end())
        kind = FISH_TYPES[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(FISH_TYPES.size())))];
    return SpawnFish(kind);
}

void FishingController::Update() {
    FishingAreaBehavior* area = fishingArea.get();
    if (!area || swimmingFish.empty()) return;
    const Vector3 centre = area->transform().position();
    for (auto& handle : swimmingFish) {
        FishBehavior* fish = handle.get();
        if (!fish) continue;
        Vector3 velocity = fish->Velocity();
        const DuoFloat distance = area->GetMinDistanceToBorders(fish->Position());
        // Near a border a push towards the centre is added to the heading, so the fish bends away
        // instead of turning on the spot. The push has no vertical part, and the sum is normalised
        // again, so steering changes the direction and not the speed.
        if (distance.firstValue < BORDER_DISTANCE || distance.secondValue < BORDER_DISTANCE) {
            Vector3 toCentre = centre - fish->Position();
            toCentre.y = 0.0f;
            velocity += BORDER_STEER * Normalised(toCentre);
        }
        fish->SetVelocity(Normalised(velocity));
    }
}

// ---- catching ----

void FishingController::ThrowRod() {
    // With a rod the player throws it, and the float appears when the rod raises onSpawnFloat;
    // without one the float is set straight away.
    if (PlayerBehavior* p = player.get(); p && rod.get())
        p->ThrowFishingRod();
    else if (FishingAreaBehavior* area = fishingArea.get())
        area->SpawnFloat();
}

void FishingController::OnFishHooked(FishBehavior* fish) {
    if (!fish) return;
    // Removed first, so that one fish uses up one hook at most.
    fish->onHooked.Remove(this, &FishingController::OnFishHooked);
    if (PlayerBehavior* p = player.get()) p->CatchFish();
    if (FishingFloatBehavior* fishingFloat = FishingFloat()) fishingFloat->OnFishHooked();

    const FishType kind = fish->Type();
    Engine::Handle<FishingController> self(this);
    if (CountOf(requirementsLeft, kind) > 0) {
        Decrement(requirementsLeft, kind);
        fish->CatchSuccess();
        --requirementsInWaterCount;
        caughtFishes.push_back(kind);
        Tween::DelayedCall(ROWS_UPDATE_DELAY, [self] {
            FishingController* controller = self.get();
            if (UIFishing* page = controller ? controller->uiFishing.get() : nullptr)
                page->UpdateRequrements(controller->requirementsLeft);
        });
    } else {
        fish->CatchFail();
    }
    // A wrong fish costs a hook just like a right one. The number is copied, so the panel shows
    // the count after this catch even if hooksAmount changes before the delay ends; the row update
    // above reads requirementsLeft when it fires.
    --hooksAmount;
    const int hooks = hooksAmount;
    Tween::DelayedCall(HOOKS_UPDATE_DELAY, [self, hooks] {
        FishingController* controller = self.get();
        UIFishing* page = controller ? controller->uiFishing.get() : nullptr;
        if (FishingHookUIBehavior* panel = page ? page->hooksPanel.get() : nullptr) panel->ChangeAmount(hooks);
    });
    fish->onCaught.Add(this, &FishingController::OnFishCaught);
}

void FishingController::OnFishCaught(FishBehavior* fish) {
    if (fish) fish->onCaught.Remove(this, &FishingController::OnFishCaught);
    if (!isFishing) return;  // pulled up after the player left the mode
    Engine::Handle<FishingController> self(this);
    // Checked before the hooks, so a last hook that completes the request ends the mode without an
    // offer: with one hook and one Fish1 left, catching a Fish1 leads to ExitFishing.
    if (requirementsLeft.empty()) {
        Tween::DelayedCall(EXIT_DELAY, [self] {
            if (FishingController* controller = self.get()) controller->ExitFishing();
        });
        return;
    }
    if (hooksAmount <= 0) {
        UIRewardWindow* window = uiRewardWindow.get();
        if (!window) window = UIController::GetPage<UIRewardWindow>();
        if (!window) {
            ExitFishing();
            return;
        }
        // The rod is not thrown while the window waits for an answer; the two callbacks carry on
        // from here.
        window->InitialiseAndActivate(
            RVType::FishingHooks, false, 0,
            [self] {
                if (FishingController* controller = self.get()) controller->OnMoreHooksRegected();
            },
            [self] {
                if (FishingController* controller = self.get()) controller->OnMoreHooksGranted();
            });
        return;
    }
    ThrowRod();
    // The tutorial keeps the fish it began with. In normal play a catch brings in one new fish, a
    // required one when the water holds one or none of them and some are still waiting.
    if (!IsTutorialFinished()) return;
    if (requirementsInWaterCount <= 1 && !requirementsWaiting.empty())
        SpawnRequiredFish();
    else
        SpawnOtherFish();
}

void FishingController::OnMoreHooksGranted() {
    // The answer can arrive after the player has left the mode; the hooks are then dropped.
    if (!isFishing) return;
    hooksAmount = EXTRA_HOOKS;
    if (UIFishing* page = uiFishing.get())
        if (FishingHookUIBehavior* panel = page->hooksPanel.get()) panel->ChangeAmountNoAnimation(hooksAmount);
    ThrowRod();
}

// The customer still receives what was caught so far, as ExitFishing passes it on.
void FishingController::OnMoreHooksRegected() { ExitFishing(); }

// ---- statics ----

FishingFloatBehavior* FishingController::FishingFloat() {
    // Null when no controller is alive or it has no area, so callers check the result as
    // OnFishHooked does.
    FishingController* controller = instance.get();
    if (!controller) return nullptr;
    FishingAreaBehavior* area = controller->fishingArea.get();
    return area ? area->FishingFloat() : nullptr;
}

Fishing::FishesDatabase* FishingController::FishesDatabase() {
    FishingController* controller = instance.get();
    return controller ? controller->fishesDatabase.get() : nullptr;
}

// Each name repeats its member's spelling, fishingRodeUpgradeType included. Running state such as
// the counts, the hooks and the tweens is not listed.
void FishingController::Reflect(Engine::TypeBuilder<FishingController>& t) {
    t.Field("fishingRodeUpgradeType", &FishingController::fishingRodeUpgradeType)
        .Field("lockedType", &FishingController::lockedType)
        .Field("fishingRequestSpawner", &FishingController::fishingRequestSpawner)
        .Field("fishingRV", &FishingController::fishingRV)
        .Field("fishesDatabase", &FishingController::fishesDatabase)
        .Field("fishingZone", &FishingController::fishingZone)
        .Field("fishingArea", &FishingController::fishingArea)
        .Field("fishingRodPlace", &FishingController::fishingRodPlace)
        .Field("fishingCustomer", &FishingController::fishingCustomer)
        .Field("lockedByXPIndicator", &FishingController::lockedByXPIndicator)
        .Field("fishingTutorial", &FishingController::fishingTutorial)
        .Field("fishingCameraTarget", &FishingController::fishingCameraTarget)
        .Field("waterMaterial", &FishingController::waterMaterial)
        .Field("fishingWaterColor", &FishingController::fishingWaterColor);
}

}  // namespace Orvane::Kelporia::Fishing
