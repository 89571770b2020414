/*
 * Keeps the preferences in one process-wide map and mirrors them to a JSON file that holds, per
 * key, an object with "type" and "value". The public calls take the store's mutex and then go
 * through Current(), which loads the file on first use and again when the path changes. Reads are
 * answered from memory, while a change rewrites the whole file before the call returns.
 */
#include "engine/persistence/PlayerPrefs.h"

#include <map>
#include <mutex>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/persistence/AtomicFile.h"
#include "engine/persistence/DataFolder.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

// The preferences of the current data folder; read again when the folder changes.
struct Store {
    std::mutex mutex;
    std::filesystem::path file;
    std::map<std::string, Value> values;
    bool loaded = false;
    bool dirty = false;
};

Store& TheStore() {
    // Built on the first call, which C++ makes thread-safe, so code running during static
    // initialization can use it too.
    static Store s;
    return s;
}

// 4 shifted left by 20 is 4,194,304 bytes (4 MiB), the limit handed to AtomicFile::Read.
constexpr std::size_t kMaxFileBytes = 4u << 20;

void Load(Store& s) {
    s.values.clear();
    s.dirty = false;
    std::error_code ec;
    // No file is the normal first run: the map stays empty and nothing is logged. With the error
    // code, a failed check does not throw and counts as no file.
    if (!std::filesystem::exists(s.file, ec)) return;
    std::string error;
    auto bytes = AtomicFile::Read(s.file, kMaxFileBytes, &error);
    bool good = bytes.has_value();
    if (good) {
        // With exceptions turned off, malformed text gives a discarded value, so it fails
        // is_object() just as a valid non-object such as [1] does.
        auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        good = json.is_object();
        if (good) {
            for (auto& [key, entry] : json.items()) {
                // A malformed entry is skipped alone and the others still load; it is gone from
                // the file after the next write, which stores only the map.
                if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) continue;
                const auto& type = entry["type"];
                const auto& value = entry["value"];
                if (type == "int" && value.is_number_integer())
                    s.values[key] = value.get<int>();
                else if (type == "float" && value.is_number())
                    s.values[key] = value.get<float>();
                else if (type == "string" && value.is_string())
                    s.values[key] = value.get<std::string>();
            }
        } else {
            error = "not a preferences file";
        }
    }
    if (!good) {
        // Keep the damaged file for inspection; the player starts from the defaults.
        auto aside = AtomicFile::MoveAside(s.file, ".unreadable");
        Debug::LogError("Stored preferences \"{}\" cannot be read ({}); defaults are used{}", s.file.string(), error,
                        aside ? ", the file is kept as \"" + aside->filename().string() + "\"" : std::string());
        s.values.clear();
    }
}

// The caller must hold the mutex, as this may replace the whole map.
Store& Current() {
    Store& s = TheStore();
    const auto file = DataFolder::File(PlayerPrefs::kFileName);
    if (!s.loaded || s.file != file) {
        s.file = file;
        s.loaded = true;
        Load(s);
    }
    return s;
}

// Call with the mutex held; it is not recursive, so locking again here would deadlock.
bool WriteLocked(Store& s) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        if (auto* i = std::get_if<int>(&value))
            json[key] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&value))
            json[key] = {{"type", "float"}, {"value", *f}};
        else
            json[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    const std::string text = json.dump(1);
    if (!DataFolder::Ensure()) return false;
    auto result = AtomicFile::Write(s.file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!result.ok) {
        Debug::LogError("Stored preferences cannot be written: {}", result.error);
        // The map keeps the new value, and the flag makes a later Save() try the write again.
        s.dirty = true;
        return false;
    }
    s.dirty = false;
    return true;
}

// T must be the exact stored alternative, as nothing is converted: after SetInt("a", 7),
// GetFloat("a", 1.0f) answers 1.0f.
template <class T>
T Get(const std::string& key, T fallback) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    Store& c = Current();
    auto it = c.values.find(key);
    if (it == c.values.end()) return fallback;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

void Set(const std::string& key, Value value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    Store& c = Current();
    // Replaces the type along with the value.
    c.values[key] = std::move(value);
    WriteLocked(c);
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return Current().values.count(key) > 0;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    Store& c = Current();
    // Erasing an absent key returns 0 and leaves the file untouched.
    if (c.values.erase(key)) WriteLocked(c);
}

void PlayerPrefs::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    Store& c = Current();
    c.values.clear();
    WriteLocked(c);
}

bool PlayerPrefs::Save() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    Store& c = Current();
    return !c.dirty || WriteLocked(c);
}

}  // namespace Engine
