#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Placement in the hierarchy. World values are cached and recomputed only after a change
// above or at this node.
class Transform final : public Component {
public:
    const char* TypeName() const override { return "Transform"; }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Math::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    // The same for a rotation known to be of unit length, which is not normalised again.
    void SetPositionAndNormalizedRotation(const Vector3& p, const Quaternion& unitRotation);
    // The inverse placement of the last parent written through, so that many children of few
    // parents are placed with one matrix inverse per parent instead of one per child.
    struct ParentSpace {
        const Transform* parent = nullptr;
        std::uint32_t version = 0;
        Matrix4 worldToLocal{1.0f};
        Quaternion inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // The same again, reading the parent's inverse placement from `space` while it is current.
    void SetPositionAndNormalizedRotation(const Vector3& p, const Quaternion& unitRotation, ParentSpace& space);

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return Math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Math::Euler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    void SetForward(const Vector3& f) { SetRotation(Math::LookRotation(f)); }

    const Matrix4& localToWorldMatrix() const;
    // Grows each time the world values are computed anew; read after a world read, two equal
    // values mean the placement has not changed in between.
    std::uint32_t worldVersion() const { return worldVersion_; }
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(const Vector3& eulerDegrees);  // in local space
    void LookAt(const Vector3& target, const Vector3& up = Math::Up);

    Transform* parent() const { return parent_; }
    // Reparents; keeps the world placement when asked, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool dirty_ = true;
    mutable std::uint32_t worldVersion_ = 0;  // counts recomputations of the world values
    mutable Matrix4 world_{1.0f};
    mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 worldScale_{1.0f};
};

}  // namespace Engine
