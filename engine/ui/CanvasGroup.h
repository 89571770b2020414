#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

class GameObject;
template <class T>
class TypeBuilder;

// Fades, disables and hides from the pointer a whole branch of the interface. Groups nest:
// alphas multiply and any group that is not interactable or does not block raycasts switches
// that off for everything below it, up to a group that ignores its parents. A disabled group
// has no effect.
class CanvasGroup final : public Behaviour {
public:
    const char* TypeName() const override { return "CanvasGroup"; }
    static void Reflect(TypeBuilder<CanvasGroup>& t);

    float alpha() const { return alpha_; }  ///< 0..1 (values outside are clamped)
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // The combined effect of the groups on an object and its ancestors.
    static float AlphaOf(const GameObject& go);
    static bool InteractableOf(const GameObject& go);
    static bool BlocksRaycastsOf(const GameObject& go);

    void Awake() override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
