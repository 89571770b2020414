#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {

// Records the clip events its object receives, with the frame of each.
class EventRecorder : public Behaviour, public IAnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& name) override {
        names.push_back(name);
        frames.push_back(Time::frameCount());
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : names) n += s == name;
        return n;
    }
    std::vector<std::string> names;
    std::vector<std::int64_t> frames;
};

class AnimationTest : public WorldTest {
protected:
    ~AnimationTest() override { AnimatorControllerLibrary::Clear(); }

    // Builds a controller from JSON text and registers it under `name`.
    std::shared_ptr<const AnimatorController> Controller(const std::string& name, const std::string& json) {
        std::string error;
        auto c = AnimatorController::FromJson(nlohmann::json::parse(json), name, error);
        EXPECT_TRUE(c) << error;
        AnimatorControllerLibrary::Register(name, c);
        return c;
    }
};

}  // namespace Engine::Testing
