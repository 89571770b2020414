/*
 * Wraps one interface object so that a trail can show, place and size it without handling its
 * components. Position and size are read from and written to the object's rectangle and not cached
 * here, while the timing and velocity fields are plain data that the trail fills and reads.
 */
#include "progression/ui/CustomUIParticle.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Kelporia {

void CustomUIParticle::Reflect(Engine::TypeBuilder<CustomUIParticle>& t) { t.Field("image", &CustomUIParticle::image); }

void CustomUIParticle::Awake() {
    // If the object has no image either, the handle stays empty and SetSprite does nothing.
    if (!image) image = gameObject().GetComponent<Engine::Image>();
}

bool CustomUIParticle::IsActive() const { return gameObject().activeSelf(); }

void CustomUIParticle::SetActive(bool active) { gameObject().SetActive(active); }

void CustomUIParticle::SetSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* i = image.get()) i->SetSprite(sprite);
}

Engine::Vector2 CustomUIParticle::Size() const { return Engine::RectTransform::Of(gameObject()).sizeDelta(); }

void CustomUIParticle::SetSize(const Engine::Vector2& size) { Engine::RectTransform::Of(gameObject()).SetSizeDelta(size); }

Engine::Vector2 CustomUIParticle::AnchoredPosition() const {
    return Engine::RectTransform::Of(gameObject()).anchoredPosition();
}

void CustomUIParticle::SetAnchoredPosition(const Engine::Vector2& position) {
    Engine::RectTransform::Of(gameObject()).SetAnchoredPosition(position);
}

}  // namespace Orvane::Kelporia
