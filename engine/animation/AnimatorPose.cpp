/*
 * Blends the motions of the layers' current clips into the local transforms of parts at or below a
 * root. Apply samples the tracks layer by layer and writes the properties that changed. PartsOf
 * and PartAt bind a motion's paths to part indices on first use, capturing each part's rest pose
 * at that moment, and Release restores that pose and drops the bindings.
 */
#include "engine/animation/AnimatorPose.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationMotion.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

int AnimatorPose::PartAt(Transform& root, const std::string& path, const std::string& motion) {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].path == path) return parts_[i].transform ? static_cast<int>(i) : -1;
    // A path that failed once is not searched for again, which also keeps the warning to one per
    // path.
    if (std::find(missing_.begin(), missing_.end(), path) != missing_.end()) return -1;
    Transform* t = path == "." ? &root : root.Find(path);
    if (!t) {
        missing_.push_back(path);
        Debug::LogWarning("Motion '{}' of '{}' moves '{}', which it does not have", motion, root.gameObject().name(), path);
        return -1;
    }
    Part p;
    p.path = path;
    p.transform = t;
    p.restPosition = p.writtenPosition = t->localPosition();
    p.restRotation = p.writtenRotation = t->localRotation();
    p.restScale = p.writtenScale = t->localScale();
    parts_.push_back(std::move(p));
    return static_cast<int>(parts_.size()) - 1;
}

// The reference points into bindings_, so it holds only until the next call that adds a binding.
const std::vector<int>& AnimatorPose::PartsOf(Transform& root, const AnimationMotion& motion) {
    for (const Binding& b : bindings_)
        if (b.motion == &motion) return b.parts;
    Binding b{&motion, {}};
    for (const MotionTrack& track : motion.tracks) b.parts.push_back(PartAt(root, track.path, motion.name));
    bindings_.push_back(std::move(b));
    return bindings_.back().parts;
}

void AnimatorPose::Apply(Transform& root, std::span<const Layer> layers) {
    bool moving = false;
    for (const Layer& l : layers) moving = moving || (l.clip && l.clip->motion && l.weight > 0);
    // With parts bound but nothing moving it carries on, so that they return to rest.
    if (!moving && parts_.empty()) return;

    for (Part& p : parts_) {
        p.position = p.restPosition;
        p.rotation = p.restRotation;
        p.scale = p.restScale;
    }
    for (const Layer& l : layers) {
        if (!l.clip || !l.clip->motion || !(l.weight > 0)) continue;
        // The lower bound avoids dividing by zero. At time 2.5 and length 2, n is 1.25: a looping
        // clip samples at 0.25, another holds its end at 1.
        const double length = std::max(l.clip->length, 1e-6);
        const double n = l.time / length;
        const float t = static_cast<float>(l.clip->loop ? n - std::floor(n) : std::clamp(n, 0.0, 1.0));
        const float w = std::min(l.weight, 1.0f);
        const AnimationMotion& motion = *l.clip->motion;
        const std::vector<int>& bound = PartsOf(root, motion);
        for (std::size_t k = 0; k < motion.tracks.size(); ++k) {
            const MotionTrack& track = motion.tracks[k];
            const int i = bound[k];
            if (i < 0) continue;
            Part& p = parts_[static_cast<std::size_t>(i)];
            const Vector3 v = track.Sample(t);
            switch (track.property) {
                case MotionProperty::Position:
                    // Motion values are relative to rest. With rest x 1, track value 2 and weight
                    // 0.5, a part still at rest goes to 2, halfway to 3. Full weight replaces the
                    // layers before it.
                    p.position = w >= 1 ? p.restPosition + v : glm::mix(p.position, p.restPosition + v, w);
                    break;
                case MotionProperty::Rotation:
                    p.rotation = w >= 1 ? p.restRotation * Math::Euler(v) : glm::slerp(p.rotation, p.restRotation * Math::Euler(v), w);
                    break;
                case MotionProperty::Scale:
                    p.scale = w >= 1 ? p.restScale * v : glm::mix(p.scale, p.restScale * v, w);
                    break;
            }
        }
    }
    for (Part& p : parts_) {
        Transform* t = p.transform.get();
        if (!t) continue;
        // Compares with the last value written, not the transform's current one, so an unchanged
        // pose does not overwrite what other code has set.
        if (p.position != p.writtenPosition) t->SetLocalPosition(p.writtenPosition = p.position);
        if (p.rotation != p.writtenRotation) t->SetLocalRotation(p.writtenRotation = p.rotation);
        if (p.scale != p.writtenScale) t->SetLocalScale(p.writtenScale = p.scale);
    }
}

void AnimatorPose::Release() {
    for (Part& p : parts_) {
        Transform* t = p.transform.get();
        if (!t) continue;
        t->SetLocalPosition(p.restPosition);
        t->SetLocalRotation(p.restRotation);
        t->SetLocalScale(p.restScale);
    }
    parts_.clear();
    // Bindings hold indices into parts_, so both must be cleared together.
    bindings_.clear();
}

}  // namespace Engine
