/*
 * Parses motion tracks from JSON and samples them at a normalised time. FromJson checks the
 * structure, key times and key order before a track is stored, and Sample walks the keys relying
 * on that order. The first problem found ends the parse with a message naming the track, property
 * and key.
 */
#include "engine/animation/AnimationMotion.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {

Vector3 MotionTrack::Sample(float t) const {
    // Without keys the result is the neutral offset: a factor of 1 for scale, zero for position
    // and rotation.
    if (keys.empty()) return property == MotionProperty::Scale ? Vector3{1.0f} : Vector3{0.0f};
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const MotionKey& b = keys[i];
        // Stops at the first key not earlier than t, so t lies after key i - 1. Where two keys
        // share a time, the first still applies at exactly that time and the second takes over
        // just after it.
        if (t > b.time) continue;
        const MotionKey& a = keys[i - 1];
        const float span = b.time - a.time;
        const float u = span > 0 ? (t - a.time) / span : 1.0f;
        // Smoothstep flattens the slope at both keys: u = 0.25 becomes 0.0625 * 2.5 = 0.15625.
        return glm::mix(a.value, b.value, u * u * (3.0f - 2.0f * u));
    }
    return keys.back().value;
}

std::shared_ptr<AnimationMotion> AnimationMotion::FromJson(const nlohmann::json& j, std::string name, std::string& error) {
    // Returns nullptr, which converts to the null shared_ptr, so a check can set error and leave
    // in one statement.
    auto fail = [&](const std::string& where, const std::string& what) {
        error = where + ": " + what;
        return nullptr;
    };
    if (!j.is_object()) return fail("motion", "must be a JSON object");
    // Unknown fields are errors, so a misspelled name is reported instead of silently dropping its
    // data.
    for (auto& [key, value] : j.items())
        if (key != "tracks") return fail("motion", "unknown field \"" + key + "\"");
    auto tracks = j.find("tracks");
    if (tracks == j.end() || !tracks->is_array()) return fail("motion", "needs a \"tracks\" array");
    auto motion = std::make_shared<AnimationMotion>();
    motion->name = std::move(name);
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        const nlohmann::json& t = (*tracks)[i];
        const std::string where = "track " + std::to_string(i);
        if (!t.is_object()) return fail(where, "must be an object");
        auto path = t.find("path");
        if (path == t.end() || !path->is_string() || path->get<std::string>().empty())
            return fail(where, "needs a \"path\" of part names");
        const std::string w = where + " '" + path->get<std::string>() + "'";
        bool any = false;
        // One JSON object can yield up to three tracks sharing a path: "rotation" and "scale"
        // under the same "path" become two MotionTracks.
        for (auto& [key, value] : t.items()) {
            if (key == "path") continue;
            MotionTrack track;
            track.path = path->get<std::string>();
            if (key == "position") track.property = MotionProperty::Position;
            else if (key == "rotation") track.property = MotionProperty::Rotation;
            else if (key == "scale") track.property = MotionProperty::Scale;
            else return fail(w, "unknown field \"" + key + "\" (expected position, rotation or scale)");
            const std::string kw = w + " \"" + key + "\"";
            if (!value.is_array() || value.empty()) return fail(kw, "must be a non-empty array of [time, x, y, z] keys");
            for (std::size_t k = 0; k < value.size(); ++k) {
                const nlohmann::json& key4 = value[k];
                const std::string kk = kw + " key " + std::to_string(k);
                if (!key4.is_array() || key4.size() != 4) return fail(kk, "must be [time, x, y, z]");
                for (const auto& n : key4)
                    if (!n.is_number() || !std::isfinite(n.get<double>())) return fail(kk, "must hold four numbers");
                MotionKey mk{key4[0].get<float>(), {key4[1].get<float>(), key4[2].get<float>(), key4[3].get<float>()}};
                if (mk.time < 0 || mk.time > 1) return fail(kk, "time must be from 0 to 1");
                // Equal times pass, since they make a deliberate jump possible; a step backwards
                // would break the search in Sample.
                if (!track.keys.empty() && mk.time < track.keys.back().time) return fail(kk, "keys must come in time order");
                track.keys.push_back(mk);
            }
            motion->tracks.push_back(std::move(track));
            any = true;
        }
        // Catches an object holding nothing but "path".
        if (!any) return fail(w, "moves nothing (give position, rotation or scale keys)");
    }
    // An empty "tracks" array gets here too and gives a motion without tracks.
    return motion;
}

}  // namespace Engine
