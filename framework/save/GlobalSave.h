#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/persistence/DateTime.h"
#include "framework/save/LegacyStringHash.h"
#include "framework/save/SavedDataContainer.h"

namespace Orvane {

// The save root: every record under its key's hash, the play time and the last write's clock.
class GlobalSave final : public Engine::NrbfObject {
public:
    std::optional<std::string> buildId;  // the build that wrote it; none in a default root
    int levelId = 0;                     // kept at 0: levels keep their own record
    std::vector<std::shared_ptr<SavedDataContainer>> saveObjects;      // the entries as written
    std::vector<std::shared_ptr<SavedDataContainer>> saveObjectsList;  // the live entries, in order of first request
    float gameTime = 0;           // seconds of play up to the last write
    Engine::DateTime lastExitTime;  // local wall clock of the last write
    float lastFlushTime = 0;      // game clock (seconds) at the last write or at load
    float time = 0;               // game clock (seconds) of the current frame

    // After a load or for a new root: the live list from the written entries, clocks at `time`.
    void Init(float time);
    // Before a write: entries copied, records flushed, play time folded in, exit time stamped.
    void Flush();

    // The record under `hash`, made with T's default constructor on the first request. Null
    // when the stored record is null or of another class (which is logged).
    template <class T>
    std::shared_ptr<T> GetSaveObject(int hash);
    template <class T>
    std::shared_ptr<T> GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(LegacyStringHash::Compute(uniqueName));
    }

    float GameTime() const { return gameTime + (time - lastFlushTime); }
    Engine::DateTime LastExitTime() const { return lastExitTime; }
    int LevelId() const { return levelId; }
    void SetLevelId(int id) { levelId = id; }
    float Time() const { return time; }
    void SetTime(float t) { time = t; }
    void Info() const;

private:
    static void LogClassMismatch(int hash, const ISaveObject& stored, const char* requested);
    template <class T>
    static const char* RequestedName();
};

template <class T>
const char* GlobalSave::RequestedName() {
    const Engine::NrbfClass* cls = Engine::NrbfRegistry::Instance().Find<T>();
    return cls ? cls->name().c_str() : typeid(T).name();
}

template <class T>
std::shared_ptr<T> GlobalSave::GetSaveObject(int hash) {
    static_assert(std::is_base_of_v<ISaveObject, T>, "save records implement ISaveObject");
    for (const auto& entry : saveObjectsList) {
        if (!entry || entry->hash != hash) continue;
        if (!entry->saveObject) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(entry->saveObject);
        if (!typed) LogClassMismatch(hash, *entry->saveObject, RequestedName<T>());
        return typed;
    }
    if (!Engine::NrbfRegistry::Instance().Find<T>())
        Engine::Debug::LogError("[Save Controller]: Record class {} is not registered and cannot be saved", typeid(T).name());
    auto record = std::make_shared<T>();
    saveObjectsList.push_back(std::make_shared<SavedDataContainer>(hash, record));
    return record;
}

inline const Engine::NrbfRegistration<GlobalSave> kGlobalSaveClass{
    "GlobalSave",
    Engine::NrbfField("buildId", &GlobalSave::buildId),
    Engine::NrbfField("levelId", &GlobalSave::levelId),
    Engine::NrbfArray("saveObjects", &GlobalSave::saveObjects),
    Engine::NrbfList("saveObjectsList", &GlobalSave::saveObjectsList),
    Engine::NrbfField("gameTime", &GlobalSave::gameTime),
    Engine::NrbfField("lastExitTime", &GlobalSave::lastExitTime),
    Engine::NrbfField("lastFlushTime", &GlobalSave::lastFlushTime),
    Engine::NrbfField("<Time>k__BackingField", &GlobalSave::time)};

}  // namespace Orvane
