/*
 * Each update picks the best live camera, starts a blend or a cut when the pick changes, mixes the
 * outgoing and incoming states while a blend runs, and applies the result to the brain's own
 * object. The state shown last is kept in output_, since a new blend may have to start from it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

CameraBlendDefinition CameraBrain::BlendFor(const VirtualCamera* from, const VirtualCamera& to) const {
    if (customBlends) {
        // With no outgoing camera the wildcard entries can still match.
        const std::string fromName = from ? from->gameObject().name() : std::string();
        if (const CameraBlendDefinition* d = customBlends->Find(fromName, to.gameObject().name())) return *d;
    }
    return defaultBlend;
}

void CameraBrain::OnEnable() {
    // Makes the next change of camera a cut, whatever its blend says.
    hasOutput_ = false;
    blending_ = false;
    blendSource_.reset();
}

void CameraBrain::LateUpdate() {
    const TimeState& t = gameObject().world().time();
    UpdateNow(static_cast<float>(ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime));
}

void CameraBrain::UpdateNow(float deltaTime) {
    VirtualCamera* best = gameObject().world().service<VirtualCameraRegistry>().Best();
    if (!best) {
        // Nothing to show: the view stays where it is.
        active_.reset();
        // hasOutput_ stays true, so a camera that turns up later can blend from the view held
        // here.
        blending_ = false;
        return;
    }
    if (best != active_.get()) {
        VirtualCamera* previous = active_.get();
        const CameraBlendDefinition def = BlendFor(previous, *best);
        if (!hasOutput_ || def.IsCut()) {
            blending_ = false;
        } else {
            // From a camera that is itself the end of a blend, blend from the mixed view.
            blendSource_ = blending_ ? nullptr : previous;
            // The shown view is the starting point. Without a source camera it stays frozen for
            // the whole blend, which keeps the picture from jumping when one blend interrupts
            // another.
            blendSourceState_ = output_;
            blendDefinition_ = def;
            blend_ = {blendSource_ ? previous->gameObject().name() : std::string(), best->gameObject().name(), def.time, 0.0f};
            blending_ = true;
        }
        active_ = best;
    }

    CameraState target = best->ComputeState(deltaTime);
    if (blending_) {
        // Runs in the update that starts the blend too: with a step of 0.1 the first mixed view
        // already has the weight for 0.1 seconds, not for 0.
        blend_.elapsed += deltaTime;
        // At the full duration the target goes out unmixed, which keeps elapsed below duration for
        // as long as activeBlend() reports the blend.
        if (blend_.elapsed >= blend_.duration) {
            blending_ = false;
            blendSource_.reset();
        } else {
            // The outgoing camera goes on following and aiming during the blend. Once its handle
            // is empty, the last state stored here serves to the end.
            if (VirtualCamera* source = blendSource_.get()) blendSourceState_ = source->ComputeState(deltaTime);
            target = CameraState::Lerp(blendSourceState_, target, blendDefinition_.Weight(blend_.elapsed));
        }
    }
    Apply(target);
}

void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    hasOutput_ = true;
    transform().SetPositionAndRotation(state.position, state.rotation);
    if (Camera* camera = gameObject().GetComponent<Camera>()) state.lens.ApplyTo(*camera);
}

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) {
    t.Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("customBlends", &CameraBrain::customBlends)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

}  // namespace Engine
