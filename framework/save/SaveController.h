#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/persistence/DateTime.h"
#include "engine/time/Routine.h"
#include "framework/save/GlobalSave.h"
#include "framework/save/Serializer.h"

namespace Orvane {

// The save system: one root in memory, written to the file "save" of the data folder every
// 30 seconds when a change was flagged and at once on a forced save (focus loss, quitting).
class SaveController {
public:
    static constexpr const char* SAVE_FILE_NAME = "save";
    static constexpr Serializer::SerializeType SAVE_SERIALIZE_TYPE = Serializer::SerializeType::Binary;
    static constexpr float SAVE_DELAY = 30;  // seconds of game time between autosave checks
    // Told to the player through the floating message, besides the log.
    static constexpr const char* UNREADABLE_SAVE_MESSAGE =
        "Your saved game could not be read. It is kept aside and a new game starts.";
    static constexpr const char* SAVE_FAILED_MESSAGE = "Your progress could not be saved. Is the device full?";

    // Loads the file (or, with clearSave, starts a clear root), then starts the autosave routine
    // on the tween host. `time` is the engine's game clock.
    static void Initialise(float time, bool clearSave);
    // Every frame, with the engine's game clock.
    static void UpdateTime(float time);

    template <class T>
    static std::shared_ptr<T> GetSaveObject(int hash) {
        if (!globalSave_) {
            Engine::Debug::LogError("Save controller has not been initialized");
            return nullptr;
        }
        return globalSave_->GetSaveObject<T>(hash);
    }
    template <class T>
    static std::shared_ptr<T> GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(LegacyStringHash::Compute(uniqueName));
    }

    static void MarkAsSaveIsRequired() { isSaveRequired_ = true; }
    // Writes only when flagged. Both return whether the file was written; a failed write is
    // logged and keeps the flag raised, so the next autosave tries again.
    // A failed write is told to the player once, until a write succeeds again.
    static bool Save();
    static bool ForceSave();

    static float GameTime();
    static Engine::DateTime LastExitTime();
    static int LevelId();
    static void SetLevelId(int id);
    static void Info();

    static GlobalSave* globalSave() { return globalSave_.get(); }
    static bool isSaveLoaded() { return isSaveLoaded_; }
    static bool isSaveRequired() { return isSaveRequired_; }

    // The running build's identifier, which the composition root provides before Initialise.
    // A saved root of another identifier is dropped at load.
    static void SetBuildId(std::string buildId) { buildId_ = std::move(buildId); }
    static const std::string& BuildId() { return buildId_; }

    // Forgets the root, the flags and the autosave routines, as a new process would start.
    static void Reset();

private:
    static void Load(float time);
    static void InitClear(float time);
    static bool Write();
    static Engine::Routine AutosaveRoutine();

    static inline std::shared_ptr<GlobalSave> globalSave_;
    static inline bool isSaveLoaded_ = false;
    static inline bool isSaveRequired_ = false;
    static inline std::string buildId_;
    static inline bool writeFailureTold_ = false;  // until a write succeeds again
};

}  // namespace Orvane
