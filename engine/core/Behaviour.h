#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace Engine {

class Collider;
class World;
class Routine;
struct RoutineState;
using RoutineHandle = std::weak_ptr<RoutineState>;

// A component with an enabled flag and the engine's hooks.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, created and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // Creation: when the object is first active in the hierarchy.
    virtual void Awake() {}
    // Right after creation and on every activation.
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // On every deactivation and before destroy.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Starts a routine owned by this behaviour; its body runs up to its first wait now.
    // Deactivating the object stops it (disabling the behaviour does not).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Negative values run before every other behaviour in each hook list (the tween host).
    int executionOrder() const { return executionOrder_; }

protected:
    Behaviour() = default;
    void SetExecutionOrder(int order) { executionOrder_ = order; }

private:
    friend class World;
    friend struct HookList;
    friend std::weak_ptr<RoutineState> StartRoutine(World&, Behaviour*, Routine);
    bool enabled_ = true;
    bool live_ = false;
    bool started_ = false;
    int executionOrder_ = 0;
    int startIndex_ = -1;
    int listIndex_[4] = {-1, -1, -1, -1};
    int routineCount_ = 0;
};

template <class T>
constexpr std::uint32_t HookMaskOf() {
    std::uint32_t m = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= kHookLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= kHookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnApplicationFocus), void (Behaviour::*)(bool)>
                      || !std::is_same_v<decltype(&T::OnApplicationPause), void (Behaviour::*)(bool)>
                      || !std::is_same_v<decltype(&T::OnApplicationQuit), void (Behaviour::*)()>)
            m |= kHookFocus;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider&)>
                      || !std::is_same_v<decltype(&T::OnTriggerExit), void (Behaviour::*)(Collider&)>)
            m |= kHookTrigger;
    }
    return m;
}

}  // namespace Engine
