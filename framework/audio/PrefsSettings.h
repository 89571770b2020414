#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/persistence/DateTime.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

// The player's device settings, kept in the engine's stored preferences outside the save. The
// asset declares every key's type, default and slot; values are loaded at start-up and a key is
// written back the moment it changes, as "settings_" + the key's name.
class PrefsSettings final : public Engine::DataAsset {
public:
    static constexpr const char* PREFS_PREFIX = "settings_";
    static constexpr const char* INCORRECT_TYPE_ERROR_MESSAGE = "Incorrect settings type";

    enum class Key : int { Vibration = 0, Volume = 1 };
    enum class FieldType : int { Bool = 0, Float = 1, Int = 2, Long = 3, String = 4, DateTime = 5, Double = 6 };

    struct SettingInfo {
        Key key = Key::Vibration;
        FieldType fieldType = FieldType::Bool;
        int index = 0;  ///< slot in the typed list of `fieldType`, >= 0
        static void Reflect(Engine::TypeBuilder<SettingInfo>& t);
    };
    // One typed setting: its default (data) and its current value.
    template <class T>
    struct Setting {
        T defaultValue{};
        T value{};
        static void Reflect(Engine::TypeBuilder<Setting>& t);
    };
    using BoolSetting = Setting<bool>;
    using FloatSetting = Setting<float>;
    using IntSetting = Setting<int>;
    using LongSetting = Setting<std::int64_t>;
    using StringSetting = Setting<std::string>;
    using DateTimeSetting = Setting<std::string>;  ///< a date and time in its text form
    using DoubleSetting = Setting<double>;
    struct SettingsContainer {
        std::vector<SettingInfo> settingInfos;  ///< entry k describes the key of value k
        std::vector<BoolSetting> boolSettings;
        std::vector<FloatSetting> floatSettings;
        std::vector<IntSetting> intSettings;
        std::vector<LongSetting> longSettings;
        std::vector<StringSetting> stringSettings;
        std::vector<DateTimeSetting> dateTimeSettings;
        std::vector<DoubleSetting> doubleSettings;
        static void Reflect(Engine::TypeBuilder<SettingsContainer>& t);
    };

    SettingsContainer settings;

    // Makes `asset` the loaded settings and reads every key (nothing is written).
    static void Init(std::shared_ptr<PrefsSettings> asset);
    static PrefsSettings* prefsSettings() { return prefsSettings_.get(); }

    // A key declared with another type, or not declared, is logged and answers the type's
    // default (false, 0, "", 0001-01-01) without touching anything.
    static bool GetBool(Key key);
    static float GetFloat(Key key);
    static int GetInt(Key key);
    static std::int64_t GetLong(Key key);
    static std::string GetString(Key key);
    static Engine::DateTime GetDateTime(Key key);
    static double GetDouble(Key key);
    static void SetBool(Key key, bool value);
    static void SetFloat(Key key, float value);
    static void SetInt(Key key, int value);
    static void SetLong(Key key, std::int64_t value);
    static void SetString(Key key, const std::string& value);
    static void SetDateTime(Key key, const Engine::DateTime& value);
    // A text that is not a date and time ("yyyy-MM-dd HH:mm:ss") is logged and changes nothing.
    static void SetDateTime(Key key, const std::string& text);
    static void SetDouble(Key key, double value);

    static bool HasKey(Key key);
    static void RemoveKey(Key key);
    // The key's declaration, or null when the asset does not declare it.
    static const SettingInfo* GetSettingInfo(Key key);
    // Writes every key's current value.
    static void Save();

    static std::string KeyName(Key key);
    static std::string PrefName(Key key) { return PREFS_PREFIX + KeyName(key); }

    // Forgets the loaded settings (tests).
    static void ResetStatics() { prefsSettings_.reset(); }

    static void Reflect(Engine::TypeBuilder<PrefsSettings>& t);

private:
    void Load();
    // The typed slot of `key`, or null (logged) when it is not declared as `type`.
    template <class S>
    S* Slot(Key key, FieldType type, std::vector<S>& list);
    // The key's slot of `type` in the loaded settings, or null (logged).
    template <class T>
    static Setting<T>* Find(Key key, FieldType type);
    // Reads the stored preference of `info` into its slot, or its default when there is none or
    // it does not read as its type.
    void LoadKey(const SettingInfo& info);
    static void Write(const SettingInfo& info);

    static inline std::shared_ptr<PrefsSettings> prefsSettings_;
};

}  // namespace Orvane
