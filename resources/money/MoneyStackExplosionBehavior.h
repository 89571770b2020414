#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobHandle.h"

namespace Orvane::Kelporia {

// Throws the bills of a picked stack along random arcs; near the end of its arc each bill
// shrinks away and hands over to an interface bill. The arcs of all bills are computed by one
// parallel job a frame, scheduled in update and applied in late update.
class MoneyStackExplosionBehavior final : public Engine::Behaviour {
public:
    static constexpr float UI_HANDOVER = 0.8f;  // arc progress at which the interface bill starts
    static constexpr std::size_t BATCH_SIZE = 8;

    // What the job reads for one bill: plain values only.
    struct ExplosionCaseData {
        Engine::Vector3 startPosition{0.0f}, endPosition{0.0f}, key{0.0f};  // world
        Engine::Vector3 startRotation{0.0f}, endRotation{0.0f};             // Euler degrees
        float time = 0, duration = 0;                                        // seconds
    };
    struct ExplosionCase {
        Engine::Handle<Engine::Transform> item;
        ExplosionCaseData data;
        Engine::Vector3 prevPosition{0.0f};  // after the previous frame
        bool spawnedUI = false;
    };
    struct MoneyExplosionJob {
        const ExplosionCaseData* info = nullptr;
        Engine::Vector4* positions = nullptr;  // xyz position, w scale
        Engine::Vector3* rotations = nullptr;  // Euler degrees
        void Execute(std::size_t index) const;
    };

    const char* TypeName() const override { return "MoneyStackExplosionBehavior"; }

    // Starts the arc of one bill away from `explosionCenter`.
    void Explode(Engine::Transform& moneyItem, const Engine::Vector3& explosionCenter);

    void Update() override;
    void LateUpdate() override;
    // The bills still in the air go back to their pool.
    void OnDisable() override;

    const std::vector<ExplosionCase>& Cases() const { return cases; }
    std::size_t PendingCount() const { return newCases.size(); }

private:
    static void Release(Engine::Transform& item);

    std::vector<ExplosionCase> cases;
    std::vector<ExplosionCase> newCases;  // added since the last frame step
    bool isJobWorking = false;
    std::vector<ExplosionCaseData> info;
    std::vector<Engine::Vector4> positions;
    std::vector<Engine::Vector3> rotations;
    Engine::JobHandle handle;
};

}  // namespace Orvane::Kelporia
