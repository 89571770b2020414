#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SimpleCallback.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolGeneric.h"
#include "progression/experience/ExperienceStarsFlightData.h"
#include "progression/ui/CustomUIParticle.h"
#include "progression/ui/CustomUiParticleTrail.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class ExperienceUIController;

// The stars of an experience gain: one per point, from the player's place on the screen to the
// experience bar's star icon, each bursting out and then curving in with a trail behind it.
// Every arrival bounces the icon and pushes the bar's preview on; the last one completes the gain.
class ExperienceStarsManager final : public Engine::Behaviour {
public:
    static constexpr const char* TRAIL_POOL_NAME = "Custom UI Trail";
    static constexpr const char* PARTICLE_POOL_NAME = "Custom UI Particle";
    static constexpr float START_SPREAD = 25.0f;  // interface units around the player's screen point
    static constexpr float MIN_MOVE = 0.00001f;   // shorter moves give the trail no direction

    // One flying star; positions are anchored positions in the stars' holder.
    struct ExpStarData {
        Engine::Handle<Engine::RectTransform> star;
        Engine::Vector2 startPoint{0.0f}, middlePoint{0.0f}, key1{0.0f}, key2{0.0f}, endPoint{0.0f};
        float startTime = 0, duration1 = 0, duration2 = 0;  // seconds
        std::shared_ptr<ExperienceStarsFlightData> data;
        Engine::Handle<CustomUiParticleTrail> trail;
    };

    const char* TypeName() const override { return "ExperienceStarsManager"; }
    static void Reflect(Engine::TypeBuilder<ExperienceStarsManager>& t);

    void Awake() override;
    void Update() override;

    // `starsAmount` stars fly from the screen point of `worldPos`; `onComplete` runs after the
    // last arrival and replaces the completion of a gain still flying.
    void PlayXpGainedAnimation(int starsAmount, const Engine::Vector3& worldPos, SimpleCallback onComplete);
    void SetExperienceUIController(ExperienceUIController* controller);

    // Test buttons.
    void Spawn2Stars();
    void Spawn5Stars();
    void Spawn10Stars();

    const std::vector<ExpStarData>& StarsInfo() const { return starsInfo; }
    ::Orvane::Pool* StarsPool() const { return starsPool.get(); }
    ::Orvane::Pool* TrailPool() const;
    ::Orvane::Pool* ParticlePool() const;

    std::shared_ptr<ExperienceStarsFlightData> starsData;
    Engine::Handle<Engine::RectTransform> starsHolder;  // the star icon: stars end at its origin
    ObjectTemplate starUIPrefab;
    Engine::Handle<Engine::Component> starIconBounce;  // a component that is an IBounceEffect, or none
    Engine::Handle<Engine::Transform> particlesParent;
    ObjectTemplate trailPrefab;
    ObjectTemplate particlePrefab;

private:
    void MakePools();
    void LaunchStar(const Engine::Vector3& worldPos);
    void Arrive(ExpStarData& info);

    std::shared_ptr<::Orvane::PoolGeneric<CustomUiParticleTrail>> trailPool;
    std::shared_ptr<::Orvane::PoolGeneric<CustomUIParticle>> particlePool;
    std::shared_ptr<::Orvane::Pool> starsPool;
    std::vector<ExpStarData> starsInfo;
    SimpleCallback OnComplete;
    Engine::Handle<ExperienceUIController> experienceUIController;
    bool poolsMade = false;
};

}  // namespace Orvane::Kelporia
