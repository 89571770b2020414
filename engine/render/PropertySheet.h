#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

// Named shader values by property identifier (Shader::PropertyToID): colours, floats, vectors
// and textures. Materials, property blocks and the global values keep one each. A property
// that was never set reads as zero (transparent black, 0, the zero vector, no texture).
class PropertySheet {
public:
    template <class T>
    using Entries = std::vector<std::pair<int, T>>;

    void SetColor(int id, const Color& c) { Put(colors_, id, c); }
    Color GetColor(int id) const { return Get(colors_, id, Color{0, 0, 0, 0}); }
    bool HasColor(int id) const { return Find(colors_, id) != nullptr; }

    void SetFloat(int id, float v) { Put(floats_, id, v); }
    float GetFloat(int id) const { return Get(floats_, id, 0.0f); }
    bool HasFloat(int id) const { return Find(floats_, id) != nullptr; }

    void SetVector(int id, const Vector4& v) { Put(vectors_, id, v); }
    Vector4 GetVector(int id) const { return Get(vectors_, id, Vector4{0.0f}); }
    bool HasVector(int id) const { return Find(vectors_, id) != nullptr; }

    void SetTexture(int id, std::shared_ptr<Texture> t) { Put(textures_, id, std::move(t)); }
    std::shared_ptr<Texture> GetTexture(int id) const { return Get(textures_, id, std::shared_ptr<Texture>{}); }
    bool HasTexture(int id) const { return Find(textures_, id) != nullptr; }

    // Set as any kind.
    bool Has(int id) const { return HasColor(id) || HasFloat(id) || HasVector(id) || HasTexture(id); }
    bool empty() const { return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear();

    // What a backend uploads: every value set, in the order first set.
    const Entries<Color>& colors() const { return colors_; }
    const Entries<float>& floats() const { return floats_; }
    const Entries<Vector4>& vectors() const { return vectors_; }
    const Entries<std::shared_ptr<Texture>>& textures() const { return textures_; }

private:
    template <class T>
    static const T* Find(const Entries<T>& list, int id) {
        for (const auto& e : list)
            if (e.first == id) return &e.second;
        return nullptr;
    }
    template <class T>
    static T Get(const Entries<T>& list, int id, T fallback) {
        const T* v = Find(list, id);
        return v ? *v : fallback;
    }
    template <class T>
    static void Put(Entries<T>& list, int id, T value) {
        for (auto& e : list)
            if (e.first == id) {
                e.second = std::move(value);
                return;
            }
        list.emplace_back(id, std::move(value));
    }

    // Few properties per sheet: a flat list beats a hash map here.
    Entries<Color> colors_;
    Entries<float> floats_;
    Entries<Vector4> vectors_;
    Entries<std::shared_ptr<Texture>> textures_;
};

}  // namespace Engine
