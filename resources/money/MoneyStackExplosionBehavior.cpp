/*
 * Bills enter through Explode into a waiting list. Update moves them into the running cases, ages
 * those, releases finished bills and copies the rest into plain arrays for a job. LateUpdate waits
 * for that job and writes its results to the transforms. Results match cases by index alone, so
 * the running list must keep its order between the two steps; Explode therefore adds to the
 * waiting list instead.
 */
#include "resources/money/MoneyStackExplosionBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/jobs/Jobs.h"
#include "engine/time/Time.h"
#include "framework/core/Bezier.h"
#include "framework/pool/PoolManager.h"
#include "resources/money/MoneyUIManager.h"

namespace Orvane::Kelporia {

using Engine::Random;
using Engine::Vector3;
using Engine::Vector4;

void MoneyStackExplosionBehavior::MoneyExplosionJob::Execute(std::size_t i) const {
    const ExplosionCaseData& d = info[i];
    const float t = d.duration > 0 ? d.time / d.duration : 1.0f;
    // The w component is the scale for the last fifth of the arc: 1 at t = 0.8, 0.5 at 0.9, 0 at
    // 1. Before 0.8 it is above 1, and LateUpdate leaves it unused until the handover.
    positions[i] = Vector4(Bezier::EvaluateQuadratic(d.startPosition, d.key, d.endPosition, t), 1 - 5 * (t - UI_HANDOVER));
    rotations[i] = d.startRotation + (d.endRotation - d.startRotation) * std::clamp(t, 0.0f, 1.0f);
}

void MoneyStackExplosionBehavior::Explode(Engine::Transform& item, const Vector3& centre) {
    const Vector3 position = item.position();
    Vector3 d = position - centre;
    const float length = glm::length(d);
    // A bill right at the centre has no direction; it gets zero instead of a division by zero and
    // rises straight up.
    d = length > 0.00001f ? d / length : Vector3(0);
    d = Engine::Math::AngleAxis(Random::Range(-45.0f, 45.0f), Engine::Math::Up) * d;

    ExplosionCase c;
    c.item = &item;
    c.data.startPosition = position;
    c.data.endPosition = position + d * Random::Range(0.5f, 2.0f);
    c.data.endPosition += Vector3(0, 1, 0) * Random::Range(6.0f, 8.0f);
    // The key lies farther out but lower than the end, so the bill swings outward first and then
    // climbs back inward.
    c.data.key = position + d * Random::Range(2.0f, 3.0f);
    c.data.key += Vector3(0, 1, 0) * Random::Range(2.0f, 3.0f);
    c.data.startRotation = item.eulerAngles();
    const float a = Random::value(), b = Random::value(), e = Random::value();
    c.data.endRotation = {a * 180, b * 180, e * 180};
    c.data.time = 0;
    c.data.duration = Random::Range(0.4f, 0.5f);
    newCases.push_back(c);
}

void MoneyStackExplosionBehavior::Release(Engine::Transform& item) {
    item.gameObject().SetActive(false);
    item.SetParent(PoolManager::ObjectsContainerTransform(), true);
    item.SetPosition(Vector3(0));
    item.SetRotation(Engine::Quaternion(1, 0, 0, 0));
    // LateUpdate may have shrunk the bill almost to nothing, and without this its next user would
    // get it that small.
    item.SetLocalScale(Vector3(1));
}

void MoneyStackExplosionBehavior::Update() {
    if (!newCases.empty()) {
        cases.insert(cases.end(), newCases.begin(), newCases.end());
        newCases.clear();
    }
    if (cases.empty()) return;

    const float dt = Engine::Time::deltaTime();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ExplosionCase& c = cases[i];
        Engine::Transform* item = c.item.get();
        if (!item) continue;
        // Tested before time advances, so t never passes 1 in the job: 0.44 s of 0.45 plus a 0.02
        // s frame ends here.
        if (c.data.duration < c.data.time + dt) {
            Release(*item);
            continue;
        }
        c.data.time += dt;
        // Survivors slide down over the dropped cases in their old order; the resize below cuts
        // off the leftover tail.
        if (kept != i) cases[kept] = cases[i];
        ++kept;
    }
    cases.resize(kept);
    if (cases.empty()) return;

    const std::size_t n = cases.size();
    // All three arrays get their size before the job takes raw pointers to them; growing one while
    // it runs could move its memory.
    info.resize(n);
    for (std::size_t i = 0; i < n; ++i) info[i] = cases[i].data;
    positions.resize(n);
    rotations.resize(n);
    MoneyExplosionJob job{info.data(), positions.data(), rotations.data()};
    handle = Engine::Jobs::Schedule(n, BATCH_SIZE, [job](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) job.Execute(i);
    });
    isJobWorking = true;
}

void MoneyStackExplosionBehavior::LateUpdate() {
    if (!isJobWorking) return;
    handle.Complete();
    for (std::size_t i = 0; i < cases.size() && i < positions.size(); ++i) {
        ExplosionCase& c = cases[i];
        Engine::Transform* item = c.item.get();
        if (!item) continue;
        const Vector3 position(positions[i]);
        item->SetLocalPosition(position);
        item->SetLocalEulerAngles(rotations[i]);
        const float t = c.data.duration > 0 ? c.data.time / c.data.duration : 1.0f;
        if (t > UI_HANDOVER && !c.spawnedUI) {
            // The flag lets each arc start one interface bill, although t can stay above 0.8 for
            // several frames.
            c.spawnedUI = true;
            MoneyUIManager::AddMoneyBehavior(position, c.prevPosition);
        }
        if (c.spawnedUI) item->SetLocalScale(Vector3(positions[i].w));
        c.prevPosition = position;
    }
    info.clear();
    positions.clear();
    rotations.clear();
    isJobWorking = false;
}

void MoneyStackExplosionBehavior::OnDisable() {
    // With the flag down LateUpdate no longer waits, so the job is finished here before the lists
    // are emptied.
    handle.Complete();
    isJobWorking = false;
    for (auto* list : {&cases, &newCases}) {
        for (ExplosionCase& c : *list)
            if (auto* item = c.item.get()) Release(*item);
        list->clear();
    }
}

}  // namespace Orvane::Kelporia
