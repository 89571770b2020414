#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/TypeBuilder.h"
#include "fishing/FishCase.h"

namespace Orvane::Kelporia::Fishing {

// Every kind that can swim in the water, one entry each (None excluded, Boot included).
class FishesDatabase : public Engine::DataAsset {
public:
    std::vector<FishCase> fishes;

    const std::vector<FishCase>& Fishes() const { return fishes; }
    // The first entry of that kind, or null.
    const FishCase* Find(FishType type) const;
    // The kind's basket model (empty when the kind has no entry).
    Engine::TemplateRef GetPreviewPrefab(FishType type) const;
    // The kind's icon (null when the kind has no entry).
    std::shared_ptr<Engine::Sprite> GetIcon(FishType type) const;

    static void Reflect(Engine::TypeBuilder<FishesDatabase>& t);
};

}  // namespace Orvane::Kelporia::Fishing
