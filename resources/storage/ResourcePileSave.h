#pragma once
#include <cstdint>
#include <vector>

#include "engine/persistence/NrbfRegistration.h"
#include "framework/save/ISaveObject.h"
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

// The kinds a pile holds, as a save record. Piles start empty in every run, so the game
// binds none; the record is kept for piles that may be saved one day.
class ResourcePileSave : public ISaveObject {
public:
    std::vector<std::int32_t> storedResources;      // stored form: kind numbers
    std::vector<ResourceType> storedResourcesList;  // working form, not written

    // Rebuilds the working list from the stored form.
    void Init();
    // Copies the working list into the stored form (the save system calls it before writing).
    void Flush() override;
    void AddResource(ResourceType type);
    // Removes the last entry of the kind, if any.
    void RemoveResource(ResourceType type);
};

inline const Engine::NrbfRegistration<ResourcePileSave> kResourcePileSaveClass{
    "Orvane.Kelporia.ResourcePileSave", Engine::NrbfArray("storedResources", &ResourcePileSave::storedResources)};

}  // namespace Orvane::Kelporia
