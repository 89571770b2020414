#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane::Kelporia {

// A ring of the latest 2D points of a ribbon trail; the newest overwrites the oldest.
class TrailData {
public:
    using Vector2ToVector3Callback = std::function<Engine::Vector3(const Engine::Vector2&)>;

    explicit TrailData(int pointsSize);

    void AddPoint(const Engine::Vector2& point);
    // The valid points, newest first.
    std::vector<Engine::Vector2> GetArray() const;
    std::vector<Engine::Vector3> GetConvertedArray(const Vector2ToVector3Callback& convert) const;
    void Clear();

    int Length() const { return length; }
    int Pointer() const { return pointer; }

private:
    int pointer = -1;  // index of the newest point; -1 when empty
    int length = 0;    // valid points, at most the ring's size
    std::vector<Engine::Vector2> points;
};

}  // namespace Orvane::Kelporia
