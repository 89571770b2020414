/*
 * Prepares the save root after a load and before a write. Init turns the written entries into the
 * live list; Flush copies that list back and lets the records store their state. Both move the
 * clocks from which play time is counted.
 */
#include "framework/save/GlobalSave.h"

namespace Orvane {

void GlobalSave::Init(float t) {
    saveObjectsList.clear();
    saveObjectsList.reserve(saveObjects.size());
    // A null entry can only come from a foreign writer; it holds nothing to keep.
    for (const auto& entry : saveObjects)
        if (entry) saveObjectsList.push_back(entry);
    lastFlushTime = t;
    time = t;
}

void GlobalSave::Flush() {
    saveObjects = saveObjectsList;
    for (const auto& entry : saveObjectsList)
        if (entry && entry->saveObject) entry->saveObject->Flush();
    // With gameTime 100, lastFlushTime 20 and time 50 this gives 130; moving lastFlushTime up next
    // keeps those 30 seconds from being counted twice.
    gameTime += time - lastFlushTime;
    lastFlushTime = time;
    lastExitTime = Engine::DateTime::Now();
}

void GlobalSave::Info() const {
    for (const auto& entry : saveObjectsList) {
        if (!entry) continue;
        Engine::Debug::Log("Hash: {}", entry->hash);
        Engine::Debug::Log("Save Object: {}", entry->saveObject ? entry->saveObject->ToString() : std::string());
    }
}

void GlobalSave::LogClassMismatch(int hash, const ISaveObject& stored, const char* requested) {
    Engine::Debug::LogError("[Save Controller]: The record under hash {} is a {}, not a {}; none is returned", hash,
                            stored.ToString(), requested);
}

}  // namespace Orvane
