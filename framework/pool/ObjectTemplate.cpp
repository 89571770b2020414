/*
 * Names and copies whatever a pool is given; a live original object takes precedence, and the
 * named template is used only when there is none.
 */
#include "framework/pool/ObjectTemplate.h"

#include "engine/scene/Instantiate.h"

namespace Orvane {

std::string ObjectTemplate::name() const {
    if (Engine::GameObject* o = original_.get()) return o->name();
    return templ_.name();
}

Engine::GameObject* ObjectTemplate::Instantiate(Engine::Transform* parent) const {
    if (Engine::GameObject* o = original_.get()) return Engine::Instantiate(o, parent);
    if (templ_.empty()) return nullptr;
    return Engine::Instantiate(templ_, parent);
}

}  // namespace Orvane
