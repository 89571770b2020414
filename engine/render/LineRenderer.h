#pragma once
#include <algorithm>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

template <class T>
class TypeBuilder;

// A strip through a list of points, with widths and colours blended from start to end.
class LineRenderer : public Renderer {
public:
    const char* TypeName() const override { return "LineRenderer"; }

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (reading gives the zero vector).
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    // Replaces every point (the count becomes the span's size).
    void SetPositions(std::span<const Vector3> points);
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }  ///< world units, >= 0
    void SetStartWidth(float w) { startWidth_ = std::max(0.0f, w); }
    float endWidth() const { return endWidth_; }      ///< world units, >= 0
    void SetEndWidth(float w) { endWidth_ = std::max(0.0f, w); }
    void SetWidth(float w) { SetStartWidth(w); SetEndWidth(w); }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& c) { startColor_ = c; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& c) { endColor_ = c; }
    // Joins the last point back to the first.
    bool loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    // Points are world positions; otherwise they are local to the object.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool w) { useWorldSpace_ = w; }

    bool TryGetWorldBounds(Bounds& out) const override;

    static void Reflect(TypeBuilder<LineRenderer>& t);

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    bool loop_ = false;
    bool useWorldSpace_ = true;
};

}  // namespace Engine
