#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {
class ParticleSystem;
class Transform;
}

namespace Orvane::CoreExtensions {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// Copies of a vector with one component replaced or shifted.
inline Vector3 SetX(Vector3 v, float x) { v.x = x; return v; }
inline Vector3 SetY(Vector3 v, float y) { v.y = y; return v; }
inline Vector3 SetZ(Vector3 v, float z) { v.z = z; return v; }
inline Vector2 SetX(Vector2 v, float x) { v.x = x; return v; }
inline Vector2 SetY(Vector2 v, float y) { v.y = y; return v; }
inline Vector3 AddToY(Vector3 v, float dy) { v.y += dy; return v; }
inline Vector2 AddToY(Vector2 v, float dy) { v.y += dy; return v; }
inline Vector3 ToVector3(float v) { return {v, v, v}; }

inline Color SetAlpha(Color c, float alpha) { c.a = alpha; return c; }
// Alpha in 0..255.
inline Color SetAlpha(Color c, int alpha) { c.a = static_cast<float>(alpha) / 255.0f; return c; }
// "#RRGGBB": each channel limited to [0, 1], times 255, truncated; alpha is not written.
std::string ToHex(const Color& c);

// Starts the particle system (and those below it) playing.
void Poof(Engine::ParticleSystem& particleSystem);

// Local position zero, scale one, rotation identity.
Engine::Transform& ResetLocal(Engine::Transform& t);
// World position zero, world rotation identity, local scale one.
Engine::Transform& ResetGlobal(Engine::Transform& t);

// An element at a uniformly drawn index; an empty container throws std::out_of_range.
template <class C>
auto& GetRandomItem(C& items) {
    const std::size_t n = std::size(items);
    if (n == 0) throw std::out_of_range("GetRandomItem of an empty collection");
    return items[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(n)))];
}

// In place, from the back: element n - 1 swaps with one drawn from 0..n - 1, for n down to 2.
template <class C>
void Shuffle(C& items) {
    for (std::size_t n = std::size(items); n > 1; --n) {
        const auto k = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(n)));
        using std::swap;
        swap(items[n - 1], items[k]);
    }
}

template <class C>
bool IsInRange(const C& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(items);
}

template <class C>
bool IsNullOrEmpty(const C* items) {
    return items == nullptr || std::size(*items) == 0;
}

template <class C, class P>
bool Has(const C& items, P&& predicate) {
    for (const auto& item : items)
        if (predicate(item)) return true;
    return false;
}

template <class C, class P>
int Count(const C& items, P&& predicate) {
    int n = 0;
    for (const auto& item : items)
        if (predicate(item)) ++n;
    return n;
}

template <class C, class T>
int IndexOf(const C& items, const T& item) {
    int i = 0;
    for (const auto& e : items) {
        if (e == item) return i;
        ++i;
    }
    return -1;
}

// The last element; an empty container throws std::out_of_range.
template <class C>
auto& Last(C& items) {
    const std::size_t n = std::size(items);
    if (n == 0) throw std::out_of_range("Last of an empty collection");
    return items[n - 1];
}

// Sum of f over the elements, in f's result type (an int or a float).
template <class C, class F>
auto Sum(const C& items, F&& f) {
    decltype(f(*std::begin(items))) total{};
    for (const auto& item : items) total += f(item);
    return total;
}

template <class K, class V, class H, class E, class A>
std::unordered_map<K, V, H, E, A> Clone(const std::unordered_map<K, V, H, E, A>& d) {
    return d;
}

}  // namespace Orvane::CoreExtensions
