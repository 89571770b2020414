#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "progression/experience/ExperienceDatabase.h"
#include "progression/experience/ExperienceSave.h"
#include "progression/experience/ExperienceUIController.h"

namespace Orvane::Kelporia {

// Experience points and levels. Points accumulate and are never reset; a level begins at its
// row's cumulative total. Reaching a level pauses purchases and offers, shows the level-up
// panel, then flies the camera to the lock badge of what the level unlocks and opens it.
class ExperienceController : public Engine::Behaviour {
public:
    static constexpr const char* SAVE_KEY = "Experience";

    const char* TypeName() const override { return "ExperienceController"; }

    std::shared_ptr<ExperienceDatabase> database;
    Engine::Handle<ExperienceUIController> expUI;

    void Awake() override;
    void OnDestroy() override;

    // Takes the saved record, numbers the level table and draws the bar.
    void Init();

    static ExperienceController* instance() { return instance_.get(); }
    // The floating-text style of gains ("Stars").
    static int FLOATING_TEXT_HASH();

    static void GainXPPoints(int amount);
    static bool IsItemUnlocked(LockedByXPItem item);
    static int GetRequredLevel(LockedByXPItem item);
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int ExperiencePoints();
    static void SetExperiencePoints(int points);
    static bool IsMax();
    // Sets the level and its points at once: no pause, panel, focus or analytics.
    static void SetLevelDev(int level);

    // Raised after every gain and after every level change.
    static Engine::Event<>& OnExperienceGained() { return onExperienceGained_; }
    static Engine::Event<>& OnLevelIncreased() { return onLevelIncreased_; }

    const ExperienceLevelData& CurrentLevelData() const;
    const ExperienceLevelData& NextLevelData() const;

    static void Reflect(Engine::TypeBuilder<ExperienceController>& t);

private:
    void Gain(int amount);
    void CompleteGain();
    void OnNewLevelPanelClosed();
    void UnlockAtOnce();
    static void SetLevelUpPauses(bool paused);

    static inline Engine::Handle<ExperienceController> instance_;
    static inline Engine::Event<> onExperienceGained_;
    static inline Engine::Event<> onLevelIncreased_;

    std::shared_ptr<ExperienceSave> save;
};

}  // namespace Orvane::Kelporia
