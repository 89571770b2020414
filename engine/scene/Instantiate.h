#pragma once
#include "engine/core/Math.h"
#include "engine/scene/TemplateRef.h"

namespace Engine {

class GameObject;
class Transform;

// A copy of a template, named after it with "(Clone)" appended, under `parent` with the
// template's local placement. Its creation and enable hooks run before this returns (when the
// parent is active). Null when the template cannot be loaded (the error is reported).
GameObject* Instantiate(const TemplateRef& templ, Transform* parent = nullptr);
// The same at a world position and rotation.
GameObject* Instantiate(const TemplateRef& templ, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// A copy of a live object and its children, named "<name>(Clone)". Without a parent it takes
// the original's world placement; with one, the original's local placement under it.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace Engine
