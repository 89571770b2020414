#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Moves along a polyline from the start position through every point, at an even speed over
// the whole length; the easing applies within each segment.
class TweenCaseTransfomDoPath final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomDoPath(Engine::Transform& tweenObject, std::vector<Engine::Vector3> points)
        : TweenCaseFunction(tweenObject, points.empty() ? tweenObject.position() : points.back()),
          path(std::move(points)) {
        startValue = tweenObject.position();
        std::vector<float> lengths(path.size());
        float total = 0;
        for (std::size_t i = 0; i < path.size(); ++i) {
            lengths[i] = glm::length(path[i] - (i == 0 ? startValue : path[i - 1]));
            total += lengths[i];
        }
        maxStateValues.resize(path.size());
        float sum = 0;
        for (std::size_t i = 0; i < path.size(); ++i) {
            sum += lengths[i];
            // A path of zero length has nowhere to go: every bound is the end.
            maxStateValues[i] = total > 0 ? sum / total : 1.0f;
        }
    }
    void Invoke(float) override {
        if (path.empty()) return;
        const float s = state();
        const int last = static_cast<int>(path.size()) - 1;
        index = last;
        for (int i = 0; i <= last; ++i)
            if (s < maxStateValues[static_cast<std::size_t>(i)]) {
                index = i;
                break;
            }
        const std::size_t i = static_cast<std::size_t>(index);
        const float from = index == 0 ? 0.0f : maxStateValues[i - 1];
        const float to = maxStateValues[i];
        const float t = to == from ? 0.0f : std::clamp((s - from) / (to - from), 0.0f, 1.0f);
        const Engine::Vector3 a = index == 0 ? startValue : path[i - 1];
        target().SetPosition(a + (path[i] - a) * Interpolate(t));
    }
    void DefaultComplete() override {
        if (!path.empty()) target().SetPosition(path.back());
    }

    std::vector<Engine::Vector3> path;
    std::vector<float> maxStateValues;  // progress, in (0, 1], at the end of each segment
    int index = 0;                      // segment of the last tick
};

}  // namespace Orvane
