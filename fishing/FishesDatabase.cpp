/*
 * Looks up fish entries by kind, with an empty result for a kind that has none.
 */
#include "fishing/FishesDatabase.h"

namespace Orvane::Kelporia::Fishing {

// With duplicate entries the first one wins. The pointer leads into the fishes vector, so do not
// keep it across changes to that vector.
const FishCase* FishesDatabase::Find(FishType type) const {
    for (const FishCase& fish : fishes)
        if (fish.type == type) return &fish;
    return nullptr;
}

Engine::TemplateRef FishesDatabase::GetPreviewPrefab(FishType type) const {
    const FishCase* fish = Find(type);
    return fish ? fish->previewTemplate : Engine::TemplateRef();
}

std::shared_ptr<Engine::Sprite> FishesDatabase::GetIcon(FishType type) const {
    const FishCase* fish = Find(type);
    return fish ? fish->icon : nullptr;
}

void FishesDatabase::Reflect(Engine::TypeBuilder<FishesDatabase>& t) { t.Field("fishes", &FishesDatabase::fishes); }

}  // namespace Orvane::Kelporia::Fishing
