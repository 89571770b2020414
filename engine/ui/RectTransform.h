#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiParts.h"

namespace Engine {

class GameObject;
template <class T>
class TypeBuilder;

// The layout of an interface element. Every object has its one Transform; this component sits
// beside it and adds anchors, pivot and size. The position lives in the Transform: its local
// position is the offset of this pivot from the parent's pivot, in the parent's units. The
// anchored position (the pivot's offset from the anchor reference point) is kept here and the
// Transform is re-placed from it whenever the parent's rectangle changes, so a stretched or
// corner-anchored element follows its parent. A write through the Transform (a tween of the
// local or world position) is taken over as the new anchored position at the next read.
// An element first seen under a rectangle is placed at its anchored position (0 unless set);
// one under no rectangle (a root canvas) keeps its Transform's position as the anchored one.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // One array object, so its address tells the class apart in every library of a program
    // (a literal behind a constexpr pointer may be copied into each one and compare unequal).
    static const char kTypeName[];
    const char* TypeName() const override;
    static void Reflect(TypeBuilder<RectTransform>& t);

    // The object's rect transform, added when it has none.
    static RectTransform& Of(GameObject& go);
    // The object's rect transform, or null.
    static RectTransform* Find(const GameObject& go);
    // The interface components of an object with a rect transform (null without one).
    static const UiParts* PartsOf(const GameObject& go);
    const UiParts& parts() const;

    // Anchors in fractions of the parent's rectangle, 0..1 from its lower-left corner.
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v);
    // Both anchors at once, keeping the anchored position and the size delta.
    void SetAnchors(const Vector2& min, const Vector2& max);
    // In fractions of this rectangle, 0..1 from its lower-left corner.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& v);

    // The pivot's offset from the anchor reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    // With the local z of the Transform.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    // This size minus the anchors' span of the parent (the size itself for point anchors).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v);
    // Lower-left corner relative to the lower-left anchor; upper-right to the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);
    // Changes the size along one axis to `size` without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This rectangle in its own local space (the pivot at the origin). Width and height go
    // negative when the size delta shrinks the element below nothing.
    Rect rect() const;
    // Corners in local and world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rect transform, if the parent has one.
    RectTransform* parentRect() const;

    // Brings the Transform in line with the parent's present rectangle now (reads do it too).
    void Refresh() const { Sync(); }
    // Re-places every descendant after this rectangle changed.
    void RefreshChildren() const;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect RectFor(const Rect& parentRect) const;
    void Sync() const;
    void SyncAgainst(const Rect& parentRect) const;
    void RefreshChildrenWithin(const Rect& ownRect) const;
    void Adopt(const Rect& parentRect) const;
    void Place(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    // What the Transform held when this component last placed or read it.
    mutable Vector2 anchored_{0.0f};
    mutable Vector3 knownLocal_{0.0f};
    mutable Rect knownParentRect_{};
    mutable bool placed_ = false;
    mutable UiParts parts_;
    mutable Handle<Transform> parentTransform_;  // the parent whose rect transform is cached
    mutable UiParts::Signature parentSignature_;
    mutable RectTransform* parentRect_ = nullptr;
};

}  // namespace Engine
