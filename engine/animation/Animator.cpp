/*
 * Runs a controller's layers as state machines and poses the object from their current clips.
 * Setting a controller fills values_ and layers_ to match its parameters and layers by index, and
 * the setters write into values_. Once a frame Advance moves the layers through AdvanceLayer,
 * which takes transitions and fires events, and then applies the pose. Event handlers may call
 * back into the animator, so the code after an event checks that controller, state and enabled
 * flag are unchanged.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/core/Debug.h"

namespace Engine {
namespace {

// A layer switches at most this often in one frame; more means a cycle of instant transitions.
constexpr int kMaxSwitchesPerFrame = 8;

const char* TypeWord(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// For log messages: a caller that gave only a hash gets it as "#123".
std::string Describe(int id, std::string_view name) {
    return name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
}

}  // namespace

// ---- controller ----

void Animator::SetController(std::string_view nameView) {
    const std::string name(nameView);  // the view may be of our own field
    std::shared_ptr<const AnimatorController> c;
    if (!name.empty()) {
        std::string error;
        c = AnimatorControllerLibrary::Get(name, error);
        if (!c) Debug::LogError("Animator on '{}': controller '{}' could not be loaded: {}", GetName(), name, error);
    }
    SetController(std::move(c));
    // The other overload has just set both names from the controller, or emptied them after a
    // failure. Restoring the requested name keeps it for a failed load and marks it as tried.
    controllerName_ = name;
    triedName_ = name;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // ApplyPose hands pose_ pointers to clips inside the controller, so the release comes while
    // the old controller is still held.
    pose_.Release();
    controller_ = std::move(controller);
    controllerName_ = controller_ ? controller_->name : std::string();
    triedName_ = controllerName_;
    ResetToDefaults();
}

void Animator::Resolve() {
    // Picks up a name written straight into the field by loaded data. After a failure both names
    // are equal, so later calls neither load nor log again.
    if (!controller_ && controllerName_ != triedName_) SetController(std::string_view(controllerName_));
}

void Animator::Awake() {
    Resolve();
    // Loaded data writes speed_ directly, so it is passed through the setter's limits here.
    SetSpeed(speed_);
}

// values_ and layers_ are indexed like the controller's own lists, so both must be rebuilt
// whenever the controller changes.
void Animator::ResetToDefaults() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorLayer& l : controller_->layers) {
        LayerState s;
        s.state = l.defaultState;
        s.weight = l.defaultWeight;
        layers_.push_back(s);
    }
}

void Animator::OnDisable() {
    AnimationPlayer::OnDisable();
    pose_.Release();
    // Disabling forgets parameters, states and layer weights; the animator starts from its
    // defaults when enabled again.
    ResetToDefaults();
}

// ---- parameters ----

Animator::Value* Animator::Param(int id, AnimatorParameterType type, std::string_view name) {
    // Lets a setter work before Awake has run.
    Resolve();
    if (!controller_) {
        if (FirstTime("no controller")) Debug::LogWarning("Animator on '{}' has no controller", GetName());
        return nullptr;
    }
    const int index = controller_->FindParameter(id);
    if (index < 0) {
        if (FirstTime("missing " + std::to_string(id)))
            Debug::LogWarning("Animator on '{}': parameter {} does not exist", GetName(), Describe(id, name));
        return nullptr;
    }
    const AnimatorParameter& p = controller_->parameters[static_cast<std::size_t>(index)];
    // Types must match exactly: SetInteger on a float parameter warns once and writes nothing.
    if (p.type != type) {
        if (FirstTime("type " + std::to_string(id)))
            Debug::LogWarning("Animator on '{}': parameter '{}' is a {}, not a {}", GetName(), p.name, TypeWord(p.type),
                              TypeWord(type));
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(index)];
}

const Animator::Value* Animator::Peek(int id, AnimatorParameterType type) const {
    // Being const, this cannot resolve the controller as Param does; until it is loaded the
    // getters return false or 0, without a warning.
    if (!controller_) return nullptr;
    const int index = controller_->FindParameter(id);
    if (index < 0 || controller_->parameters[static_cast<std::size_t>(index)].type != type) return nullptr;
    return &values_[static_cast<std::size_t>(index)];
}

void Animator::SetTrigger(int id, std::string_view name) {
    // The flag stays set across frames until Switch consumes it or ResetTrigger clears it.
    if (Value* v = Param(id, AnimatorParameterType::Trigger, name)) v->b = true;
}
void Animator::ResetTrigger(int id, std::string_view name) {
    if (Value* v = Param(id, AnimatorParameterType::Trigger, name)) v->b = false;
}
void Animator::SetBool(int id, bool value, std::string_view name) {
    if (Value* v = Param(id, AnimatorParameterType::Bool, name)) v->b = value;
}
void Animator::SetFloat(int id, float value, std::string_view name) {
    if (Value* v = Param(id, AnimatorParameterType::Float, name)) v->f = value;
}
void Animator::SetInteger(int id, int value, std::string_view name) {
    if (Value* v = Param(id, AnimatorParameterType::Int, name)) v->i = value;
}

bool Animator::GetBool(int id) const {
    const Value* v = Peek(id, AnimatorParameterType::Bool);
    // Triggers can be read as bools too, which shows whether one is still pending.
    if (!v) v = Peek(id, AnimatorParameterType::Trigger);
    return v && v->b;
}
float Animator::GetFloat(int id) const {
    const Value* v = Peek(id, AnimatorParameterType::Float);
    return v ? v->f : 0.0f;
}
int Animator::GetInteger(int id) const {
    const Value* v = Peek(id, AnimatorParameterType::Int);
    return v ? v->i : 0;
}

// ---- states and layers ----

void Animator::StartState(int layer, int state, double normalizedTime) {
    LayerState& L = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& s = controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    L.state = state;
    // Time is stored in clip time and not wrapped: 2.5 on a clip of length 2 starts at 5, halfway
    // through the third loop. Negative values and NaN give 0, as std::max returns its first
    // argument when the comparison fails.
    L.time = std::max(0.0, normalizedTime) * s.clip.length;
    // Tells FireEvents to include an event lying exactly at the start time.
    L.fresh = true;
    // Lets FireEvents notice a restart even when the state index is the same as before.
    ++L.serial;
}

void Animator::Play(int hash, int layer, float normalizedTime, std::string_view name) {
    Resolve();
    if (!controller_) {
        if (FirstTime("no controller")) Debug::LogWarning("Animator on '{}' has no controller", GetName());
        return;
    }
    int state = -1;
    // A negative layer means searching the layers in order; the first one with the state is used.
    if (layer < 0) {
        for (std::size_t i = 0; i < controller_->layers.size() && state < 0; ++i) {
            state = controller_->layers[i].FindState(hash);
            if (state >= 0) layer = static_cast<int>(i);
        }
    } else if (layer < layerCount()) {
        state = controller_->layers[static_cast<std::size_t>(layer)].FindState(hash);
    }
    if (state < 0) {
        Debug::LogWarning("Animator on '{}': state {} could not be found", GetName(), Describe(hash, name));
        return;
    }
    // Negative infinity means "do not restart": a state that is already current plays on, another
    // one starts at 0. Passing 0 explicitly does restart the current state.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (layers_[static_cast<std::size_t>(layer)].state == state) return;
        normalizedTime = 0;
    }
    StartState(layer, state, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const LayerState& L = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& s = controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(L.state)];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = static_cast<float>(s.clip.length);
    // The whole part counts completed loops: time 5 with length 2 gives 2.5.
    info.normalizedTime = static_cast<float>(L.time / s.clip.length);
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? values_[static_cast<std::size_t>(s.speedParameter)].f : 1.0f;
    info.loop = s.clip.loop;
    return info;
}

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    // The base layer reports full weight whatever SetLayerWeight has stored for it.
    return layer == 0 ? 1.0f : layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Resolve();
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning("Animator on '{}': layer {} does not exist", GetName(), layer);
        return;
    }
    // std::clamp would let NaN through, since its comparisons are all false.
    if (std::isnan(weight)) return;
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Speed never goes below zero, so state time cannot run backwards; AdvanceLayer counts on its end
// not lying before its start.
void Animator::SetSpeed(float speed) { speed_ = std::isnan(speed) ? 0.0f : std::max(0.0f, speed); }

// ---- advancing ----

bool Animator::Holds(const AnimatorCondition& c) const {
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const bool isInt = controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case AnimatorConditionMode::If: return v.b;
        case AnimatorConditionMode::IfNot: return !v.b;
        case AnimatorConditionMode::Greater: return number > c.threshold;
        case AnimatorConditionMode::Less: return number < c.threshold;
        // Equality works on the integer value with the threshold rounded: 2.6 matches 3.
        case AnimatorConditionMode::Equals: return v.i == static_cast<int>(std::lround(c.threshold));
        case AnimatorConditionMode::NotEqual: return v.i != static_cast<int>(std::lround(c.threshold));
    }
    return false;
}

// True for an empty list, so a transition with neither conditions nor exit time is taken at once.
bool Animator::AllHold(const AnimatorTransition& t) const {
    return std::all_of(t.conditions.begin(), t.conditions.end(), [this](const AnimatorCondition& c) { return Holds(c); });
}

// Clip time per unit of scaled time: speed 2 with a parameter of 0.5 gives 1. A negative or
// non-finite product freezes the state at 0.
double Animator::Rate(const AnimatorState& s) const {
    double rate = s.speed;
    if (s.speedParameter >= 0) rate *= values_[static_cast<std::size_t>(s.speedParameter)].f;
    return std::isfinite(rate) ? std::max(0.0, rate) : 0.0;
}

const AnimatorTransition* Animator::ConditionTransition(int layer) const {
    const AnimatorLayer& data = controller_->layers[static_cast<std::size_t>(layer)];
    const int current = layers_[static_cast<std::size_t>(layer)].state;
    // Any-state transitions come before the state's own, and list order decides within both. The
    // destination test keeps a condition that stays true from restarting its own state over and
    // over.
    for (const AnimatorTransition& t : data.anyStateTransitions)
        if (!t.hasExitTime && (t.canTransitionToSelf || t.destination != current) && AllHold(t)) return &t;
    for (const AnimatorTransition& t : data.states[static_cast<std::size_t>(current)].transitions)
        if (!t.hasExitTime && AllHold(t)) return &t;
    return nullptr;
}

// The earliest moment in [from, to] at which an exit-time transition whose conditions hold may
// leave. Past its exit time a non-looping state may leave at any moment; a looping state with an
// exit time below 1 may leave in the rest of every loop after that fraction.
const AnimatorTransition* Animator::ExitTransition(int layer, double from, double to, double& at) const {
    const AnimatorLayer& data = controller_->layers[static_cast<std::size_t>(layer)];
    const int current = layers_[static_cast<std::size_t>(layer)].state;
    const AnimatorState& s = data.states[static_cast<std::size_t>(current)];
    const double length = s.clip.length;
    const AnimatorTransition* best = nullptr;
    auto consider = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime || !AllHold(t)) return;
        const double point = t.exitTime * length;
        double when;
        // An exit time of 1 or more counts from the state's start even when looping: 2.5 means
        // after two and a half loops. With length 2 and exit time 0.75 the point is 1.5; a
        // non-looping state at 1.8 has passed it and leaves at once.
        if (!s.clip.loop || t.exitTime >= 1) {
            when = from >= point ? from : point;
        } else {
            // With length 2 and exit time 0.75, from = 4.5 is 0.5 into the loop that began at 4,
            // so the exit is at 5.5. From 5.8 it is 1.8 in, past 1.5, and leaves immediately.
            const double cycle = std::floor(from / length) * length;
            when = from - cycle >= point ? from : cycle + point;
        }
        if (when > to) return;
        // The strict comparison gives a tie to the transition considered first, so any-state ones
        // win.
        if (!best || when < at) {
            best = &t;
            at = when;
        }
    };
    for (const AnimatorTransition& t : data.anyStateTransitions)
        if (t.canTransitionToSelf || t.destination != current) consider(t);
    for (const AnimatorTransition& t : s.transitions) consider(t);
    return best;
}

// Consumes just the triggers named in the transition taken; others stay pending for a later one.
void Animator::Switch(int layer, const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)].b = false;
    StartState(layer, t.destination, t.offset);
}

// Returns false when a handler has changed the animator so far that the caller must stop working
// on this layer.
bool Animator::FireEvents(int layer, double from, double to) {
    LayerState& L = layers_[static_cast<std::size_t>(layer)];
    const bool includeFrom = L.fresh;
    // Cleared before any handler runs, and for silent layers too, so the start event is not
    // included a second time.
    L.fresh = false;
    // An upper layer without weight keeps time and takes transitions but sends no events.
    if (layer > 0 && L.weight <= 0) return true;
    const auto controller = controller_;  // a handler may replace it
    const std::uint32_t serial = L.serial;
    // A reference into the controller; the local shared_ptr keeps it valid should a handler
    // replace the controller.
    const AnimationClip& clip =
        controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(L.state)].clip;
    return clip.ForEachEventPassed(from, to, includeFrom, [&](const AnimationEvent& e) {
        RelayEvent(e.name);
        // The controller is compared before layers_ is indexed, because a replacement may have
        // fewer layers.
        return isActiveAndEnabled() && controller_ == controller && layers_[static_cast<std::size_t>(layer)].serial == serial;
    });
}

// Spends dt on one layer, switching state as often as needed. Condition transitions are tried
// first and cost no time; an exit transition uses up the time to its exit point and passes the
// rest to the next state. When the step limit is reached, the leftover time is dropped.
void Animator::AdvanceLayer(int layer, double dt) {
    double remaining = dt;
    for (int step = 0; step < kMaxSwitchesPerFrame; ++step) {
        if (const AnimatorTransition* t = ConditionTransition(layer)) {
            Switch(layer, *t);
            continue;
        }
        LayerState& L = layers_[static_cast<std::size_t>(layer)];
        const AnimatorState& s = controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(L.state)];
        const double rate = Rate(s);
        const double from = L.time;
        const double to = from + remaining * rate;
        double at = to;
        const AnimatorTransition* exit = ExitTransition(layer, from, to, at);
        const double end = exit ? at : to;
        // Stored before the events fire, so handlers see the new time and a Play from a handler is
        // not overwritten.
        L.time = end;
        // After false, L and s may refer to freed data and must not be touched.
        if (!FireEvents(layer, from, end)) return;
        if (!exit) return;
        // Converts clip time back to frame time: with remaining 0.5, rate 2 and from 1.0, an exit
        // at 1.6 uses 0.3 and leaves 0.2. A zero rate has no such conversion, so nothing is
        // carried over.
        remaining = rate > 0 ? std::max(0.0, remaining - (end - from) / rate) : 0.0;
        Switch(layer, *exit);
    }
}

void Animator::Advance(double dt) {
    // Rejects negative and NaN steps. Zero goes through, so transitions and the pose still update
    // while time stands still.
    if (!controller_ || !(dt >= 0)) return;
    // Holding the old controller keeps its address from being reused, which makes the comparison
    // below reliable.
    const auto controller = controller_;
    const double scaled = dt * speed_;
    for (int i = 0; i < layerCount(); ++i) {
        AdvanceLayer(i, scaled);
        if (!isActiveAndEnabled() || controller_ != controller) return;
    }
    // Runs after the last layer, so the blend uses final states and times from the same frame.
    ApplyPose();
}

void Animator::ApplyPose() {
    poseLayers_.clear();
    for (int i = 0; i < layerCount(); ++i) {
        const LayerState& l = layers_[static_cast<std::size_t>(i)];
        const AnimatorLayer& layer = controller_->layers[static_cast<std::size_t>(i)];
        // The time is passed unwrapped, so on a looping clip it can exceed the length.
        poseLayers_.push_back({&layer.states[static_cast<std::size_t>(l.state)].clip, l.time, GetLayerWeight(i)});
    }
    pose_.Apply(transform(), poseLayers_);
}

void Animator::AdvanceFrame(const TimeState& time) {
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace Engine
