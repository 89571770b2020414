/*
 * Turns the JSON form of an animator controller into parameters, layers, states and transitions
 * whose names have been resolved to indices and hashes. FromJson creates an empty controller, lets
 * a Parser fill it, then indexes the parameters by hash. The parser descends through layers,
 * states, transitions and conditions, and each reader returns false as soon as one below it does,
 * so a fault reaches FromJson with its message already set. Order matters: parameters are read
 * before layers, and a layer's state names before its transitions, because the later parts look up
 * the earlier ones.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationMotionLibrary.h"
#include "engine/animation/AnimatorHash.h"

namespace Engine {
namespace {

using nlohmann::json;

// Parsing stops at the first fault; `Fail` records it with its place in the data.
struct Parser {
    // Owned by FromJson. After a fault it may be half filled; FromJson then returns null and its
    // pointer releases it.
    AnimatorController& c;
    std::string& error;

    // The result is always false, so a reader can report and leave in one statement. A reader
    // whose callee has already failed returns plain false instead, which keeps the innermost place
    // in the message.
    bool Fail(const std::string& where, const std::string& what) {
        error = where + ": " + what;
        return false;
    }

    // Because empty strings are refused, callers can take a variable that is still empty after
    // their key loop as a missing field.
    bool ReadString(const json& v, const std::string& where, std::string& out) {
        if (!v.is_string() || v.get<std::string>().empty()) return Fail(where, "must be a non-empty string");
        out = v.get<std::string>();
        return true;
    }

    // Appends one parameter to the controller. Its position there is the index that conditions and
    // speed parameters store, so the list must not be reordered afterwards.
    bool ReadParameter(const json& p, const std::string& where) {
        if (!p.is_object()) return Fail(where, "must be an object");
        AnimatorParameter param;
        std::string type;
        const json* def = nullptr;
        for (auto& [key, value] : p.items()) {
            if (key == "name") {
                if (!ReadString(value, where + " \"name\"", param.name)) return false;
            } else if (key == "type") {
                if (!ReadString(value, where + " \"type\"", type)) return false;
            } else if (key == "default") {
                // Only remembered here, because how to read it depends on the type. The default
                // nlohmann json keeps keys sorted, so "default" arrives before "type". The pointer
                // stays valid because `p` is not changed while it is read.
                def = &value;
            } else {
                return Fail(where, "unknown field \"" + key + "\"");
            }
        }
        if (param.name.empty()) return Fail(where, "has no \"name\"");
        // The type is required: when the field is missing the string is still empty and falls
        // through to the last branch.
        if (type == "float") param.type = AnimatorParameterType::Float;
        else if (type == "int") param.type = AnimatorParameterType::Int;
        else if (type == "bool") param.type = AnimatorParameterType::Bool;
        else if (type == "trigger") param.type = AnimatorParameterType::Trigger;
        else return Fail(where + " '" + param.name + "'", "\"type\" must be float, int, bool or trigger");
        // Each type takes only its own kind of JSON value: 1 will do for a float or an int, 1.5
        // only for a float, and neither for a bool. Without a default the parameter keeps 0 or
        // false.
        if (def) {
            const std::string w = where + " '" + param.name + "' \"default\"";
            switch (param.type) {
                case AnimatorParameterType::Float:
                    if (!def->is_number()) return Fail(w, "must be a number");
                    param.defaultFloat = def->get<float>();
                    break;
                case AnimatorParameterType::Int:
                    if (!def->is_number_integer()) return Fail(w, "must be a whole number");
                    param.defaultInt = def->get<int>();
                    break;
                case AnimatorParameterType::Bool:
                    if (!def->is_boolean()) return Fail(w, "must be true or false");
                    param.defaultBool = def->get<bool>();
                    break;
                case AnimatorParameterType::Trigger:
                    return Fail(w, "a trigger has no default");
            }
        }
        param.nameHash = AnimatorHash(param.name);
        // Parameters are looked up by hash at run time, so hashes must be unique. Two different
        // names that happen to share a hash are refused as well.
        for (const auto& other : c.parameters)
            if (other.nameHash == param.nameHash) return Fail(where, "parameter '" + param.name + "' is declared twice");
        c.parameters.push_back(std::move(param));
        return true;
    }

    // Resolves the parameter's name to its index and checks the mode against its type. That
    // happens after the key loop, since both fields must be known first.
    bool ReadCondition(const json& j, const std::string& where, AnimatorCondition& cond) {
        if (!j.is_object()) return Fail(where, "must be an object");
        std::string paramName, mode;
        bool hasThreshold = false;
        for (auto& [key, value] : j.items()) {
            if (key == "parameter") {
                if (!ReadString(value, where + " \"parameter\"", paramName)) return false;
            } else if (key == "mode") {
                if (!ReadString(value, where + " \"mode\"", mode)) return false;
            } else if (key == "threshold") {
                if (!value.is_number()) return Fail(where + " \"threshold\"", "must be a number");
                cond.threshold = value.get<float>();
                hasThreshold = true;
            } else {
                return Fail(where, "unknown field \"" + key + "\"");
            }
        }
        if (paramName.empty()) return Fail(where, "has no \"parameter\"");
        int index = -1;
        // At most one parameter can match: equal names have equal hashes, and ReadParameter
        // refuses those.
        for (std::size_t i = 0; i < c.parameters.size(); ++i)
            if (c.parameters[i].name == paramName) index = static_cast<int>(i);
        if (index < 0) return Fail(where, "unknown parameter '" + paramName + "'");
        cond.parameter = index;
        const AnimatorParameterType type = c.parameters[static_cast<std::size_t>(index)].type;
        const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        // Bool and trigger conditions may leave the mode out: {"parameter": "jump"} reads as mode
        // "if". A number has no such default, since it is compared in one of several ways.
        if (mode.empty()) {
            if (!flag) return Fail(where, "a number parameter needs a \"mode\"");
            mode = "if";
        }
        if (mode == "if") cond.mode = AnimatorConditionMode::If;
        else if (mode == "ifNot") cond.mode = AnimatorConditionMode::IfNot;
        else if (mode == "greater") cond.mode = AnimatorConditionMode::Greater;
        else if (mode == "less") cond.mode = AnimatorConditionMode::Less;
        else if (mode == "equals") cond.mode = AnimatorConditionMode::Equals;
        else if (mode == "notEqual") cond.mode = AnimatorConditionMode::NotEqual;
        else return Fail(where, "unknown \"mode\" '" + mode + "'");
        // What each type allows: a bool takes "if" and "ifNot", a trigger only "if", an int
        // "greater", "less", "equals" and "notEqual", and a float only "greater" and "less". So
        // "equals" on a float parameter is an error.
        const bool ok = flag ? (cond.mode == AnimatorConditionMode::If ||
                                (cond.mode == AnimatorConditionMode::IfNot && type == AnimatorParameterType::Bool))
                             : (cond.mode != AnimatorConditionMode::If && cond.mode != AnimatorConditionMode::IfNot &&
                                (type == AnimatorParameterType::Int || (cond.mode != AnimatorConditionMode::Equals &&
                                                                         cond.mode != AnimatorConditionMode::NotEqual)));
        if (!ok) return Fail(where, "mode '" + mode + "' does not apply to parameter '" + paramName + "'");
        // A threshold on a bool or trigger condition is accepted and stored, but not required.
        if (!flag && !hasThreshold) return Fail(where, "a number condition needs a \"threshold\"");
        return true;
    }

    // Every state of `layer` must already be in place, because the destination is stored as an
    // index into it. `anyState` decides whether "canTransitionToSelf" is a known field; on a
    // state's own transition it is rejected as unknown.
    bool ReadTransition(const json& j, const std::string& where, const AnimatorLayer& layer, bool anyState,
                        AnimatorTransition& t) {
        if (!j.is_object()) return Fail(where, "must be an object");
        std::string to;
        // Tells an explicit "hasExitTime" from an absent one. When it is absent the conditions
        // decide: none gives true, with exit time 1 unless set; one or more gives false, even if
        // an "exitTime" number is present.
        bool exitTimeGiven = false;
        for (auto& [key, value] : j.items()) {
            if (key == "to") {
                if (!ReadString(value, where + " \"to\"", to)) return false;
            } else if (key == "conditions") {
                if (!value.is_array()) return Fail(where + " \"conditions\"", "must be an array");
                for (std::size_t i = 0; i < value.size(); ++i) {
                    AnimatorCondition cond;
                    if (!ReadCondition(value[i], where + " condition " + std::to_string(i), cond)) return false;
                    t.conditions.push_back(cond);
                }
            } else if (key == "hasExitTime") {
                if (!value.is_boolean()) return Fail(where + " \"hasExitTime\"", "must be true or false");
                t.hasExitTime = value.get<bool>();
                exitTimeGiven = true;
            } else if (key == "exitTime") {
                // Unlike the offset, the exit time may exceed 1. It is in normalized time, so 2.5
                // stands for two and a half lengths of the source state.
                if (!value.is_number() || value.get<float>() < 0) return Fail(where + " \"exitTime\"", "must be a number, at least 0");
                t.exitTime = value.get<float>();
            } else if (key == "offset") {
                if (!value.is_number() || value.get<float>() < 0 || value.get<float>() > 1)
                    return Fail(where + " \"offset\"", "must be a number from 0 to 1");
                t.offset = value.get<float>();
            } else if (key == "canTransitionToSelf" && anyState) {
                if (!value.is_boolean()) return Fail(where + " \"canTransitionToSelf\"", "must be true or false");
                t.canTransitionToSelf = value.get<bool>();
            } else {
                return Fail(where, "unknown field \"" + key + "\"");
            }
        }
        if (to.empty()) return Fail(where, "has no \"to\"");
        // FindState accepts short names and full paths, so in a layer called "Base Layer" both
        // "Idle" and "Base Layer.Idle" work. Only this layer is searched, so a transition cannot
        // lead into another one.
        t.destination = layer.FindState(AnimatorHash(to));
        if (t.destination < 0) return Fail(where, "unknown state '" + to + "'");
        // Without conditions a transition can only leave at its exit time.
        if (!exitTimeGiven) t.hasExitTime = t.conditions.empty();
        // Reached only by an explicit "hasExitTime": false without conditions, which would leave
        // nothing to start the transition.
        if (!t.hasExitTime && t.conditions.empty()) return Fail(where, "needs conditions or an exit time");
        return true;
    }

    // Second pass over a state, whose name and hashes ReadLayer has already set. `s` is an element
    // of layer.states, so nothing called from here may add to or remove from that vector, or the
    // reference would dangle.
    bool ReadState(const json& j, const std::string& where, AnimatorLayer& layer, AnimatorState& s) {
        std::string clipName;
        for (auto& [key, value] : j.items()) {
            // Skipped so that they do not count as unknown: ReadLayer has taken the name, the
            // transitions are read below, and the timing fields are left to ReadTiming, which gets
            // the whole object.
            if (key == "name" || key == "transitions" || key == "length" || key == "loop" || key == "events") continue;
            if (key == "clip") {
                if (!ReadString(value, where + " \"clip\"", clipName)) return false;
            } else if (key == "motion") {
                std::string motion, why;
                if (!ReadString(value, where + " \"motion\"", motion)) return false;
                // A motion that cannot be obtained fails the whole controller, with the library's
                // reason as the message.
                s.clip.motion = AnimationMotionLibrary::Get(motion, why);
                if (!s.clip.motion) return Fail(where + " \"motion\"", why);
            } else if (key == "speed") {
                if (!value.is_number() || value.get<float>() < 0) return Fail(where + " \"speed\"", "must be a number, at least 0");
                s.speed = value.get<float>();
            } else if (key == "speedParameter") {
                std::string p;
                if (!ReadString(value, where + " \"speedParameter\"", p)) return false;
                s.speedParameter = -1;
                for (std::size_t i = 0; i < c.parameters.size(); ++i)
                    if (c.parameters[i].name == p) s.speedParameter = static_cast<int>(i);
                // The test for -1 has to come first: cast to size_t it would index far outside the
                // vector. An unknown name and a parameter of another type give the same message.
                if (s.speedParameter < 0 || c.parameters[static_cast<std::size_t>(s.speedParameter)].type != AnimatorParameterType::Float)
                    return Fail(where + " \"speedParameter\"", "'" + p + "' is not a float parameter");
            } else {
                return Fail(where, "unknown field \"" + key + "\"");
            }
        }
        std::string err;
        if (!AnimationClip::ReadTiming(j, s.clip, err)) return Fail(where, err);
        s.clip.name = clipName.empty() ? s.name : clipName;
        if (auto it = j.find("transitions"); it != j.end()) {
            if (!it->is_array()) return Fail(where + " \"transitions\"", "must be an array");
            for (std::size_t i = 0; i < it->size(); ++i) {
                AnimatorTransition t;
                if (!ReadTransition((*it)[i], where + " transition " + std::to_string(i), layer, false, t)) return false;
                s.transitions.push_back(std::move(t));
            }
        }
        return true;
    }

    // Builds the layer in a local and moves it into the controller once all of it has been read.
    // The passes are its own fields, the state names, the state contents, the any-state
    // transitions and last the default state.
    bool ReadLayer(const json& j, const std::string& where, std::size_t index) {
        if (!j.is_object()) return Fail(where, "must be an object");
        AnimatorLayer layer;
        // Defaults depend on the position: the first layer weighs 1, while the one at index 2
        // becomes "Layer 2" with weight 0 until the data or SetLayerWeight raises it.
        layer.defaultWeight = index == 0 ? 1.0f : 0.0f;
        layer.name = index == 0 ? "Base Layer" : "Layer " + std::to_string(index);
        std::string defaultState;
        for (auto& [key, value] : j.items()) {
            if (key == "name") {
                if (!ReadString(value, where + " \"name\"", layer.name)) return false;
            } else if (key == "weight") {
                if (!value.is_number() || value.get<float>() < 0 || value.get<float>() > 1)
                    return Fail(where + " \"weight\"", "must be a number from 0 to 1");
                // The base layer's weight is still checked for its range, but the value is
                // dropped.
                if (index > 0) layer.defaultWeight = value.get<float>();
            } else if (key == "defaultState") {
                if (!ReadString(value, where + " \"defaultState\"", defaultState)) return false;
            } else if (key != "states" && key != "anyState") {
                return Fail(where, "unknown field \"" + key + "\"");
            }
        }
        const std::string lw = where + " '" + layer.name + "'";
        auto states = j.find("states");
        if (states == j.end() || !states->is_array() || states->empty())
            return Fail(lw, "needs a non-empty \"states\" array");
        // Names first, so that transitions may point at any state of the layer.
        for (std::size_t i = 0; i < states->size(); ++i) {
            const auto& sj = (*states)[i];
            const std::string sw = lw + " state " + std::to_string(i);
            if (!sj.is_object()) return Fail(sw, "must be an object");
            AnimatorState s;
            auto n = sj.find("name");
            if (n == sj.end()) return Fail(sw, "has no \"name\"");
            if (!ReadString(*n, sw + " \"name\"", s.name)) return false;
            s.nameHash = AnimatorHash(s.name);
            // Needs the final layer name, which is why the layer's own fields are read before its
            // states. In a layer named "Arms" the state "Wave" gets the hash of "Arms.Wave".
            s.fullPathHash = AnimatorHash(layer.name + "." + s.name);
            // Must run before the push, since afterwards the state would find itself.
            if (layer.FindState(s.nameHash) >= 0) return Fail(sw, "state '" + s.name + "' is declared twice");
            layer.states.push_back(std::move(s));
        }
        for (std::size_t i = 0; i < states->size(); ++i)
            if (!ReadState((*states)[i], lw + " state '" + layer.states[i].name + "'", layer, layer.states[i])) return false;
        if (auto any = j.find("anyState"); any != j.end()) {
            if (!any->is_array()) return Fail(lw + " \"anyState\"", "must be an array");
            for (std::size_t i = 0; i < any->size(); ++i) {
                AnimatorTransition t;
                if (!ReadTransition((*any)[i], lw + " any-state transition " + std::to_string(i), layer, true, t)) return false;
                layer.anyStateTransitions.push_back(std::move(t));
            }
        }
        // Without this field the index stays 0, the first state listed, which exists because an
        // empty "states" array was refused above.
        if (!defaultState.empty()) {
            layer.defaultState = layer.FindState(AnimatorHash(defaultState));
            if (layer.defaultState < 0) return Fail(lw + " \"defaultState\"", "unknown state '" + defaultState + "'");
        }
        c.layers.push_back(std::move(layer));
        return true;
    }

    bool Read(const json& j) {
        if (!j.is_object()) return Fail("controller", "must be a JSON object");
        for (auto& [key, value] : j.items())
            if (key != "parameters" && key != "layers") return Fail("controller", "unknown field \"" + key + "\"");
        // Goes before the layers, whose conditions and speed parameters look names up in
        // c.parameters. The field may be left out, but then any condition fails as naming an
        // unknown parameter.
        if (auto p = j.find("parameters"); p != j.end()) {
            if (!p->is_array()) return Fail("\"parameters\"", "must be an array");
            for (std::size_t i = 0; i < p->size(); ++i)
                if (!ReadParameter((*p)[i], "parameter " + std::to_string(i))) return false;
        }
        auto layers = j.find("layers");
        if (layers == j.end() || !layers->is_array() || layers->empty())
            return Fail("controller", "needs a non-empty \"layers\" array");
        // The index makes the first entry the base layer, so the order in the array matters.
        for (std::size_t i = 0; i < layers->size(); ++i)
            if (!ReadLayer((*layers)[i], "layer " + std::to_string(i), i)) return false;
        return true;
    }
};

}  // namespace

// Tries both hashes of each state in array order and returns the first hit, so callers need not
// say which kind they hold.
int AnimatorLayer::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

// `error` is written only when the result is null; on success it keeps what it held before.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, std::string name,
                                                                 std::string& error) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    Parser parser{*c, error};
    if (!parser.Read(j)) return nullptr;
    // Maps each name hash to its position, the third parameter's to 2. ReadParameter has refused
    // equal hashes, so no emplace is dropped here.
    for (std::size_t i = 0; i < c->parameters.size(); ++i)
        c->parameterIndex_.emplace(c->parameters[i].nameHash, static_cast<int>(i));
    return c;
}

}  // namespace Engine
