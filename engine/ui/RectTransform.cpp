#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchored_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

RectTransform& RectTransform::Of(GameObject& go) {
    if (auto* rt = Find(go)) return *rt;
    return *go.AddComponent<RectTransform>();
}

const char RectTransform::kTypeName[] = "RectTransform";

const char* RectTransform::TypeName() const { return kTypeName; }

RectTransform* RectTransform::Find(const GameObject& go) {
    // Every interface walk starts here, so no cast: the class is final and its type name is
    // one string object, which no other class hands out.
    for (const auto& c : go.components())
        if (c->TypeName() == kTypeName) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

const UiParts* RectTransform::PartsOf(const GameObject& go) {
    const RectTransform* rt = Find(go);
    return rt ? &rt->parts() : nullptr;
}

const UiParts& RectTransform::parts() const {
    const GameObject& go = gameObject();
    if (parts_.signature != UiParts::SignatureOf(go)) parts_.Read(go);
    return parts_;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (!p) return nullptr;
    // Looked up again when the parent changed or its components did (a dead parent's handle
    // reads null, so a new object at its address is never taken for it).
    const UiParts::Signature sig = UiParts::SignatureOf(p->gameObject());
    if (parentTransform_.get() != p || sig != parentSignature_) {
        parentTransform_ = p;
        parentSignature_ = sig;
        parentRect_ = Find(p->gameObject());
    }
    return parentRect_;
}

Rect RectTransform::ParentRect() const {
    // An element without a rectangle above it measures against a point at the parent's origin.
    if (RectTransform* p = parentRect()) return p->rect();
    return Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 frac = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + frac * pr.size();
}

Rect RectTransform::RectFor(const Rect& pr) const {
    Vector2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Sync() const {
    RectTransform* p = parentRect();
    if (!placed_ && !p) {
        // Under no rectangle (a root canvas): the Transform's position is the anchored one.
        Adopt(Rect{});
        return;
    }
    SyncAgainst(p ? p->rect() : Rect{});
}

void RectTransform::SyncAgainst(const Rect& pr) const {
    if (!placed_) {
        // First sight under a rectangle: placed at the anchored position (from data or 0).
        Place(pr);
        return;
    }
    if (transform().localPosition() != knownLocal_) {
        // Moved through the Transform (a tween, a world position): that is the truth now.
        Adopt(pr);
        return;
    }
    if (pr != knownParentRect_) Place(pr);
}

void RectTransform::Adopt(const Rect& pr) const {
    const Vector3 local = transform().localPosition();
    anchored_ = Vector2(local) - AnchorReference(pr);
    knownLocal_ = local;
    knownParentRect_ = pr;
    placed_ = true;
}

void RectTransform::Place(const Rect& pr) const {
    Vector3 local = transform().localPosition();
    Vector2 p = AnchorReference(pr) + anchored_;
    local.x = p.x;
    local.y = p.y;
    transform().SetLocalPosition(local);
    knownLocal_ = local;
    knownParentRect_ = pr;
    placed_ = true;
}

void RectTransform::RefreshChildren() const {
    const Rect r = rect();
    // Children measure against their parent object's first rect transform, which is this one
    // but for an object that carries two.
    const RectTransform* first = Find(gameObject());
    const Rect measured = first && first != this ? first->rect() : r;
    for (Transform* child : transform().children()) {
        // A hidden subtree (a closed window) is placed once it is shown again, before it is
        // drawn or pressed: the next walk reaches it, and every read places the element read.
        if (!child->gameObject().activeSelf()) continue;
        if (auto* c = Find(child->gameObject())) {
            c->SyncAgainst(r);
            c->RefreshChildrenWithin(c->RectFor(measured));
        }
    }
}

// Each rectangle of the walk comes from its parent's, instead of from a climb to the root at
// every element, which made a deep canvas cost its depth again at each node every frame.
void RectTransform::RefreshChildrenWithin(const Rect& own) const {
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* c = Find(child->gameObject())) {
            c->SyncAgainst(own);
            c->RefreshChildrenWithin(c->RectFor(own));
        }
    }
}

Rect RectTransform::rect() const { return RectFor(ParentRect()); }

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    Sync();
    const Rect pr = ParentRect();
    anchored_ = v;
    Place(pr);
}

Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    return {anchored_.x, anchored_.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Sync();
    const Rect pr = ParentRect();
    Vector3 local = transform().localPosition();
    local.z = v.z;
    transform().SetLocalPosition(local);
    knownLocal_ = local;
    anchored_ = Vector2(v);
    Place(pr);
}

void RectTransform::SetAnchorMin(const Vector2& v) { SetAnchors(v, anchorMax_); }

void RectTransform::SetAnchorMax(const Vector2& v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    Sync();
    const Rect pr = ParentRect();
    anchorMin_ = min;
    anchorMax_ = max;
    Place(pr);
    RefreshChildren();
}

void RectTransform::SetPivot(const Vector2& v) {
    Sync();
    const Rect pr = ParentRect();
    pivot_ = v;
    Place(pr);
    RefreshChildren();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    Sync();
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    RefreshChildren();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_); }

void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - offsetMin();
    Vector2 anchored = anchoredPosition() + offset * (Vector2(1.0f) - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    Vector2 anchored = anchoredPosition() + offset * pivot_;
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 parentSize = ParentRect().size();
    Vector2 sd = sizeDelta_;
    sd[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    auto corners = GetLocalCorners();
    const Transform& t = transform();
    for (auto& c : corners) c = t.TransformPoint(c);
    return corners;
}

}  // namespace Engine
