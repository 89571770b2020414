/*
 * Sets up experience tests on top of the camera rig. The constructor starts the save system, fills
 * the level table, creates the controller that uses both, and then connects two counters to its
 * events. Tests reach the parts through the protected members and build lock badges with
 * MakeBadge(). The save system is static, so it is reset before and after each test.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveController.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/progression/camera/CameraRigFixture.h"

namespace Orvane::Kelporia::Testing {

// An object behind a lock that notes when it is told.
struct TestLockable : Engine::Behaviour, IXPLockable {
    const char* TypeName() const override { return "TestLockable"; }
    // A second call would add a second entry, so tests can check that a lock opens just once.
    void OnObjectUnlocked(LockedByXPItem item) override {
        unlocked.push_back(item);
        unlockedAt = Engine::Time::time();
    }
    std::vector<LockedByXPItem> unlocked;
    float unlockedAt = -1;
};

// The camera rig, a started save system and an experience controller over a level table of
// thresholds 0, 10, 25 and 50 where level 2 unlocks the second dock and level 3 nothing.
class ExperienceTest : public CameraRigTest {
protected:
    ExperienceTest() {
        SaveController::Reset();
        SaveController::SetBuildId("test-build");
        SaveController::Initialise(0, false);
        database = std::make_shared<ExperienceDatabase>();
        database->experienceData.resize(4);
        const int required[] = {0, 10, 25, 50};
        // Row i belongs to level i + 1, so the locked items below sit at levels 2 and 4.
        for (int i = 0; i < 4; ++i) database->experienceData[static_cast<std::size_t>(i)].experienceRequired = required[i];
        database->experienceData[1].lockedItem = LockedByXPItem::Dock_L1_D2_N1;
        database->experienceData[3].lockedItem = LockedByXPItem::Dock_L1_D3_N1;
        database->ignoredItems = {LockedByXPItem::Level2};
        StartExperience();
        // Connected after the start, so the counters cover what the test itself does.
        levelUps = ExperienceController::OnLevelIncreased().Connect([this] { ++levelIncreased; });
        gains = ExperienceController::OnExperienceGained().Connect([this] { ++experienceGained; });
    }
    ~ExperienceTest() override { SaveController::Reset(); }

    // Also used to simulate a restart. The caller destroys the old controller first, because the
    // pointer is overwritten here.
    void StartExperience() {
        controller = Create("Experience")->AddComponent<ExperienceController>();
        controller->database = database;
        controller->Init();
    }

    // A lock badge on a world canvas, with its background and content.
    LockedByXPIndicator* MakeBadge(const std::string& name) {
        // The badge is wired but not yet tied to a lock; the test calls its Init() with the
        // lockable object and the item.
        Engine::GameObject* go = Create(name);
        go->AddComponent<Engine::Canvas>();
        auto* badge = go->AddComponent<LockedByXPIndicator>();
        Engine::GameObject* bg = Create("Background", &go->transform());
        Engine::RectTransform::Of(*bg);
        badge->backgroundImage = bg->AddComponent<Engine::Image>();
        Engine::GameObject* content = Create("Content", &go->transform());
        Engine::RectTransform::Of(*content);
        badge->contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>();
        Engine::GameObject* label = Create("Level", &content->transform());
        Engine::RectTransform::Of(*label);
        badge->levelNumberText = label->AddComponent<Engine::Text>();
        return badge;
    }

    // As a member it exists before the constructor body starts the save system and outlives the
    // reset in the destructor body.
    Engine::Testing::TempFolder temp;
    std::shared_ptr<ExperienceDatabase> database;
    ExperienceController* controller = nullptr;
    int levelIncreased = 0;
    int experienceGained = 0;
    Engine::Event<>::Scoped levelUps;
    Engine::Event<>::Scoped gains;
};

}  // namespace Orvane::Kelporia::Testing
