#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationClip.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;  // also the default of a trigger (always false)
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = 0;  // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;   // normalized time of the source state at which it may leave, >= 0
    float offset = 0;     // normalized time the destination starts at, [0, 1]
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;      // of the name
    int fullPathHash = 0;  // of "<layer>.<name>"
    AnimationClip clip;    // clip.name defaults to the state's name
    float speed = 1;       // >= 0
    int speedParameter = -1;  // float parameter multiplying the speed, or -1
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 0;  // the base layer always weighs 1
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // checked before the state's own

    // The state whose short or full-path hash is `hash`, or -1.
    int FindState(int hash) const;
};

// An animator controller as data: parameters, layers of state machines with transitions, and
// each state's clip timing and events. Immutable once built; animators share it.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Builds a controller from its JSON form (docs/engine-animation.md). Returns null and sets
    // `error` (with the place in the data) when the data is malformed.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, std::string name, std::string& error);

    // The parameter with this name hash, or -1.
    int FindParameter(int hash) const {
        auto it = parameterIndex_.find(hash);
        return it == parameterIndex_.end() ? -1 : it->second;
    }

private:
    std::unordered_map<int, int> parameterIndex_;
};

}  // namespace Engine
