#pragma once
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/jobs/JobHandle.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "resources/money/MoneyTrailJob.h"
#include "resources/money/TrailData.h"

namespace Orvane::Kelporia {

// One interface bill: it starts where a world bill vanished on screen and swoops into the money
// counter, drawing two ribbons. Anchored positions count from the parent's top-left corner.
class MoneyUIBehavior final : public Engine::Behaviour {
public:
    static constexpr int TRAIL_POINTS = 10;        // points kept by each ribbon
    static constexpr float FLY_SPEED = 2000;        // canvas units per second
    static constexpr float WING_HALF_WIDTH = 40;   // canvas units from the centre to a ribbon
    static constexpr float KEY_CONTINUATION = 50;  // how far the curve continues the last screen motion

    const char* TypeName() const override { return "MoneyUIBehavior"; }
    static void Reflect(Engine::TypeBuilder<MoneyUIBehavior>& t);

    void Awake() override;

    void Fly(Engine::RectTransform& parent, Engine::RectTransform& target, const Engine::Vector3& worldPosition,
             const Engine::Vector3& previousWorldPosition);
    // One step; false when the bill is not (or no longer) flying.
    bool FlyingUpdate();
    // After the frame: the ribbons take the points their jobs computed.
    void LinesUpdate();
    void ClearLines();
    // Back under the in-game page's flying-text parent.
    void ResetParent();
    // The world point 2 units along the main camera's ray through an anchored position.
    Engine::Vector3 GetWorldPos(const Engine::Vector2& anchoredPosition) const;

    bool IsFlying() const { return isFlying; }
    float Duration() const { return duration; }
    const TrailData& LeftData() const { return leftData; }
    const TrailData& RightData() const { return rightData; }

    Engine::Handle<Engine::Transform> visuals;
    Engine::AnimationCurve easing = Engine::AnimationCurve::Linear(0, 0, 1, 1);  // progress by time fraction
    Engine::AnimationCurve scale = Engine::AnimationCurve::Constant(0, 1, 1);    // picture scale by progress
    bool isTrailEnabled = true;
    Engine::Handle<Engine::LineRenderer> leftTrail;
    Engine::Handle<Engine::LineRenderer> rightTrail;

private:
    void ScheduleSide(TrailData& data, MoneyTrailJob& job, std::vector<Engine::Vector2>& points,
                      std::vector<Engine::Vector3>& results, Engine::JobHandle& handle);

    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::RectTransform> parent;
    bool isFlying = false;
    Engine::Vector2 key{0.0f}, startPos{0.0f}, endPos{0.0f};
    float startAngle = 0, endAngle = 0;  // degrees about the screen normal
    float duration = 0, time = 0;        // seconds
    TrailData leftData{TRAIL_POINTS};
    TrailData rightData{TRAIL_POINTS};

    MoneyTrailJob leftJob, rightJob;
    Engine::JobHandle leftHandle, rightHandle;
    std::vector<Engine::Vector2> leftPoints, rightPoints;
    std::vector<Engine::Vector3> leftResults, rightResults;
    bool jobWorking = false;
};

}  // namespace Orvane::Kelporia
