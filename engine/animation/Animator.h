#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

enum class AnimatorUpdateMode {
    Normal,        // scaled frame time: time scale 0 freezes it
    UnscaledTime,  // real frame time
};

// Plays an animator controller: parameters drive transitions between the states of each layer,
// states advance with the frame and the clip events of the states reach the object's receivers.
// After each advance the current clips' motions pose the object's parts (AnimatorPose).
// Disabling the animator (or deactivating its object) resets it to the controller's defaults
// and puts its parts back at rest.
class Animator final : public AnimationPlayer {
public:
    // Play's default time: keep a state that is already playing, else start it from the beginning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    const char* TypeName() const override { return "Animator"; }

    // The controller, by its name in the controller library; an unknown or malformed one is
    // logged and leaves the animator without a controller (every call then does nothing).
    void SetController(std::string_view name);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    const std::string& controllerName() const { return controllerName_; }

    // Parameters, by name or by StringToHash of the name. A trigger stays set until a
    // transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;

    // Switches `layer` (-1: the first layer that has the state) to the state at
    // `normalizedTime` (0 = its start). Takes effect at once; events from that time on fire.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime, stateName);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime) {
        Play(stateNameHash, layer, normalizedTime, {});
    }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    const AnimatorPose& pose() const { return pose_; }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    // Layer weights are 0 to 1; the base layer always weighs 1. A layer of weight 0 still runs
    // its states, but its clip events do not fire.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    float speed() const { return speed_; }
    void SetSpeed(float speed);  // >= 0, multiplies every state's speed
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Advances by `dt` seconds of this animator's clock (before its speed).
    void Advance(double dt);
    void AdvanceFrame(const TimeState& time) override;

    void Awake() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Animator>& t);

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = 0;
        double time = 0;       // seconds since the state began, loops counted on
        bool fresh = true;     // events at `time` itself are still to fire
        float weight = 0;
        std::uint32_t serial = 0;  // changes whenever the layer switches state
    };

    void SetTrigger(int id, std::string_view name);
    void ResetTrigger(int id, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    void SetFloat(int id, float value, std::string_view name);
    void SetInteger(int id, int value, std::string_view name);
    void Play(int hash, int layer, float normalizedTime, std::string_view name);

    // The parameter of `id` if it exists and has `type`; else logs once and returns null.
    Value* Param(int id, AnimatorParameterType type, std::string_view name);
    const Value* Peek(int id, AnimatorParameterType type) const;
    void ResetToDefaults();
    // Loads the controller named by data when that name has not been tried yet.
    void Resolve();
    bool Holds(const AnimatorCondition& c) const;
    bool AllHold(const AnimatorTransition& t) const;
    double Rate(const AnimatorState& s) const;
    const AnimatorTransition* ConditionTransition(int layer) const;
    const AnimatorTransition* ExitTransition(int layer, double from, double to, double& at) const;
    void Switch(int layer, const AnimatorTransition& t);
    void StartState(int layer, int state, double normalizedTime);
    // Returns false when a handler changed the layer, the controller or the animator's life.
    bool FireEvents(int layer, double from, double to);
    void AdvanceLayer(int layer, double dt);
    void ApplyPose();

    std::shared_ptr<const AnimatorController> controller_;
    std::string controllerName_;  // data: the controller's library name
    std::string triedName_;       // the name last looked up
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
    AnimatorPose pose_;
    std::vector<AnimatorPose::Layer> poseLayers_;  // kept between frames
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace Engine
