/*
 * Keeps a tree of placements, storing local values and deriving world values from them on demand.
 * Setters write local values, converting from world space through the parent where needed, and
 * mark the subtree dirty; world reads go through UpdateWorld, which recomputes dirty nodes from
 * the topmost dirty ancestor down. Code that reads a parent's cached world fields directly must
 * therefore call UpdateWorld on that parent first. Reparenting also keeps the sibling lists and
 * the root's scene in step, then tells World.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

void Transform::MarkDirty() {
    // Invariant: a dirty node has only dirty descendants, so the walk can stop early.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Matrix4 local = Math::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // The parent comes first because its cached fields are read directly below. This also
        // means a clean node has only clean ancestors, which MarkDirty's early stop depends on.
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Scale is multiplied axis by axis and kept apart from the matrix: parent (2, 1, 1) with
        // local (3, 1, 1) gives (6, 1, 1).
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
    ++worldVersion_;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return Vector3(world_[3]);
}

void Transform::SetPosition(const Vector3& p) {
    if (parent_) {
        parent_->UpdateWorld();
        // With the parent at (10, 0, 0) and scale 2, world (14, 0, 0) becomes local (2, 0, 0). The
        // parent's matrix must be invertible, so no axis of its scale may be zero.
        localPosition_ = Vector3(glm::inverse(parent_->world_) * Vector4(p, 1.0f));
    } else {
        localPosition_ = p;
    }
    MarkDirty();
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    if (parent_) {
        parent_->UpdateWorld();
        localRotation_ = glm::normalize(glm::inverse(parent_->worldRotation_) * q);
    } else {
        localRotation_ = glm::normalize(q);
    }
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Both calls derive their local value from the parent alone, so neither disturbs what the
    // other wrote.
    SetRotation(q);
    SetPosition(p);
}

void Transform::SetPositionAndNormalizedRotation(const Vector3& p, const Quaternion& unitRotation) {
    if (parent_) {
        parent_->UpdateWorld();
        localRotation_ = glm::inverse(parent_->worldRotation_) * unitRotation;
        localPosition_ = Vector3(glm::inverse(parent_->world_) * Vector4(p, 1.0f));
    } else {
        localRotation_ = unitRotation;
        localPosition_ = p;
    }
    MarkDirty();
}

void Transform::SetPositionAndNormalizedRotation(const Vector3& p, const Quaternion& unitRotation,
                                                 ParentSpace& space) {
    if (!parent_) {
        SetPositionAndNormalizedRotation(p, unitRotation);
        return;
    }
    // Must run before the version is compared: a parent that is still dirty shows its old version,
    // and the stale inverse would be used.
    parent_->UpdateWorld();
    // Both are compared because two parents can have the same version. A fresh ParentSpace has a
    // null parent, so its first use fills it.
    if (space.parent != parent_ || space.version != parent_->worldVersion_) {
        space.parent = parent_;
        space.version = parent_->worldVersion_;
        space.worldToLocal = glm::inverse(parent_->world_);
        space.inverseRotation = glm::inverse(parent_->worldRotation_);
    }
    localRotation_ = space.inverseRotation * unitRotation;
    localPosition_ = Vector3(space.worldToLocal * Vector4(p, 1.0f));
    MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

// The zero w leaves out translation, while rotation and scale still apply.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.0f)); }

// Multiplying on the right turns about the object's own axes.
void Transform::Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * Math::Euler(eulerDegrees)); }

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (glm::length(d) > Math::Epsilon) SetRotation(Math::LookRotation(d, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;  // never under itself
    Vector3 wp{};
    Quaternion wr{};
    Vector3 ws{};
    // World values are read while the old parent is still linked; after the switch they would be
    // computed from the new one.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    // Also read before the switch, since scene() walks up to the current root.
    Scene* scene = gameObject().scene();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    // A node that becomes a root must carry the scene itself, as scene() reads it from the root.
    if (!parent_) gameObject().scene_ = scene;
    if (parent_) parent_->children_.push_back(this);
    dirty_ = false;  // force the walk below to reach every descendant
    MarkDirty();
    if (worldPositionStays) {
        SetRotation(wr);
        SetPosition(wp);
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // Undoes the axis by axis product of UpdateWorld: world scale 2 under a parent of 4
            // gives local 0.5. A zero parent axis keeps the world value instead of dividing by
            // zero.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
            localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        } else {
            localScale_ = ws;
        }
        dirty_ = false;
        MarkDirty();
    }
    // Called last, when links and placement are settled. The early returns for the same parent or
    // a cycle skip it.
    gameObject().world().OnParentChanged(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // Each step looks only at direct children, and the first with the name wins. "Arm/Hand" goes
    // to Arm, then to its child Hand; a missing name sets cur to null and ends the walk.
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never leaves this node and gives null, not the node itself.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this node, so a transform counts as a child of itself; null gives false.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the index counts the other siblings: in A, B, C, moving A to 1
    // gives B, A, C, and a too large index means last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // SetParent erases each child from children_, so looping over that list itself would break the
    // iteration.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace Engine
