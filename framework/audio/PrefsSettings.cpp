/*
 * Keeps typed settings in memory and mirrors them to the engine's stored preferences. Init shares
 * ownership of the asset in a static pointer, then Load walks the keys and LoadKey fills each
 * declared slot from the stored preference or the default. The typed getters and setters go
 * through Find, which picks the list for the type, and Slot, which checks the declaration. Setters
 * change the slot first and then write the preference. Until Init has run with an asset, getters
 * log an error and answer an empty value, and setters write nothing.
 */
#include "framework/audio/PrefsSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <type_traits>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {
namespace {

// The keys that Load and Save walk. A key added to the enumeration but not here is neither loaded
// nor saved in bulk; KeyName needs a case for it as well.
constexpr PrefsSettings::Key kKeys[] = {PrefsSettings::Key::Vibration, PrefsSettings::Key::Volume};

// ParseBool reads this form back, since it compares without regard to case.
std::string BoolText(bool value) { return value ? "True" : "False"; }

// The unsigned char parameter matters: std::isspace is undefined for negative values, which a
// plain char can hold. Text made only of blanks is emptied by the first erase, and the second then
// has an empty range.
std::string Trim(std::string text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

// "True" or "False" in any case, with surrounding blanks, as the stored text form allows.
std::optional<bool> ParseBool(std::string text) {
    text = Trim(std::move(text));
    // Lowering the case first lets " TRUE " and "true" both match, while "1" or "yes" gives
    // nothing.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// The whole (trimmed) text as a number, or nothing.
template <class N>
std::optional<N> ParseNumber(const std::string& raw) {
    const std::string text = Trim(raw);
    N value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end test rejects "12x", which
    // would otherwise read as 12. A number too large for N sets ec and is rejected too.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The shortest text that reads back as the same double.
std::string DoubleText(double value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the range that ends at ptr.
    return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(value);
}

// The text form of Engine::DateTime::ToString, "yyyy-MM-dd HH:mm:ss" (surrounding blanks allowed);
// false for any other text or an impossible date or time.
bool TryParseDateTime(const std::string& text, Engine::DateTime& out) {
    const std::string t = Trim(text);
    // Exactly "dddd-dd-dd dd:dd:dd".
    static constexpr const char* kShape = "dddd-dd-dd dd:dd:dd";
    // The length must match before the loop, which indexes kShape with positions of t.
    if (t.size() != std::char_traits<char>::length(kShape)) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool digit = t[i] >= '0' && t[i] <= '9';
        // A 'd' in the shape demands a digit; any other shape character must appear as itself.
        // After this loop the fields hold digits only, so std::stoi below cannot throw.
        if (kShape[i] == 'd' ? !digit : t[i] != kShape[i]) return false;
    }
    auto num = [&](std::size_t at, std::size_t n) { return std::stoi(t.substr(at, n)); };
    const int year = num(0, 4), month = num(5, 2), day = num(8, 2);
    const int hour = num(11, 2), minute = num(14, 2), second = num(17, 2);
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be checked before it is used as an index into kDays.
    if (year < 1 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // For 2024-02-29, leap is true and February gets 28 + 1 = 29 days, so the date passes.
    // 2023-02-29 fails, and so does 1900-02-29, because 1900 divides by 100 but not by 400.
    const int monthDays = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day < 1 || day > monthDays) return false;
    // This is the only write to out, so a caller's value is unchanged after a false return.
    out = Engine::DateTime::FromCivil(year, month, day, hour, minute, second, Engine::DateTime::Kind::Local);
    return true;
}

}  // namespace

template <class T>
void PrefsSettings::Setting<T>::Reflect(Engine::TypeBuilder<Setting>& t) {
    t.Field("defaultValue", &Setting::defaultValue).Field("value", &Setting::value);
}
// The body of Setting::Reflect is in this source file, so other source files can link to it only
// for the types instantiated here. A setting with a new value type needs its own line. Date and
// time settings share the std::string one.
template struct PrefsSettings::Setting<bool>;
template struct PrefsSettings::Setting<float>;
template struct PrefsSettings::Setting<int>;
template struct PrefsSettings::Setting<std::int64_t>;
template struct PrefsSettings::Setting<std::string>;
template struct PrefsSettings::Setting<double>;

void PrefsSettings::SettingInfo::Reflect(Engine::TypeBuilder<SettingInfo>& t) {
    t.Field("key", &SettingInfo::key).Field("fieldType", &SettingInfo::fieldType).Field("index", &SettingInfo::index);
}
void PrefsSettings::SettingsContainer::Reflect(Engine::TypeBuilder<SettingsContainer>& t) {
    t.Field("settingInfos", &SettingsContainer::settingInfos)
        .Field("boolSettings", &SettingsContainer::boolSettings)
        .Field("floatSettings", &SettingsContainer::floatSettings)
        .Field("intSettings", &SettingsContainer::intSettings)
        .Field("longSettings", &SettingsContainer::longSettings)
        .Field("stringSettings", &SettingsContainer::stringSettings)
        .Field("dateTimeSettings", &SettingsContainer::dateTimeSettings)
        .Field("doubleSettings", &SettingsContainer::doubleSettings);
}
void PrefsSettings::Reflect(Engine::TypeBuilder<PrefsSettings>& t) { t.Field("settings", &PrefsSettings::settings); }

// The result becomes part of the stored preference's name, as in "settings_Volume", so changing a
// text here cuts the key off from values already stored. A number outside the enumeration comes
// back as its digits.
std::string PrefsSettings::KeyName(Key key) {
    switch (key) {
        case Key::Vibration: return "Vibration";
        case Key::Volume: return "Volume";
    }
    return std::to_string(static_cast<int>(key));
}

void PrefsSettings::Init(std::shared_ptr<PrefsSettings> asset) {
    // The pointer is set before Load because GetSettingInfo looks the keys up through it. A null
    // asset unloads the current settings.
    prefsSettings_ = std::move(asset);
    if (prefsSettings_) prefsSettings_->Load();
}

// An undeclared key is logged by GetSettingInfo and skipped, and the remaining keys still load.
void PrefsSettings::Load() {
    for (Key key : kKeys)
        if (const SettingInfo* info = GetSettingInfo(key)) LoadKey(*info);
}

void PrefsSettings::LoadKey(const SettingInfo& info) {
    const Key key = info.key;
    const std::string pref = PrefName(key);
    const bool stored = Engine::PlayerPrefs::HasKey(pref);
    const std::string text = stored ? Engine::PlayerPrefs::GetString(pref) : std::string();
    auto unreadable = [&](const char* what) {
        Engine::Debug::LogWarning("[Prefs Settings]: " + pref + " holds \"" + text + "\", not " + what +
                                  "; the default is used");
    };
    // A setting kept as text: its parsed value, or the default when it does not read.
    auto loadText = [&](auto& slot, auto parse, const char* what) {
        // The default goes in first, so both early outcomes, nothing stored and unreadable text,
        // leave the slot with a usable value. The unreadable preference itself is not overwritten
        // here.
        slot.value = slot.defaultValue;
        if (!stored) return;
        if (auto parsed = parse(text))
            slot.value = *parsed;
        else
            unreadable(what);
    };
    switch (info.fieldType) {
        case FieldType::Bool:
            if (auto* s = Slot(key, FieldType::Bool, settings.boolSettings)) loadText(*s, ParseBool, "True or False");
            break;
        case FieldType::Float:
            if (auto* s = Slot(key, FieldType::Float, settings.floatSettings))
                s->value = stored ? Engine::PlayerPrefs::GetFloat(pref, s->defaultValue) : s->defaultValue;
            break;
        case FieldType::Int:
            if (auto* s = Slot(key, FieldType::Int, settings.intSettings))
                s->value = stored ? Engine::PlayerPrefs::GetInt(pref, s->defaultValue) : s->defaultValue;
            break;
        case FieldType::Long:
            if (auto* s = Slot(key, FieldType::Long, settings.longSettings))
                loadText(*s, ParseNumber<std::int64_t>, "a whole number");
            break;
        case FieldType::Double:
            if (auto* s = Slot(key, FieldType::Double, settings.doubleSettings)) loadText(*s, ParseNumber<double>, "a number");
            break;
        case FieldType::String:
            // A stored empty string counts as a value and replaces the default.
            if (auto* s = Slot(key, FieldType::String, settings.stringSettings)) s->value = stored ? text : s->defaultValue;
            break;
        case FieldType::DateTime:
            if (auto* s = Slot(key, FieldType::DateTime, settings.dateTimeSettings)) {
                auto parse = [](const std::string& t) -> std::optional<std::string> {
                    Engine::DateTime moment;
                    if (!TryParseDateTime(t, moment)) return std::nullopt;
                    // Converting back through ToString drops surrounding blanks, so the slot holds
                    // the plain text form. The default text is not parsed here; GetDateTime checks
                    // it when it is read.
                    return moment.ToString();
                };
                loadText(*s, parse, "a date and time");
            }
            break;
        // Reached when the asset's data holds a number outside FieldType; no slot is touched.
        default:
            Engine::Debug::LogError("[Prefs Settings]: " + KeyName(key) + " is declared with an unknown type");
    }
}

const PrefsSettings::SettingInfo* PrefsSettings::GetSettingInfo(Key key) {
    if (!prefsSettings_) {
        Engine::Debug::LogError("[Prefs Settings]: Settings are not loaded, " + KeyName(key) + " is read as its default");
        return nullptr;
    }
    const auto& infos = prefsSettings_->settings.settingInfos;
    auto k = static_cast<std::size_t>(key);
    // Entries are found by position, not by search: Volume has value 1, so it must be entry 1 and
    // name itself there. A negative key turns into a huge k and fails the size test.
    if (k >= infos.size() || infos[k].key != key) {
        Engine::Debug::LogError("[Prefs Settings]: " + KeyName(key) + " is not declared in the settings");
        return nullptr;
    }
    // The pointer leads into the loaded asset's own vector, so it must not be kept across a new
    // Init or a change to settingInfos.
    return &infos[k];
}

template <class S>
S* PrefsSettings::Slot(Key key, FieldType type, std::vector<S>& list) {
    const SettingInfo* info = GetSettingInfo(key);
    if (!info) return nullptr;
    // Checking the type before the index matters, because the index has meaning only within the
    // list of the declared type.
    if (info->fieldType != type) {
        Engine::Debug::LogError(std::string(INCORRECT_TYPE_ERROR_MESSAGE) + ": " + KeyName(key));
        return nullptr;
    }
    // With two entries in the list, indexes 0 and 1 pass, while -1 and 2 are logged and give null.
    if (info->index < 0 || info->index >= static_cast<int>(list.size())) {
        Engine::Debug::LogError("[Prefs Settings]: " + KeyName(key) + " names slot " + std::to_string(info->index) +
                                " that its list does not have");
        return nullptr;
    }
    return &list[static_cast<std::size_t>(info->index)];
}

template <class T>
PrefsSettings::Setting<T>* PrefsSettings::Find(Key key, FieldType type) {
    // The list references below need a loaded asset. GetSettingInfo is called here only for the
    // error it logs; its result is null in this case.
    if (!prefsSettings_) {
        GetSettingInfo(key);
        return nullptr;
    }
    SettingsContainer& c = prefsSettings_->settings;
    // Strings and dates have the same C++ type, so T alone cannot tell them apart and the
    // FieldType argument selects the list. The other types each have one list, with double taking
    // the last branch.
    if constexpr (std::is_same_v<T, std::string>)
        return prefsSettings_->Slot(key, type, type == FieldType::String ? c.stringSettings : c.dateTimeSettings);
    else if constexpr (std::is_same_v<T, bool>)
        return prefsSettings_->Slot(key, type, c.boolSettings);
    else if constexpr (std::is_same_v<T, float>)
        return prefsSettings_->Slot(key, type, c.floatSettings);
    else if constexpr (std::is_same_v<T, int>)
        return prefsSettings_->Slot(key, type, c.intSettings);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return prefsSettings_->Slot(key, type, c.longSettings);
    else
        return prefsSettings_->Slot(key, type, c.doubleSettings);
}

namespace {
// The fallback is the empty value of T, not the defaultValue in the asset, since a null slot means
// there is no declaration to take a default from.
template <class T>
T ValueOr(const PrefsSettings::Setting<T>* s) {
    return s ? s->value : T{};
}
}  // namespace

bool PrefsSettings::GetBool(Key key) { return ValueOr(Find<bool>(key, FieldType::Bool)); }
float PrefsSettings::GetFloat(Key key) { return ValueOr(Find<float>(key, FieldType::Float)); }
int PrefsSettings::GetInt(Key key) { return ValueOr(Find<int>(key, FieldType::Int)); }
std::int64_t PrefsSettings::GetLong(Key key) { return ValueOr(Find<std::int64_t>(key, FieldType::Long)); }
std::string PrefsSettings::GetString(Key key) { return ValueOr(Find<std::string>(key, FieldType::String)); }
double PrefsSettings::GetDouble(Key key) { return ValueOr(Find<double>(key, FieldType::Double)); }

// Unreadable slot text is logged and the freshly built moment is returned, because a failed parse
// does not alter it.
Engine::DateTime PrefsSettings::GetDateTime(Key key) {
    Engine::DateTime moment;
    if (auto* s = Find<std::string>(key, FieldType::DateTime))
        if (!TryParseDateTime(s->value, moment))
            Engine::Debug::LogError("[Prefs Settings]: " + KeyName(key) + " holds \"" + s->value +
                                    "\", not a date and time");
    return moment;
}

// Find has already logged the reason when it returns null, so the setters need no message of their
// own. In that case neither the slot nor the stored preference changes.
void PrefsSettings::SetBool(Key key, bool value) {
    if (auto* s = Find<bool>(key, FieldType::Bool)) {
        s->value = value;
        Engine::PlayerPrefs::SetString(PrefName(key), BoolText(value));
    }
}

void PrefsSettings::SetFloat(Key key, float value) {
    if (auto* s = Find<float>(key, FieldType::Float)) {
        s->value = value;
        Engine::PlayerPrefs::SetFloat(PrefName(key), value);
    }
}

void PrefsSettings::SetInt(Key key, int value) {
    if (auto* s = Find<int>(key, FieldType::Int)) {
        s->value = value;
        Engine::PlayerPrefs::SetInt(PrefName(key), value);
    }
}

// Stored as decimal text, which LoadKey parses back over the full 64-bit range.
void PrefsSettings::SetLong(Key key, std::int64_t value) {
    if (auto* s = Find<std::int64_t>(key, FieldType::Long)) {
        s->value = value;
        Engine::PlayerPrefs::SetString(PrefName(key), std::to_string(value));
    }
}

void PrefsSettings::SetString(Key key, const std::string& value) {
    if (auto* s = Find<std::string>(key, FieldType::String)) {
        s->value = value;
        Engine::PlayerPrefs::SetString(PrefName(key), value);
    }
}

// The slot and the preference receive the same text, so a later load yields what is in memory now.
void PrefsSettings::SetDateTime(Key key, const Engine::DateTime& value) {
    if (auto* s = Find<std::string>(key, FieldType::DateTime)) {
        s->value = value.ToString();
        Engine::PlayerPrefs::SetString(PrefName(key), s->value);
    }
}

void PrefsSettings::SetDateTime(Key key, const std::string& text) {
    Engine::DateTime moment;
    if (!TryParseDateTime(text, moment)) {
        Engine::Debug::LogError("[Prefs Settings]: \"" + text + "\" is not a date and time; " + KeyName(key) +
                                " is left as it was");
        return;
    }
    // Passing on the parsed moment, not the text, stores the form ToString gives: surrounding
    // blanks in the input do not reach the preference.
    SetDateTime(key, moment);
}

void PrefsSettings::SetDouble(Key key, double value) {
    if (auto* s = Find<double>(key, FieldType::Double)) {
        s->value = value;
        // DoubleText keeps the value exact across a save and load; 0.1 is written as "0.1" and
        // reads back as the same double.
        Engine::PlayerPrefs::SetString(PrefName(key), DoubleText(value));
    }
}

// Asks the stored preferences directly, so it works without loaded settings and does not tell
// whether the asset declares the key.
bool PrefsSettings::HasKey(Key key) { return Engine::PlayerPrefs::HasKey(PrefName(key)); }

// Removes only the stored preference. The loaded slot keeps its current value, and the default
// comes back at the next Init.
void PrefsSettings::RemoveKey(Key key) { Engine::PlayerPrefs::DeleteKey(PrefName(key)); }

// Sends the current value through the matching setter, so the bulk save stores the same text or
// number as a single change does.
void PrefsSettings::Write(const SettingInfo& info) {
    const Key key = info.key;
    switch (info.fieldType) {
        case FieldType::Bool: SetBool(key, GetBool(key)); break;
        case FieldType::Float: SetFloat(key, GetFloat(key)); break;
        case FieldType::Int: SetInt(key, GetInt(key)); break;
        case FieldType::Long: SetLong(key, GetLong(key)); break;
        case FieldType::String: SetString(key, GetString(key)); break;
        case FieldType::DateTime:
            // The slot's text is passed on instead of the result of GetDateTime, which answers an
            // empty moment for unreadable text. This way such text is logged and the stored
            // preference is left alone.
            if (auto* s = Find<std::string>(key, FieldType::DateTime)) SetDateTime(key, s->value);
            break;
        case FieldType::Double: SetDouble(key, GetDouble(key)); break;
    }
}

// Keys still on their default are written too, so a later change of the default in the asset no
// longer reaches them.
void PrefsSettings::Save() {
    for (Key key : kKeys)
        if (const SettingInfo* info = GetSettingInfo(key)) Write(*info);
}

}  // namespace Orvane
