/*
 * Takes one static save root through its life. Initialise loads or clears it and starts a routine
 * that calls Save at intervals; Save and ForceSave both end in Write, and Reset drops the root.
 * Raising isSaveRequired_ makes the next autosave write, and a successful Write lowers it. While
 * no root exists, the accessors answer with zero or default values.
 */
#include "framework/save/SaveController.h"

#include <vector>

#include "framework/init/FloatingMessage.h"
#include "framework/tween/Tween.h"

namespace Orvane {
namespace {

// The function-local static is built on first use, so it does not depend on the order in which
// other files' statics are set up.
std::vector<Engine::RoutineHandle>& Autosaves() {
    static std::vector<Engine::RoutineHandle> handles;
    return handles;
}

}  // namespace

void SaveController::Initialise(float time, bool clearSave) {
    if (clearSave)
        InitClear(time);
    else
        Load(time);
    Autosaves().push_back(Tween::InvokeCoroutine(AutosaveRoutine()));
}

void SaveController::Load(float time) {
    // A second load would replace the root whose records subsystems may already hold, so the
    // present one stays until Reset.
    if (isSaveLoaded_) return;
    bool unreadable = false;
    auto root = Serializer::DeserializeFromPDP<GlobalSave>(SAVE_FILE_NAME, SAVE_SERIALIZE_TYPE, {}, false, &unreadable);
    if (unreadable) FloatingMessage::ShowMessage(UNREADABLE_SAVE_MESSAGE, 1.0f);
    // A root without an identifier, as a default one is, counts as another build's. The
    // replacement is stamped so that a later load by the same build accepts it.
    if (!root->buildId || *root->buildId != buildId_) {
        root = std::make_shared<GlobalSave>();
        root->buildId = buildId_;
    }
    root->Init(time);
    globalSave_ = std::move(root);
    Engine::Debug::Log("[Save Controller]: Save is loaded!");
    isSaveLoaded_ = true;
}

// Replaces the root in memory only: the file is not touched here, and isSaveRequired_ is not
// raised.
void SaveController::InitClear(float time) {
    auto root = std::make_shared<GlobalSave>();
    root->Init(time);
    root->buildId = buildId_;
    globalSave_ = std::move(root);
    Engine::Debug::Log("[Save Controller]: Created clear save!");
    isSaveLoaded_ = true;
}

void SaveController::UpdateTime(float time) {
    if (globalSave_) globalSave_->SetTime(time);
}

bool SaveController::Save() {
    if (!isSaveRequired_) return false;
    return Write();
}

bool SaveController::ForceSave() { return Write(); }

bool SaveController::Write() {
    if (!globalSave_) {
        Engine::Debug::LogError("Save controller has not been initialized");
        return false;
    }
    Serializer::Result result;
    try {
        // Flush runs the records' own code, so it sits inside the try: a standard exception from
        // it is handled like a failed write.
        globalSave_->Flush();
        result = Serializer::SerializeToPDP(*globalSave_, SAVE_FILE_NAME, SAVE_SERIALIZE_TYPE, {});
    } catch (const std::exception& e) {
        result = {false, e.what()};
    }
    if (!result.ok) {
        // The previous file is intact; keep asking for a write until one succeeds.
        isSaveRequired_ = true;
        Engine::Debug::LogError("[Save Controller]: Game is not saved: {}", result.error);
        if (!writeFailureTold_) {
            writeFailureTold_ = true;
            FloatingMessage::ShowMessage(SAVE_FAILED_MESSAGE, 1.0f);
        }
        return false;
    }
    Engine::Debug::Log("[Save Controller]: Game is saved!");
    // A forced write lowers the flag too, so autosaves then do nothing until a new change is
    // flagged.
    isSaveRequired_ = false;
    writeFailureTold_ = false;
    return true;
}

Engine::Routine SaveController::AutosaveRoutine() {
    for (;;) {
        // The wait comes first, so nothing is checked at start. The loop has no exit of its own;
        // Reset ends it through its handle.
        co_await Engine::WaitForSeconds(SAVE_DELAY);
        Save();
    }
}

float SaveController::GameTime() { return globalSave_ ? globalSave_->GameTime() : 0.0f; }

Engine::DateTime SaveController::LastExitTime() { return globalSave_ ? globalSave_->LastExitTime() : Engine::DateTime(); }

int SaveController::LevelId() { return globalSave_ ? globalSave_->LevelId() : 0; }

void SaveController::SetLevelId(int id) {
    if (globalSave_) globalSave_->SetLevelId(id);
}

void SaveController::Info() {
    if (!globalSave_) {
        Engine::Debug::LogError("Save controller has not been initialized");
        return;
    }
    globalSave_->Info();
}

void SaveController::Reset() {
    // Routines are stopped before their handles are dropped; one left running would go on calling
    // Save beside the one that the next Initialise starts. The build identifier is kept.
    for (const auto& handle : Autosaves()) Tween::StopCustomCoroutine(handle);
    Autosaves().clear();
    globalSave_.reset();
    isSaveLoaded_ = false;
    isSaveRequired_ = false;
    writeFailureTold_ = false;
}

}  // namespace Orvane
