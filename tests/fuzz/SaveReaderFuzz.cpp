// Feeds arbitrary bytes to the save reader as a save file's contents: every input must end in
// a root or a clean error, never a crash, a leak or a hang.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Debug.h"
#include "engine/persistence/NrbfError.h"
#include "engine/persistence/NrbfReader.h"
#include "framework/save/GlobalSave.h"
#include "framework/save/SimpleFloatSave.h"
#include "framework/save/SimpleIntSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Debug::SetStderr(false);
        return true;
    }();
    (void)quiet;
    try {
        auto root = Engine::NrbfReader().Read<Orvane::GlobalSave>(std::span(data, size));
        root->Init(0);
        for (const auto& entry : root->saveObjectsList) root->GetSaveObject<Orvane::SimpleIntSave>(entry->Hash());
    } catch (const Engine::NrbfError&) {
    }
    return 0;
}
