/*
 * Plays the game through one scripted finger on the floating joystick. Walking and float steering
 * both turn a direction in the world into a drag of the stick in Push, and each push or release
 * advances the game by one frame. Fishing chooses a target among the swimming fish, steers the
 * float at it and watches the hook count for a catch. The finger is bound to the current world and
 * `pressed` remembers whether it is down, so StartGame has to come before any movement.
 */
#include "tests/fishing/game/FishingGameFixture.h"

#include <algorithm>
#include <set>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "fishing/FishBehavior.h"
#include "fishing/FishingController.h"
#include "fishing/FishingFloatBehavior.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/save/SaveController.h"
#include "tests/support/game/GameWorld.h"

namespace Orvane::Kelporia::Fishing::Testing {

namespace {
// Where the finger rests, clear of the pages' buttons, and how far a full push goes: the stick's
// canvas matches the screen's height to 1920 units.
Engine::Vector2 StickAt() {
    return {0.5f * static_cast<float>(Engine::Screen::width()), 0.365f * static_cast<float>(Engine::Screen::height())};
}
// On a screen 960 pixels high a radius of 100 becomes 50 pixels.
float StickReach(float radius) { return radius * static_cast<float>(Engine::Screen::height()) / 1920.0f; }

// The camera's turn about the vertical, which the stick's axes follow.
Engine::Quaternion CameraYaw() {
    const Engine::Camera* camera = Engine::Camera::main();
    // Only the yaw counts, since the camera's pitch would tilt a ground direction out of the
    // plane. Without a main camera the push follows the world's axes.
    return camera ? Engine::Math::Euler(0.0f, camera->transform().eulerAngles().y, 0.0f) : Engine::Quaternion{1, 0, 0, 0};
}
}  // namespace

FishingGameTest::FishingGameTest() {
    Engine::Random::InitState(11);
}

// The finger, a member of this class, is destroyed before the inherited world it was built on.
FishingGameTest::~FishingGameTest() = default;

bool FishingGameTest::StartGame(bool skipTutorials) {
    const bool started = LevelGameTest::StartGame(skipTutorials);
    finger = std::make_unique<Engine::ScriptedInput>(*world);
    pressed = false;
    return started;
}

bool FishingGameTest::Restart(bool skipTutorials) {
    // A failed save returns before anything is torn down.
    if (!SaveController::ForceSave()) return false;
    finger.reset();
    // The old world goes before the new one is built; assigning over it would have both alive for
    // a moment.
    world.reset();
    world = std::make_unique<Engine::World>();
    if (std::string error; !Kelporia::Testing::PrepareGameWorld(*world, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return StartGame(skipTutorials);
}

FishingController* FishingGameTest::Fishing() const { return FishingController::Instance(); }

void FishingGameTest::Push(const Engine::Vector3& direction) {
    // The stick turns with the camera: undo its turn to find the push on the screen.
    Engine::Vector3 input = glm::inverse(CameraYaw()) * direction;
    // Only longer pushes are cut to 1; a shorter one stays short and a zero one is not normalized.
    if (glm::length(input) > 1.0f) input = glm::normalize(input);
    if (!pressed) {
        // Checked on the first press only: the topmost element under the finger must be the
        // joystick, or the drags would go to something else.
        if (const auto hits = Engine::EventSystem::Of(*world).RaycastAll(StickAt()); !hits.empty()) {
            EXPECT_TRUE(hits.front().gameObject->GetComponent<FloatingJoystick>())
                << "the stick's finger lands on '" << hits.front().gameObject->name() << "'";
        }
        finger->PressAt(StickAt());
        pressed = true;
    }
    // Ground x and z become screen x and y: input (0.6, 0, 0.8) with a reach of 50 pixels drags to
    // 30 right and 40 along y from the resting point.
    finger->DragTo(StickAt() + Engine::Vector2{input.x, input.z} * StickReach(kStickRadius), 1);
    Step(kDt);
}

void FishingGameTest::Release() {
    if (pressed) finger->Release();
    pressed = false;
    Step(kDt);
}

bool FishingGameTest::WalkTo(const Engine::Vector3& point, double maxSeconds, const std::function<bool()>& arrived) {
    // The limit is game time, counted in frames of kDt, not time on the clock.
    for (double t = 0; t < maxSeconds; t += kDt) {
        if (arrived && arrived()) {
            Release();
            return true;
        }
        Engine::Vector3 delta = point - PlayerBehavior::Position();
        delta.y = 0.0f;
        // The distance also sets the push below: 3 gives full speed, 0.75 gives half, and 0.3
        // would give 0.2 but is raised to 0.35.
        const float distance = glm::length(delta);
        // Returning here also keeps the division by the distance away from zero.
        if (distance < 0.25f) {
            Release();
            return true;
        }
        // Full speed until the last metre and a half, then slower so as not to overshoot.
        Push(delta / distance * std::clamp(distance / 1.5f, 0.35f, 1.0f));
    }
    Release();
    ADD_FAILURE() << "stuck at " << PlayerBehavior::Position().x << "," << PlayerBehavior::Position().z << " for " << point.x << "," << point.z;
    return false;
}

void FishingGameTest::SteerFloatTowards(const Engine::Vector3& target) {
    FishingFloatBehavior* fishingFloat = FishingController::FishingFloat();
    // With no float in the water a frame still passes, so a caller's loop moves on towards the
    // next cast.
    if (!fishingFloat || !fishingFloat->IsActive()) {
        if (pressed) {
            Release();
        } else {
            Step(kDt);
        }
        return;
    }
    Engine::Vector3 delta = target - fishingFloat->transform().position();
    delta.y = 0.0f;
    // The offset is not normalized: Push limits it to 1, and within one unit the push weakens as
    // the float closes in.
    Push(delta / 1.0f);
}

FishBehavior* FishingGameTest::NearestFish(const std::function<bool(const FishBehavior&)>& wanted) const {
    FishingController* controller = Fishing();
    FishingFloatBehavior* fishingFloat = FishingController::FishingFloat();
    if (!controller || !fishingFloat) return nullptr;
    FishBehavior* best = nullptr;
    float bestDistance = 1e9f;
    for (const auto& handle : controller->SwimmingFish()) {
        FishBehavior* fish = handle.get();
        // The null test comes first because the rest read the fish; `wanted` sees only moving,
        // active ones.
        if (!fish || !fish->IsMoving() || !fish->gameObject().activeInHierarchy() || !wanted(*fish)) continue;
        const float d = glm::distance(fish->Position(), fishingFloat->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = fish;
        }
    }
    return best;
}

FishBehavior* FishingGameTest::FishForImpl(const std::function<bool(const FishBehavior&)>& wanted, double maxSeconds) {
    FishingController* controller = Fishing();
    if (!controller) return nullptr;
    // A fish stops swimming once it is hooked; the ones caught before stay in the water.
    std::set<const FishBehavior*> stoppedBefore;
    for (const auto& h : controller->SwimmingFish())
        if (h.get() && !h->IsMoving()) stoppedBefore.insert(h.get());
    // A count below this one is the sign of a catch; the hooked fish is then the one that has
    // stopped since the start.
    const int hooks = controller->HooksAmount();
    for (double t = 0; t < maxSeconds; t += kDt) {
        if (controller->HooksAmount() < hooks) {
            if (pressed) Release();
            for (const auto& h : controller->SwimmingFish())
                if (FishBehavior* f = h.get(); f && !f->IsMoving() && !stoppedBefore.count(f)) return f;
            return nullptr;
        }
        if (FishBehavior* target = NearestFish(wanted)) {
            // Aims ahead of the fish: with Velocity() (1, 0, 0) and speed 2 the aim lies 0.6
            // further along x.
            SteerFloatTowards(target->Position() + target->Velocity() * 0.3f * target->speed);
            // The steering has already stepped its frame, as each branch below does once, so `t`
            // keeps pace with the game.
            continue;
        }
        // Nothing to go for: the float keeps clear of the fish that swim by.
        FishingFloatBehavior* fishingFloat = FishingController::FishingFloat();
        FishBehavior* near = NearestFish([](const FishBehavior&) { return true; });
        if (fishingFloat && near && glm::distance(near->Position(), fishingFloat->transform().position()) < 6.0f) {
            const Engine::Vector3 away = fishingFloat->transform().position() - near->Position();
            // The aim mirrors the fish across the float: float at x = 5, fish at 3, aim at 7.
            SteerFloatTowards(fishingFloat->transform().position() + away);
        } else if (pressed) {
            Release();
        } else {
            Step(kDt);
        }
    }
    if (pressed) Release();
    return nullptr;
}

void FishingGameTest::TapObject(Engine::GameObject& element) {
    // The layout must be current before the corners are read.
    Engine::Canvas::ForceUpdateCanvases();
    // Overlay canvases place their elements in screen pixels.
    const auto corners = Engine::RectTransform::Of(element).GetWorldCorners();
    // Corners 0 and 2 are opposite, so their average is the middle.
    const Engine::Vector2 point((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    const auto hits = Engine::EventSystem::Of(*world).RaycastAll(point);
    bool reached = false;
    // The topmost hit may be a child of the element, such as its label, so the search climbs the
    // parents until it meets the element or runs out.
    for (Engine::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.get(); hit && !reached;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
        reached = hit == &element;
    EXPECT_TRUE(reached) << "a press on '" << element.name() << "' reaches '"
                         << (hits.empty() ? std::string("nothing") : hits.front().gameObject->name()) << "'";
    // The stick's finger is lifted before a second scripted input makes the tap.
    if (pressed) Release();
    Engine::ScriptedInput tap(*world);
    tap.PressAt(point).Release();
    StepUntil([&] { return tap.done(); }, 2, kDt);
    // One more frame lets the game react before the caller checks the result.
    Step(kDt);
}

}  // namespace Orvane::Kelporia::Fishing::Testing
