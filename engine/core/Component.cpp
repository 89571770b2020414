/*
 * Answers a component's transform, name and tag queries from its game object, so gameObject_ must
 * be set before they are called.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::GetName() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

}  // namespace Engine
