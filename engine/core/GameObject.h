/*
 * Holds a named object's components and finds them by type, on the object itself, down its subtree
 * or up its parents. The object owns its components, while the tree links live in Transform, so
 * the hierarchy searches go from transform to transform and ask each one's object. AddComponent
 * builds a component and hands it to AttachComponent, which stores it and tells World. The
 * searches pass over components pending destruction, and the pointers they return are borrowed.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class World;
struct Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& GetName() const override { return name_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool IsDestroyPending() const { return destroyPending_; }

    // Adds a component; on an object active in the hierarchy its creation and enable hooks
    // run before this returns.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::unique_ptr<T>(new T(std::forward<A>(args)...));
        T* raw = c.get();
        // The mask is worked out from T here, where the concrete type is still known;
        // AttachComponent sees only a Component.
        AttachComponent(std::move(c), HookMaskOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        // The cast also matches types derived from T, so a base class or interface can be asked
        // for; the first match in list order wins.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object cuts off its whole branch: its children are not visited at all.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        // Results are appended and out is not cleared, which lets the recursion gather one list
        // with an object's own matches ahead of those of its children.
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object, so its own component wins over a parent's. Inactive objects are
        // searched too.
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject().template GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Grows with every component attached; with the count of components it tells a cache of
    // this object's components that the list changed.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    // Attaches an already built component (used by data loading through the registry).
    void AttachComponent(std::unique_ptr<Component> c, std::uint32_t hookMask);

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true; SetActive does not write it, it only notifies
    // World.
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool awakened_ = false;  // at least one activation has run
    Scene* scene_ = nullptr;  // of the root; children read their root's
    int worldIndex_ = -1;
    // Borrowed: components_ owns the transform as its first entry.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // The transform is not counted, as the constructor pushes it directly: a fresh object has one
    // component and version 0.
    std::uint64_t componentsVersion_ = 0;
};

// Defined here because the bodies need the complete GameObject type.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace Engine
