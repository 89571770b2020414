#pragma once
#include <string>

namespace Engine {

// The stored preferences: typed key-value pairs (32-bit int, 32-bit float, text) kept outside
// the save, in the file "prefs" of the data folder. Every change is written at once (atomically);
// a read of a key stored under another type answers the default.
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file if a change has not reached it yet; false when the write failed.
    static bool Save();

    static constexpr const char* kFileName = "prefs";
};

}  // namespace Engine
