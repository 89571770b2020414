/*
 * Picks a graphics tier, keeps it in the save record and turns it into an engine quality level and
 * a target frame rate. Start loads the record, replaces a tier outside Low to High and applies the
 * result. Later changes, from the window or from fishing, write the record first and then call
 * ApplySettings, which reads the tier back from there. The static methods reach the record through
 * instance_, so until Start has run they read None and their writes are dropped.
 */
#include "port/settings/SettingsController.h"

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/FrameRateInitModule.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "port/settings/SettingsPanelUI.h"

namespace Orvane::Kelporia {

void SettingsController::Reflect(Engine::TypeBuilder<SettingsController>& t) {
    t.Field("qualityLevels", &SettingsController::qualityLevels);
}

void SettingsController::Awake() { instance_ = this; }

void SettingsController::OnDestroy() {
    // Another controller may have taken the slot in its own Awake; destroying this one must not
    // clear that.
    if (instance_.get() == this) instance_.reset();
}

void SettingsController::Start() {
    save_ = SaveController::GetSaveObject<SettingsSave>(SAVE_KEY);
    if (!save_) {
        // Without the save system the tier still applies; it is just not kept.
        Engine::Debug::LogError("[Settings]: The settings record is missing; the tier is not saved this run");
        save_ = std::make_shared<SettingsSave>();
    }
    if (qualityLevels) Engine::QualitySettings::SetLevels(qualityLevels->levels);
    Kelporia::SettingsLevel stored = save_->Level();
    // A record still at its default of None (-1) fails this test too, which is how the first start
    // gets its tier.
    bool known = stored >= Kelporia::SettingsLevel::Low && stored <= Kelporia::SettingsLevel::High;
    // A tier stored while fishing (or one no build knows) is worked out from the device again.
    if (!known) save_->SetLevel(CalculateDefaultSettingsTierAndroid());
    ApplySettings();

    panel_ = UIController::GetPage<SettingsPanelUI>();
    if (SettingsPanelUI* p = panel_.get()) {
        // The returned bool tells the window whether the tier moved; it redraws the knob and the
        // name only on true.
        p->lowerSettings = [this] { return LowerSettings(); };
        p->raiseSettings = [this] { return RaiseSettings(); };
    }
}

Kelporia::SettingsLevel SettingsController::SettingsLevel() {
    SettingsController* c = instance_.get();
    return c && c->save_ ? c->save_->Level() : Kelporia::SettingsLevel::None;
}

void SettingsController::SetSettingsLevel(Kelporia::SettingsLevel level) {
    SettingsController* c = instance_.get();
    if (c && c->save_) c->save_->SetLevel(level);
}

Kelporia::SettingsLevel SettingsController::CalculateDefaultSettingsTierAndroid() {
    const int memory = Engine::SystemInfo::systemMemorySize();
    const int cores = Engine::SystemInfo::processorCount();
    const int frequency = Engine::SystemInfo::processorFrequency();
    // One weak figure is enough to pull the tier down: 8000 MB and 8 cores at 1500 MHz is still
    // Low. 4096 MB and 8 cores at 2400 MHz passes here but stops at Middle, as the memory is below
    // 6001. High needs at least 6001 MB, 6 cores and 2000 MHz together.
    if (memory <= 3072 || cores < 5 || frequency <= 1600) return Kelporia::SettingsLevel::Low;
    if (memory < 6001 || cores < 6 || frequency < 2000) return Kelporia::SettingsLevel::Middle;
    return Kelporia::SettingsLevel::High;
}

int SettingsController::TargetFrameRate(Kelporia::SettingsLevel level, int refreshRate) {
    // Only Low has a fixed rate; the other values, Fishing included, follow the display's refresh
    // rate.
    if (level == Kelporia::SettingsLevel::Low) return LOW_FRAME_RATE;
    return FrameRateInitModule::TargetFor(refreshRate);
}

void SettingsController::ApplySettings() {
    const Kelporia::SettingsLevel level = SettingsLevel();
    const int index = static_cast<int>(level);
    if (Engine::QualitySettings::GetQualityLevel() != index) Engine::QualitySettings::SetQualityLevel(index, true);
    Engine::Application::SetTargetFrameRate(TargetFrameRate(level, Engine::Screen::currentResolution().refreshRate));
}

bool SettingsController::LowerSettings() {
    const Kelporia::SettingsLevel level = SettingsLevel();
    // Fishing (3) lies above High and None (-1) is not above Low, so both are refused and the
    // window cannot overwrite the fishing tier.
    if (level <= Kelporia::SettingsLevel::Low || level > Kelporia::SettingsLevel::High) return false;
    SetSettingsLevel(static_cast<Kelporia::SettingsLevel>(static_cast<int>(level) - 1));
    ApplySettings();
    return true;
}

bool SettingsController::RaiseSettings() {
    const Kelporia::SettingsLevel level = SettingsLevel();
    if (level >= Kelporia::SettingsLevel::High || level < Kelporia::SettingsLevel::Low) return false;
    SetSettingsLevel(static_cast<Kelporia::SettingsLevel>(static_cast<int>(level) + 1));
    ApplySettings();
    return true;
}

void SettingsController::StartFishing() {
    // Opened twice without leaving: the player's tier is already put aside.
    if (SettingsLevel() == Kelporia::SettingsLevel::Fishing) return;
    // Has to be read before the record is overwritten with Fishing, because StopFishing restores
    // from this copy alone.
    savedLevel_ = SettingsLevel();
    SetSettingsLevel(Kelporia::SettingsLevel::Fishing);
    ApplySettings();
}

void SettingsController::StopFishing() {
    // Without this test a stray call would write savedLevel_ over the player's tier, and that may
    // be None or left from an earlier trip.
    if (SettingsLevel() != Kelporia::SettingsLevel::Fishing) return;
    SetSettingsLevel(savedLevel_);
    ApplySettings();
}

void SettingsController::Info() {
    const Engine::DeviceDescription& d = Engine::SystemInfo::Current();
    Engine::Debug::Log("[Settings]: Memory: {} MB, processors: {} at {} MHz, system: {}, battery: {}",
                       d.systemMemorySize, d.processorCount, d.processorFrequency, d.operatingSystem, d.batteryLevel);
}

void SettingsController::ResetStatics() {
    instance_.reset();
    savedLevel_ = Kelporia::SettingsLevel::None;
}

}  // namespace Orvane::Kelporia
