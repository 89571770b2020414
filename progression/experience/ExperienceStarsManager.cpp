/*
 * Flies stars from the player's screen point to the experience icon and reports back when they are
 * in. PlayXpGainedAnimation stores the callback and has LaunchStar draw a random path for each
 * star; Update then places the stars by elapsed time, hands arrivals to Arrive and to
 * ExperienceUIController::OnStarHitted, and runs the callback once the list is empty. The list and
 * the callback are shared by overlapping gains, so their stars finish as one group.
 * SetExperienceUIController makes the pools and has to come first for arrivals to reach the bar.
 */
#include "progression/experience/ExperienceStarsManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/core/Bezier.h"
#include "framework/currencies/IBounceEffect.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PoolSettings.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceUIController.h"

namespace Orvane::Kelporia {

namespace {
constexpr int kTrailPoolSize = 5;
constexpr int kParticlePoolSize = 100;
constexpr int kStarPoolSize = 3;

template <class T>
std::shared_ptr<::Orvane::PoolGeneric<T>> TypedPool(const char* name, const ObjectTemplate& templ, int size,
                                          Engine::Transform* parent) {
    // A pool already registered under this name is reused; if the typed lookup gives null, a new
    // one is made below.
    if (PoolManager::PoolExists(name))
        if (auto pool = PoolManager::GetGenericPool<T>(name)) return pool;
    if (!templ) {
        Engine::Debug::LogError("[Experience Stars]: No template for the pool \"{}\"", name);
        return nullptr;
    }
    return std::make_shared<::Orvane::PoolGeneric<T>>(::Orvane::PoolSettings(name, templ, size, true, parent));
}

Engine::Vector3 To3(const Engine::Vector2& v) { return {v.x, v.y, 0.0f}; }
}  // namespace

void ExperienceStarsManager::Reflect(Engine::TypeBuilder<ExperienceStarsManager>& t) {
    t.Field("starsData", &ExperienceStarsManager::starsData)
        .Field("starsHolder", &ExperienceStarsManager::starsHolder)
        .Field("starUIPrefab", &ExperienceStarsManager::starUIPrefab)
        .Field("starIconBounce", &ExperienceStarsManager::starIconBounce)
        .Field("particlesParent", &ExperienceStarsManager::particlesParent)
        .Field("trailPrefab", &ExperienceStarsManager::trailPrefab)
        .Field("particlePrefab", &ExperienceStarsManager::particlePrefab);
}

void ExperienceStarsManager::Awake() {
    if (!starsData) {
        Engine::Debug::LogError("[Experience Stars]: '{}' has no flight data; stars fly the default flight",
                                gameObject().name());
        // LaunchStar and Update read the flight data without a null check, so it has to exist
        // before the first star.
        starsData = std::make_shared<ExperienceStarsFlightData>();
    }
    // The pools are made when the experience interface is initialised: the star pool joins the
    // scene's pool registry, which the composition root prepares first.
}

void ExperienceStarsManager::MakePools() {
    if (poolsMade) return;
    // Set before the work, so that a missing template is reported once and not again at every
    // gain.
    poolsMade = true;
    trailPool = TypedPool<CustomUiParticleTrail>(TRAIL_POOL_NAME, trailPrefab, kTrailPoolSize, particlesParent.get());
    particlePool = TypedPool<CustomUIParticle>(PARTICLE_POOL_NAME, particlePrefab, kParticlePoolSize, particlesParent.get());
    if (starUIPrefab) {
        const std::string name = starUIPrefab.name();
        // The star pool is named after its template, and one already registered under that name is
        // shared instead of added twice.
        starsPool = PoolManager::PoolExists(name) ? PoolManager::GetPoolByName(name) : nullptr;
        if (!starsPool) starsPool = PoolManager::AddPool(::Orvane::PoolSettings(name, starUIPrefab, kStarPoolSize, true, &transform()));
    } else {
        Engine::Debug::LogError("[Experience Stars]: '{}' has no star template; gains complete without stars",
                                gameObject().name());
    }
}

::Orvane::Pool* ExperienceStarsManager::TrailPool() const { return trailPool.get(); }
::Orvane::Pool* ExperienceStarsManager::ParticlePool() const { return particlePool.get(); }

void ExperienceStarsManager::SetExperienceUIController(ExperienceUIController* controller) {
    experienceUIController = controller;
    MakePools();
}

void ExperienceStarsManager::PlayXpGainedAnimation(int starsAmount, const Engine::Vector3& worldPos,
                                                   SimpleCallback onComplete) {
    OnComplete = std::move(onComplete);
    MakePools();
    for (int i = 0; i < starsAmount; ++i) LaunchStar(worldPos);
    // Nothing to fly and nothing flying: the gain is complete at once rather than never.
    if (starsInfo.empty() && starsAmount > 0) {
        // Moved out and cleared before the call: the callback may start another gain, and clearing
        // afterwards would erase that gain's callback.
        SimpleCallback callback = std::move(OnComplete);
        OnComplete = {};
        if (callback) callback();
    }
}

void ExperienceStarsManager::LaunchStar(const Engine::Vector3& worldPos) {
    Engine::RectTransform* holder = starsHolder.get();
    // The holder is tested before the pool is asked, so no star is taken out and left active with
    // nowhere to fly.
    Engine::GameObject* starObject = starsPool && holder ? starsPool->GetPooledObject(true) : nullptr;
    if (!starObject) return;
    Engine::RectTransform& star = Engine::RectTransform::Of(*starObject);
    // Overlay canvases place their elements in screen pixels: the star starts where the player is
    // seen, then moves under the icon keeping that place.
    Engine::Vector3 start = holder->transform().position();
    if (Engine::Camera* camera = Engine::Camera::main()) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
        start = Engine::Vector3(screen.x, screen.y, start.z);
    }
    starObject->transform().SetParent(&transform(), true);
    starObject->transform().SetPosition(start);
    starObject->transform().SetParent(&holder->transform(), true);
    // Added after the star is under the holder, so the spread of up to 25 on either axis is in the
    // holder's interface units, not in screen pixels.
    star.SetAnchoredPosition(star.anchoredPosition() +
                             Engine::Vector2(Engine::Random::Range(-START_SPREAD, START_SPREAD),
                                             Engine::Random::Range(-START_SPREAD, START_SPREAD)));

    const Engine::Vector3 s = Engine::Random::onUnitSphere();
    // For instance s = (0.6, 0, 0.8) leaves d = (0.6, 0), and a drawn distance of 100 carries the
    // star 60 units.
    const Engine::Vector2 d(s.x, s.y);  // at most unit length: some bursts are shorter
    ExpStarData info;
    info.star = &star;
    // A flying star shares ownership of its flight data, so replacing starsData does not disturb
    // it.
    info.data = starsData;
    info.startPoint = star.anchoredPosition();
    info.middlePoint = info.startPoint + d * starsData->firstStageDistance.RandomBetween();
    // The first control point lies along the burst's own direction. When it is farther out than
    // middlePoint, the curve leaves the burst without a sharp turn.
    info.key1 = info.startPoint + d * starsData->key1.RandomBetween();
    const Engine::Vector3 key2 = starsData->key2.RandomBetween();
    // Measured from the holder's origin, like endPoint, whereas middlePoint and key1 are offsets
    // from the star's start.
    info.key2 = Engine::Vector2(key2.x, key2.y);
    info.endPoint = Engine::Vector2(0.0f);
    info.startTime = Engine::Time::time();
    info.duration1 = starsData->firstStageDuration.RandomBetween();
    info.duration2 = starsData->secondStageDuration.RandomBetween();

    if (CustomUiParticleTrail* trail = trailPool ? trailPool->GetPooledComponent(true) : nullptr) {
        trail->Init(particlePool);
        // The emitter is moved to the star before Play, so that a reused trail does not begin
        // where its last flight ended.
        if (Engine::RectTransform* emitter = trail->targetRect.get())
            emitter->transform().SetPosition(star.transform().position());
        trail->transform().SetLocalScale(Engine::Vector3(1.0f));
        trail->Play();
        info.trail = trail;
    }
    starsInfo.push_back(std::move(info));
}

void ExperienceStarsManager::Update() {
    if (starsInfo.empty()) return;
    const float now = Engine::Time::time();
    // The index advances only past stars that stay; erasing one moves the next star into the same
    // place.
    for (std::size_t i = 0; i < starsInfo.size();) {
        ExpStarData& info = starsInfo[i];
        Engine::RectTransform* star = info.star.get();
        const ExperienceStarsFlightData& data = *info.data;
        const float t = now - info.startTime;
        // Progress of the second stage, negative during the burst. With stages of 0.25 s and 0.5
        // s, t = 0.5 gives u = 0.5.
        const float u = info.duration2 > 0 ? (t - info.duration1) / info.duration2 : 1.0f;
        // A star that was destroyed counts as arrived, or its gain would never complete. The test
        // of t lets the burst play out when the second stage has no length and u is 1 from the
        // start.
        if (!star || (t > info.duration1 && u >= 1.0f)) {
            // Arrive comes before the erase, because info refers into the vector and must not be
            // used after it.
            Arrive(info);
            starsInfo.erase(starsInfo.begin() + static_cast<std::ptrdiff_t>(i));
            if (ExperienceUIController* ui = experienceUIController.get()) ui->OnStarHitted();
            continue;
        }
        const Engine::Vector2 before = star->anchoredPosition();
        Engine::Vector2 position;
        float scale;
        if (t <= info.duration1) {
            const float p = info.duration1 > 0 ? t / info.duration1 : 1.0f;
            // Clamped, so the burst stays between its two ends whatever the curve returns;
            // pathCurve2 is not clamped and may carry a star past the icon.
            position = glm::mix(info.startPoint, info.middlePoint, std::clamp(data.pathCurve1.Evaluate(p), 0.0f, 1.0f));
            scale = data.starsScale1.Evaluate(p);
        } else {
            const Engine::Vector3 b = Bezier::EvaluateCubic(To3(info.middlePoint), To3(info.key1), To3(info.key2),
                                                            To3(info.endPoint), data.pathCurve2.Evaluate(u));
            position = Engine::Vector2(b.x, b.y);
            scale = data.starsScale2.Evaluate(u);
        }
        star->SetAnchoredPosition(position);
        star->transform().SetLocalScale(Engine::Vector3(scale));
        if (CustomUiParticleTrail* trail = info.trail.get()) {
            const Engine::Vector2 move = position - before;
            const float length = glm::length(move);
            // The length is tested before dividing, since a frame in which the star does not move
            // would divide by zero.
            trail->NormalizedVelocity = length > MIN_MOVE ? Engine::Vector3(move / length, 0.0f) : Engine::Vector3(0.0f);
            if (Engine::RectTransform* emitter = trail->targetRect.get())
                emitter->transform().SetPosition(star->transform().position());
        }
        ++i;
    }
    // The early return above means that this is reached only in the frame that removed the last
    // star, so the callback does not run again on idle frames.
    if (starsInfo.empty()) {
        SimpleCallback callback = std::move(OnComplete);
        OnComplete = {};
        if (callback) callback();
    }
}

void ExperienceStarsManager::Arrive(ExpStarData& info) {
    if (Engine::RectTransform* star = info.star.get()) star->gameObject().SetActive(false);  // back to its pool
    if (CustomUiParticleTrail* trail = info.trail.get()) trail->StopAndDisableWhenReady();
    if (auto* bounce = dynamic_cast<IBounceEffect*>(starIconBounce.get())) bounce->Bounce();
}

// The test buttons use the controller's gain entry instead of starting the star animation
// directly.
void ExperienceStarsManager::Spawn2Stars() { ExperienceController::GainXPPoints(2); }
void ExperienceStarsManager::Spawn5Stars() { ExperienceController::GainXPPoints(5); }
void ExperienceStarsManager::Spawn10Stars() { ExperienceController::GainXPPoints(10); }

}  // namespace Orvane::Kelporia
