/*
 * Throws pooled currency models along curved paths and computes their poses in a parallel job that
 * touches no game object. SpawnParticle takes an item from the pool and fixes its whole flight;
 * Update ages the flights, retires the finished ones and schedules Evaluate over a copy of the
 * data. LateUpdate then waits for the job and writes the poses to the transforms, so it has work
 * only after an Update that left something flying.
 */
#include "progression/ui/CurrencyParticleSystem.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/jobs/Jobs.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/pool/Pool.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kSlerpLinearDot = 0.9995f;  // closer than this, a normalised blend is exact enough

Engine::Quaternion ShortSlerp(Engine::Quaternion a, Engine::Quaternion b, float t) {
    float d = glm::dot(a, b);
    // A quaternion and its negative are the same rotation; a negative dot means the blend would
    // take the long way round, so one end is flipped.
    if (d < 0.0f) {
        b = -b;
        d = -d;
    }
    // For nearly equal ends sin(theta) goes to 0 and the division below would blow up. This branch
    // also keeps acos away from a dot rounded slightly above 1.
    if (d >= kSlerpLinearDot) return glm::normalize(a + (b - a) * t);
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    return a * (std::sin((1.0f - t) * theta) / s) + b * (std::sin(t * theta) / s);
}
}  // namespace

Engine::Quaternion CurrencyParticleSystem::RandomSpin() {
    const Engine::Vector2 a = Engine::Random::insideUnitCircle();
    // The angles are used as radians; z, then x, then y.
    const Engine::Quaternion qx = glm::angleAxis(180.0f * a.x, Engine::Vector3(1, 0, 0));
    const Engine::Quaternion qy = glm::angleAxis(180.0f * a.y, Engine::Vector3(0, 1, 0));
    return qy * qx;
}

void CurrencyParticleSystem::SpawnParticle(Currency::Type type, const Engine::Vector3& spawnPoint,
                                           const Engine::Transform* target) {
    if (!target) return;
    Currency* currency = CurrenciesController::GetCurrency(type);
    if (!currency || !currency->Model()) return;  // a currency without a model throws nothing
    Pool* pool = currency->GetPool();
    Engine::GameObject* item = pool ? pool->GetPooledObject(true) : nullptr;
    if (!item) return;  // no model to throw: the payment itself goes on

    const float theta = Engine::Random::Range(0.0f, 2.0f * kPi);
    const float h = Engine::Random::Range(MIN_HEIGHT, MAX_HEIGHT);
    const Engine::Vector3 end = target->position();
    ParticleData data;
    data.spawnPoint = Engine::Vector4(spawnPoint, 0.0f);
    // Kept as an offset, to which Evaluate adds the start: theta 0 and h 4 give (5, 4, 0).
    data.key1 = Engine::Vector4(SIDE_DISTANCE * std::cos(theta), h, SIDE_DISTANCE * std::sin(theta), 0.0f);
    // A target 4 m away gives a flight of 2 seconds. The end is fixed here, so a target that moves
    // later is not followed.
    data.endPoint = Engine::Vector4(end, SECONDS_PER_METRE * glm::distance(spawnPoint, end));
    data.startRotation = RandomSpin();
    data.angularSpeed = RandomSpin();
    item->transform().SetPosition(spawnPoint);
    item->transform().SetRotation(data.startRotation);
    particles.push_back({Engine::Handle<Engine::Transform>(&item->transform()), data});
}

CurrencyParticleSystem::ResultData CurrencyParticleSystem::Evaluate(const ParticleData& data) {
    const float duration = data.endPoint.w;
    // A start on top of the target has duration 0 and counts as arrived, which avoids dividing by
    // it.
    const float f = duration > 0.0f ? std::min(data.spawnPoint.w / duration, 1.0f) : 1.0f;
    // Eases in and out: a quarter of the time gives g of about 0.15, half of it gives 0.5.
    const float g = (1.0f - std::cos(kPi * f)) * 0.5f;
    const Engine::Vector3 spawn(data.spawnPoint);
    const Engine::Vector3 end(data.endPoint);
    const Engine::Vector3 k = spawn + Engine::Vector3(data.key1);
    // A quadratic Bezier curve: at g = 0.5 start, control point and end weigh 1/4, 1/2 and 1/4, so
    // over level ground a control point 6 m up lifts the item 3 m.
    const Engine::Vector3 position = glm::mix(glm::mix(spawn, k, g), glm::mix(k, end, g), g);
    return {Engine::Vector4(position, 0.0f), ShortSlerp(data.startRotation, data.angularSpeed, g)};
}

void CurrencyParticleSystem::Update() {
    const float dt = Engine::Time::deltaTime();
    for (std::size_t i = 0; i < particles.size();) {
        CurrencyParticleCase& c = particles[i];
        c.data.spawnPoint.w += dt;
        Engine::Transform* item = c.particle.get();
        if (!item || c.data.spawnPoint.w > c.data.endPoint.w) {
            if (item) item->gameObject().SetActive(false);  // back to its pool
            // Erasing moves the next flight into slot i, so the index must not advance here.
            particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    if (particles.empty()) return;
    jobInput.resize(particles.size());
    jobOutput.resize(particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) jobInput[i] = particles[i].data;
    isJobWorking = true;
    // The job keeps raw pointers into both vectors, so neither may be resized until it completes.
    // Because it reads a copy, SpawnParticle can still add to particles meanwhile.
    const ParticleData* in = jobInput.data();
    ResultData* out = jobOutput.data();
    job = Engine::Jobs::Schedule(particles.size(), BATCH_SIZE, [in, out](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) out[i] = Evaluate(in[i]);
    });
}

void CurrencyParticleSystem::LateUpdate() {
    if (!isJobWorking) return;
    job.Complete();
    isJobWorking = false;
    // Items thrown since Update sit at the end without a result; the second bound skips them, and
    // the earlier indices still match.
    for (std::size_t i = 0; i < particles.size() && i < jobOutput.size(); ++i)
        if (Engine::Transform* item = particles[i].particle.get()) {
            item->SetPosition(Engine::Vector3(jobOutput[i].position));
            item->SetRotation(jobOutput[i].rotation);
        }
}

void CurrencyParticleSystem::OnDisable() {
    // The results are dropped, but the wait is still needed: no worker may be writing to jobOutput
    // once the component is switched off.
    job.Complete();
    isJobWorking = false;
    for (CurrencyParticleCase& c : particles)
        if (Engine::Transform* item = c.particle.get()) item->gameObject().SetActive(false);
    particles.clear();
}

}  // namespace Orvane::Kelporia
