/*
 * Stores points in a fixed array whose write index wraps to 0 after the last place. Reading walks
 * backwards from that index, and the length limits it to points written since the last Clear,
 * which leaves the old values in the array.
 */
#include "resources/money/TrailData.h"

#include <algorithm>

namespace Orvane::Kelporia {

TrailData::TrailData(int pointsSize) : points(static_cast<std::size_t>(std::max(pointsSize, 0))) {}

void TrailData::AddPoint(const Engine::Vector2& point) {
    const int size = static_cast<int>(points.size());
    if (size == 0) return;
    pointer = pointer + 1 >= size ? 0 : pointer + 1;
    points[static_cast<std::size_t>(pointer)] = point;
    if (length < size) ++length;
}

std::vector<Engine::Vector2> TrailData::GetArray() const {
    std::vector<Engine::Vector2> out;
    out.reserve(static_cast<std::size_t>(length));
    const int size = static_cast<int>(points.size());
    // In a ring of 4 that has taken six points, the newest is at index 1: this loop yields indexes
    // 1 and 0, the next one 3 and 2.
    for (int i = pointer; i >= 0 && static_cast<int>(out.size()) < length; --i) out.push_back(points[static_cast<std::size_t>(i)]);
    for (int i = size - 1; i > pointer && static_cast<int>(out.size()) < length; --i) out.push_back(points[static_cast<std::size_t>(i)]);
    return out;
}

std::vector<Engine::Vector3> TrailData::GetConvertedArray(const Vector2ToVector3Callback& convert) const {
    std::vector<Engine::Vector3> out;
    // Without a callback the points get a z of 0.
    for (const auto& p : GetArray()) out.push_back(convert ? convert(p) : Engine::Vector3(p, 0.0f));
    return out;
}

void TrailData::Clear() {
    pointer = -1;
    length = 0;
}

}  // namespace Orvane::Kelporia
