#include "framework/audio/PrefsSettings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {
namespace {

constexpr PrefsSettings::Key kKeys[] = {PrefsSettings::Key::Vibration, PrefsSettings::Key::Volume};

std::string BoolText(bool value) { return value ? "True" : "False"; }

// "True" or "False" in any case, with surrounding blanks, as the stored text form allows.
std::optional<bool> ParseBool(std::string text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

}  // namespace

void PrefsSettings::SettingInfo::Reflect(Engine::TypeBuilder<SettingInfo>& t) {
    t.Field("key", &SettingInfo::key).Field("fieldType", &SettingInfo::fieldType).Field("index", &SettingInfo::index);
}
void PrefsSettings::BoolSetting::Reflect(Engine::TypeBuilder<BoolSetting>& t) {
    t.Field("defaultValue", &BoolSetting::defaultValue).Field("value", &BoolSetting::value);
}
void PrefsSettings::FloatSetting::Reflect(Engine::TypeBuilder<FloatSetting>& t) {
    t.Field("defaultValue", &FloatSetting::defaultValue).Field("value", &FloatSetting::value);
}
void PrefsSettings::SettingsContainer::Reflect(Engine::TypeBuilder<SettingsContainer>& t) {
    t.Field("settingInfos", &SettingsContainer::settingInfos)
        .Field("boolSettings", &SettingsContainer::boolSettings)
        .Field("floatSettings", &SettingsContainer::floatSettings);
}
void PrefsSettings::Reflect(Engine::TypeBuilder<PrefsSettings>& t) { t.Field("settings", &PrefsSettings::settings); }

std::string PrefsSettings::KeyName(Key key) {
    switch (key) {
        case Key::Vibration: return "Vibration";
        case Key::Volume: return "Volume";
    }
    return std::to_string(static_cast<int>(key));
}

void PrefsSettings::Init(std::shared_ptr<PrefsSettings> asset) {
    prefsSettings_ = std::move(asset);
    if (prefsSettings_) prefsSettings_->Load();
}

void PrefsSettings::Load() {
    for (Key key : kKeys) {
        const SettingInfo* info = GetSettingInfo(key);
        if (!info) continue;
        const std::string pref = PrefName(key);
        bool stored = Engine::PlayerPrefs::HasKey(pref);
        if (info->fieldType == FieldType::Bool) {
            BoolSetting* s = Slot(key, FieldType::Bool, settings.boolSettings);
            if (!s) continue;
            s->value = s->defaultValue;
            if (stored) {
                std::string text = Engine::PlayerPrefs::GetString(pref);
                if (auto parsed = ParseBool(text))
                    s->value = *parsed;
                else
                    Engine::Debug::LogWarning("[Prefs Settings]: " + pref + " holds \"" + text +
                                              "\", not True or False; the default is used");
            }
        } else if (info->fieldType == FieldType::Float) {
            FloatSetting* s = Slot(key, FieldType::Float, settings.floatSettings);
            if (!s) continue;
            s->value = stored ? Engine::PlayerPrefs::GetFloat(pref, s->defaultValue) : s->defaultValue;
        } else {
            Engine::Debug::LogError("[Prefs Settings]: " + KeyName(key) + " is declared with a type this game does not store");
        }
    }
}

const PrefsSettings::SettingInfo* PrefsSettings::GetSettingInfo(Key key) {
    if (!prefsSettings_) {
        Engine::Debug::LogError("[Prefs Settings]: Settings are not loaded, " + KeyName(key) + " is read as its default");
        return nullptr;
    }
    const auto& infos = prefsSettings_->settings.settingInfos;
    auto k = static_cast<std::size_t>(key);
    if (k >= infos.size() || infos[k].key != key) {
        Engine::Debug::LogError("[Prefs Settings]: " + KeyName(key) + " is not declared in the settings");
        return nullptr;
    }
    return &infos[k];
}

template <class S>
S* PrefsSettings::Slot(Key key, FieldType type, std::vector<S>& list) {
    const SettingInfo* info = GetSettingInfo(key);
    if (!info) return nullptr;
    if (info->fieldType != type) {
        Engine::Debug::LogError(std::string(INCORRECT_TYPE_ERROR_MESSAGE) + ": " + KeyName(key));
        return nullptr;
    }
    if (info->index < 0 || info->index >= static_cast<int>(list.size())) {
        Engine::Debug::LogError("[Prefs Settings]: " + KeyName(key) + " names slot " + std::to_string(info->index) +
                                " that its list does not have");
        return nullptr;
    }
    return &list[static_cast<std::size_t>(info->index)];
}

bool PrefsSettings::GetBool(Key key) {
    if (!prefsSettings_) {
        GetSettingInfo(key);
        return false;
    }
    BoolSetting* s = prefsSettings_->Slot(key, FieldType::Bool, prefsSettings_->settings.boolSettings);
    return s ? s->value : false;
}

float PrefsSettings::GetFloat(Key key) {
    if (!prefsSettings_) {
        GetSettingInfo(key);
        return 0;
    }
    FloatSetting* s = prefsSettings_->Slot(key, FieldType::Float, prefsSettings_->settings.floatSettings);
    return s ? s->value : 0.0f;
}

void PrefsSettings::SetBool(Key key, bool value) {
    if (!prefsSettings_) {
        GetSettingInfo(key);
        return;
    }
    BoolSetting* s = prefsSettings_->Slot(key, FieldType::Bool, prefsSettings_->settings.boolSettings);
    if (!s) return;
    s->value = value;
    Engine::PlayerPrefs::SetString(PrefName(key), BoolText(value));
}

void PrefsSettings::SetFloat(Key key, float value) {
    if (!prefsSettings_) {
        GetSettingInfo(key);
        return;
    }
    FloatSetting* s = prefsSettings_->Slot(key, FieldType::Float, prefsSettings_->settings.floatSettings);
    if (!s) return;
    s->value = value;
    Engine::PlayerPrefs::SetFloat(PrefName(key), value);
}

bool PrefsSettings::HasKey(Key key) { return Engine::PlayerPrefs::HasKey(PrefName(key)); }

void PrefsSettings::RemoveKey(Key key) { Engine::PlayerPrefs::DeleteKey(PrefName(key)); }

void PrefsSettings::Write(const SettingInfo& info) {
    if (info.fieldType == FieldType::Bool)
        SetBool(info.key, GetBool(info.key));
    else if (info.fieldType == FieldType::Float)
        SetFloat(info.key, GetFloat(info.key));
}

void PrefsSettings::Save() {
    for (Key key : kKeys)
        if (const SettingInfo* info = GetSettingInfo(key)) Write(*info);
}

}  // namespace Orvane
