#pragma once

namespace Engine {

// Where content sits in a rectangle: row (upper, middle, lower) times column (left, centre,
// right). Texts align with it; layout groups place their children with it.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalAlignment(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 upper, 0.5 middle, 1 lower (measured downwards, as layout rows run).
inline float VerticalAlignment(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace Engine
