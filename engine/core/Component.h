#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class Behaviour;

// Which hooks a behaviour class overrides; computed per class when the component is added,
// so the frame loop only visits behaviours that have something to do.
enum HookBits : std::uint32_t {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    kHookFocus = 1u << 3,
    kHookTrigger = 1u << 4,
};

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& GetName() const override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Destroy was called; the component goes at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    // The registered type name, when the class was registered for data files.
    virtual const char* TypeName() const { return "Component"; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool destroyPending_ = false;
    bool awakened_ = false;
    std::uint32_t hookMask_ = 0;
};

}  // namespace Engine
