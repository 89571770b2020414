#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// One pooled particle of an interface trail; the trail moves, sizes and retires it.
class CustomUIParticle final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "CustomUIParticle"; }
    static void Reflect(Engine::TypeBuilder<CustomUIParticle>& t);

    void Awake() override;

    float SpawnTime = 0;  // seconds of game time
    float LifeTime = 0;   // seconds
    Engine::Vector2 Velocity{0.0f};  // interface units per second

    bool IsActive() const;
    void SetActive(bool active);
    void SetSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    Engine::Vector2 Size() const;
    void SetSize(const Engine::Vector2& size);
    Engine::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Engine::Vector2& position);

    Engine::Handle<Engine::Image> image;  // its own image unless set
};

}  // namespace Orvane::Kelporia
