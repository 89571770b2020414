/*
 * Fly places the bill on the interface where its world position appears on screen and sets up a
 * curve to the target. FlyingUpdate then moves, turns and scales it, adds a point to each of its
 * two ribbons and schedules a job per ribbon. LinesUpdate must follow in the same frame to wait
 * for the jobs and hand their world points to the trails. The point and result arrays belong to
 * the jobs in between.
 */
#include "resources/money/MoneyUIBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/jobs/Jobs.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/core/Bezier.h"
#include "resources/money/MoneyUIManager.h"

namespace Orvane::Kelporia {

using Engine::Vector2;
using Engine::Vector3;

void MoneyUIBehavior::Reflect(Engine::TypeBuilder<MoneyUIBehavior>& t) {
    t.Field("visuals", &MoneyUIBehavior::visuals)
        .Field("easing", &MoneyUIBehavior::easing)
        .Field("scale", &MoneyUIBehavior::scale)
        .Field("isTrailEnabled", &MoneyUIBehavior::isTrailEnabled)
        .Field("leftTrail", &MoneyUIBehavior::leftTrail)
        .Field("rightTrail", &MoneyUIBehavior::rightTrail);
}

void MoneyUIBehavior::Awake() {
    // Fly and FlyingUpdate use this pointer unchecked, so Awake has to run before them.
    rectTransform = &Engine::RectTransform::Of(gameObject());
    ClearLines();
}

void MoneyUIBehavior::ClearLines() {
    if (isTrailEnabled) {
        if (auto* l = leftTrail.get()) l->SetPositionCount(0);
        if (auto* r = rightTrail.get()) r->SetPositionCount(0);
    }
    // The recorded points are dropped even with trails disabled, since they are collected in
    // either case.
    leftData.Clear();
    rightData.Clear();
}

void MoneyUIBehavior::ResetParent() {
    if (auto* p = MoneyUIManager::FlightParent()) transform().SetParent(&p->transform(), false);
}

void MoneyUIBehavior::Fly(Engine::RectTransform& newParent, Engine::RectTransform& target, const Vector3& p,
                          const Vector3& q) {
    parent = &newParent;
    if (transform().parent() != &newParent.transform()) transform().SetParent(&newParent.transform(), false);

    Engine::Camera* cam = Engine::Camera::main();
    const Vector3 a = cam ? cam->WorldToViewportPoint(p) : Vector3(0);
    const Vector3 b = cam ? cam->WorldToViewportPoint(q) : Vector3(0);
    const Engine::Rect r = newParent.rect();
    const float w = r.width, h = r.height;

    // Viewport coordinates run from 0 to 1 upward, anchored ones from 0 down to -h: y = 0.75 at a
    // height of 1000 gives -250.
    startPos = {a.x * w, a.y * h - h};
    const Vector2 prev{b.x * w, b.y * h - h};
    // The key continues the on-screen motion from q to p, so the bill leaves in the direction it
    // was already moving.
    key = startPos + (startPos - prev) * KEY_CONTINUATION;

    Engine::RectTransform& self = *rectTransform;
    self.SetAnchoredPosition(startPos);
    if (auto* v = visuals.get()) v->SetLocalScale(Vector3(0.1f));

    startAngle = static_cast<float>(Engine::Random::Range(0, 360));
    endAngle = static_cast<float>(Engine::Random::Range(0, 360));
    transform().SetLocalEulerAngles({0, 0, startAngle});

    // The target is read once; if it moves during the flight, the bill still ends at the old
    // place.
    endPos = target.anchoredPosition();
    time = 0;
    isFlying = true;
    duration = glm::length(startPos - endPos) / FLY_SPEED;

    // Points of an earlier flight must go before the new start is added, or the ribbon would
    // stretch across from there.
    ClearLines();
    leftData.AddPoint(startPos);
    rightData.AddPoint(startPos);
    leftJob.width = rightJob.width = w;
    leftJob.height = rightJob.height = h;
}

bool MoneyUIBehavior::FlyingUpdate() {
    if (!isFlying) return false;
    time += Engine::Time::deltaTime();
    // A bill that starts on the counter has no way to go: it finishes at its first step.
    if (duration <= 0 || duration < time) {
        // The visuals go back to full size and the ribbons are emptied, so nothing of this flight
        // shows when the object is used again.
        if (auto* v = visuals.get()) v->SetLocalScale(Vector3(1));
        isFlying = false;
        gameObject().SetActive(false);
        ClearLines();
        return false;
    }
    // From here on p is curve progress, not time. A curve may leave 0 to 1, which the position
    // follows while the angle is clamped.
    const float p = easing.Evaluate(time / duration);
    const Vector3 point = Bezier::EvaluateQuadratic(Vector3(startPos, 0), Vector3(key, 0), Vector3(endPos, 0), p);
    const Vector2 anchored{point.x, point.y};
    rectTransform->SetAnchoredPosition(anchored);
    transform().SetLocalEulerAngles({0, 0, startAngle + std::clamp(p, 0.0f, 1.0f) * (endAngle - startAngle)});
    const float s = scale.Evaluate(p);
    if (auto* v = visuals.get()) v->SetLocalScale(Vector3(s));

    // Read after the new angle is set, so the ribbon ends turn with the bill; their distance from
    // its middle shrinks with the scale s.
    const Engine::Quaternion rotation = transform().rotation();
    const Vector3 left = Vector3(anchored, 0) + rotation * Vector3(-WING_HALF_WIDTH * s, 0, 0);
    const Vector3 right = Vector3(anchored, 0) + rotation * Vector3(WING_HALF_WIDTH * s, 0, 0);
    leftData.AddPoint({left.x, left.y});
    rightData.AddPoint({right.x, right.y});

    ScheduleSide(leftData, leftJob, leftPoints, leftResults, leftHandle);
    ScheduleSide(rightData, rightJob, rightPoints, rightResults, rightHandle);
    jobWorking = true;
    return true;
}

void MoneyUIBehavior::ScheduleSide(TrailData& data, MoneyTrailJob& job, std::vector<Vector2>& points,
                                   std::vector<Vector3>& results, Engine::JobHandle& handle) {
    handle.Complete();  // a step without its late step before: the old job must let go of the arrays
    // The job works on a copy, so the trail data can take new points while it runs.
    points = data.GetArray();
    results.assign(points.size(), Vector3(0));
    // Without a main camera the job keeps the matrices of its last run, or identity if there was
    // none.
    if (Engine::Camera* cam = Engine::Camera::main()) {
        job.aProj = cam->projectionMatrix();
        job.aCam = cam->worldToCameraMatrix();
    }
    job.points = &points;
    // The job points at the member vector itself, which must keep its size until the handle is
    // complete.
    job.results = &results;
    handle = Engine::Jobs::Schedule(points.size(), 10, [j = job](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) j.Execute(i);
    });
}

void MoneyUIBehavior::LinesUpdate() {
    if (isTrailEnabled) {
        // The counts are set even when no job is pending, so the trails follow data that was just
        // cleared.
        if (auto* l = leftTrail.get()) l->SetPositionCount(leftData.Length());
        if (auto* r = rightTrail.get()) r->SetPositionCount(rightData.Length());
    }
    if (!jobWorking) return;
    // Both jobs must be done before the results are read and the arrays cleared.
    leftHandle.Complete();
    rightHandle.Complete();
    if (isTrailEnabled) {
        if (auto* l = leftTrail.get()) l->SetPositions(leftResults);
        if (auto* r = rightTrail.get()) r->SetPositions(rightResults);
    }
    leftPoints.clear();
    rightPoints.clear();
    leftResults.clear();
    rightResults.clear();
    jobWorking = false;
}

// Reverses the mapping in Fly for a single point, without a job: at a height of 1000, y = -250
// gives viewport 0.75. With no camera, no parent or an empty parent rectangle it returns zero,
// which also avoids dividing by zero.
Vector3 MoneyUIBehavior::GetWorldPos(const Vector2& anchored) const {
    Engine::Camera* cam = Engine::Camera::main();
    const Engine::RectTransform* p = parent.get();
    if (!cam || !p) return Vector3(0);
    const Engine::Rect r = p->rect();
    if (r.width == 0 || r.height == 0) return Vector3(0);
    const Engine::Ray ray = cam->ViewportPointToRay({anchored.x / r.width, (anchored.y + r.height) / r.height, 0});
    return ray.GetPoint(2.0f);
}

}  // namespace Orvane::Kelporia
