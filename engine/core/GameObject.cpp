/*
 * Builds an object around its transform, which stays components_[0] so the destructor can drop it
 * last, and tells World after a component is attached or a flag really changes.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components die first (they may still read their object); the transform goes last.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().scene_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // The flag is written before the call, so World sees the new value; setting the value it
    // already has notifies nobody.
    activeSelf_ = value;
    world_->OnActiveChanged(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, std::uint32_t hookMask) {
    c->gameObject_ = this;
    c->hookMask_ = hookMask;
    // Taken before the move empties c; the component keeps its heap address when the vector grows.
    Component& ref = *c;
    components_.push_back(std::move(c));
    ++componentsVersion_;
    world_->OnComponentAttached(*this, ref);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    gameObject().world().OnBehaviourEnabledChanged(*this);
}

}  // namespace Engine
