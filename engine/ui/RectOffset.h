#pragma once

namespace Engine {

template <class T>
class TypeBuilder;

// Padding inside a rectangle, in its units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;

    static void Reflect(TypeBuilder<RectOffset>& t);
};

}  // namespace Engine
