/*
 * Turns clip timing from JSON into a usable AnimationClip. ReadTiming checks the fields and stops
 * at the first error; on success it hands over to Normalise, which bounds the values and leaves
 * the events in the time order that ForEachEventPassed relies on.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine {

bool AnimationClip::ReadTiming(const nlohmann::json& j, AnimationClip& clip, std::string& error) {
    // A missing key keeps the clip's present value. Fields are written as they are read, so after
    // a failure the clip may be partly changed.
    if (auto it = j.find("length"); it != j.end()) {
        if (!it->is_number() || it->get<double>() <= 0) {
            error = "\"length\" must be a number above 0";
            return false;
        }
        clip.length = it->get<double>();
    }
    if (auto it = j.find("loop"); it != j.end()) {
        if (!it->is_boolean()) {
            error = "\"loop\" must be true or false";
            return false;
        }
        clip.loop = it->get<bool>();
    }
    clip.events.clear();
    if (auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) {
            error = "\"events\" must be an array";
            return false;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& e = (*it)[i];
            const std::string where = "event " + std::to_string(i) + ": ";
            if (!e.is_object()) {
                error = where + "must be an object";
                return false;
            }
            // Without a time the event keeps kAtEnd, which Normalise turns into the clip length; a
            // negative time written in the data is rejected.
            AnimationEvent ev;
            for (auto& [key, value] : e.items()) {
                if (key == "name") {
                    if (!value.is_string() || value.get<std::string>().empty()) {
                        error = where + "\"name\" must be a non-empty string";
                        return false;
                    }
                    ev.name = value.get<std::string>();
                } else if (key == "time") {
                    if (!value.is_number() || value.get<double>() < 0) {
                        error = where + "\"time\" must be a number of seconds, at least 0";
                        return false;
                    }
                    ev.time = value.get<double>();
                } else {
                    error = where + "unknown field \"" + key + "\"";
                    return false;
                }
            }
            if (ev.name.empty()) {
                error = where + "has no \"name\"";
                return false;
            }
            clip.events.push_back(std::move(ev));
        }
    }
    clip.Normalise();
    return true;
}

bool AnimationClip::Normalise() {
    const bool valid = length > 0 && std::isfinite(length);
    if (!valid) length = kDefaultLength;
    length = std::max(length, kMinLength);
    // The length must be settled before this, as it is the upper bound. With length 2, times -1,
    // 0.5 and 3 become 2, 0.5 and 2.
    for (AnimationEvent& e : events) e.time = e.time < 0 || !std::isfinite(e.time) ? length : std::min(e.time, length);
    // The sort is stable, so events at the same time keep the order they had in the list.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return valid;
}

}  // namespace Engine
