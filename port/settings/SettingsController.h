#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/QualitySettings.h"
#include "port/settings/SettingsLevel.h"
#include "port/settings/SettingsSave.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class SettingsPanelUI;

// The graphics tier: chosen from the device at the first start, kept in the save, switched by
// the settings window and put aside while fishing. The tier sets the engine's quality level of
// the same number and the target frame rate.
class SettingsController final : public Engine::Behaviour {
public:
    static constexpr const char* SAVE_KEY = "Settings";
    static constexpr int LOW_FRAME_RATE = 30;

    using ChangeSettingsCallback = std::function<bool()>;

    const char* TypeName() const override { return "SettingsController"; }
    static void Reflect(Engine::TypeBuilder<SettingsController>& t);

    std::shared_ptr<Engine::QualityLevels> qualityLevels;  // the project's levels, set before the first apply

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static SettingsController* Instance() { return instance_.get(); }
    // The tier in the save record; None while there is no controller.
    static Kelporia::SettingsLevel SettingsLevel();
    static void SetSettingsLevel(Kelporia::SettingsLevel level);

    // One tier down or up; false (and nothing changes) at the end of the range or while fishing.
    bool LowerSettings();
    bool RaiseSettings();

    // The fishing mode's own tier, and back to the player's tier afterwards.
    static void StartFishing();
    static void StopFishing();
    static Kelporia::SettingsLevel SavedLevel() { return savedLevel_; }

    static Kelporia::SettingsLevel CalculateDefaultSettingsTierAndroid();
    static Kelporia::SettingsLevel CalculateDefaultSettingsTier() { return CalculateDefaultSettingsTierAndroid(); }
    static Kelporia::SettingsLevel CalculateDefaultSettingsTierEditor() { return Kelporia::SettingsLevel::High; }
    static Kelporia::SettingsLevel CalculateDefaultSettingsTierIOS() { return Kelporia::SettingsLevel::High; }

    static void ApplySettings();
    // The frame rate a tier runs at on a display refreshing `refreshRate` times a second.
    static int TargetFrameRate(Kelporia::SettingsLevel level, int refreshRate);
    // A developer's view of the device.
    static void Info();

    SettingsSave* save() const { return save_.get(); }
    SettingsPanelUI* panel() const { return panel_.get(); }

    // Forgets the controller and the put-aside tier, as a new process would start.
    static void ResetStatics();

private:
    std::shared_ptr<SettingsSave> save_;
    Engine::Handle<SettingsPanelUI> panel_;

    static inline Engine::Handle<SettingsController> instance_;
    static inline Kelporia::SettingsLevel savedLevel_ = Kelporia::SettingsLevel::None;
};

}  // namespace Orvane::Kelporia
