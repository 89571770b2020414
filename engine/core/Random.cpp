/*
 * Draws its random values from one global four-word state, which InitState fills from a seed. Each
 * NextUInt call advances that state, so repeating a sequence takes the same seed and the same
 * calls in the same order. The floats, ranges and points in circles and spheres are all built on
 * those draws.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {
namespace {

std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};

std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    std::uint64_t x = seed;
    for (auto& v : s) v = splitmix(x);
    // The state is advanced by xors, shifts and rotations alone, so all zeros would stay zero
    // forever.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t result = rotl(s[1] * 5, 7) * 9;
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

float Random::value() {
    // 24 bits over [0, 2^24] inclusive so that 1 can come out.
    std::uint32_t r = NextUInt() % ((1u << 24) + 1u);
    return static_cast<float>(r) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min may not fit an int: from INT_MIN to INT_MAX the span is
    // 4294967295.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

Vector2 Random::insideUnitCircle() {
    float a = Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the area: a quarter of them fall within radius
    // 0.5.
    float r = std::sqrt(value());
    return {std::cos(a) * r, std::sin(a) * r};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 6.2831853f);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace Engine
