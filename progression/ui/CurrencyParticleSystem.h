#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobHandle.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/currencies/Currency.h"

namespace Orvane::Kelporia {

// The money items thrown from the player into the purchase zone being paid: each flies a
// random eased arc, spinning, and goes back to its currency's pool on arrival. All flights of
// a frame are computed in one parallel job, scheduled in update and applied in late update.
class CurrencyParticleSystem final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "CurrencyParticleSystem"; }

    static constexpr float SIDE_DISTANCE = 5.0f;     // metres of the arc's control point around the start
    static constexpr float MIN_HEIGHT = 3.0f;        // metres of the control point above the start
    static constexpr float MAX_HEIGHT = 7.0f;
    static constexpr float SECONDS_PER_METRE = 0.5f;  // flight time per metre from start to target
    static constexpr std::size_t BATCH_SIZE = 4;

    // Packed as the job reads it: xyz positions, w the time flown (spawn) and the duration (end).
    struct ParticleData {
        Engine::Vector4 spawnPoint{0.0f};
        Engine::Vector4 key1{0.0f};  // control point offset from the start
        Engine::Vector4 endPoint{0.0f};
        Engine::Quaternion startRotation{1, 0, 0, 0};
        Engine::Quaternion angularSpeed{1, 0, 0, 0};  // the rotation reached at the end
    };
    struct ResultData {
        Engine::Vector4 position{0.0f};
        Engine::Quaternion rotation{1, 0, 0, 0};
    };

    // One item of the currency flies from `spawnPoint` to where `target` is now.
    void SpawnParticle(Currency::Type type, const Engine::Vector3& spawnPoint, const Engine::Transform* target);
    // Where an item is after the time flown in its data.
    static ResultData Evaluate(const ParticleData& data);

    std::size_t FlyingCount() const { return particles.size(); }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<CurrencyParticleSystem>&) {}

private:
    struct CurrencyParticleCase {
        Engine::Handle<Engine::Transform> particle;
        ParticleData data;
    };
    static Engine::Quaternion RandomSpin();

    std::vector<CurrencyParticleCase> particles;
    std::vector<ParticleData> jobInput;   // owned by the job between update and late update
    std::vector<ResultData> jobOutput;
    Engine::JobHandle job;
    bool isJobWorking = false;
};

}  // namespace Orvane::Kelporia
