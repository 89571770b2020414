#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/TypeBuilder.h"
#include "fishing/FishType.h"

namespace Orvane::Kelporia::Fishing {

// One kind of catch in the fishes database.
struct FishCase {
    FishType type = FishType::None;
    Engine::TemplateRef fishTemplate;     // the swimming fish, with a FishBehavior
    Engine::TemplateRef previewTemplate;  // the still model stacked in the customer's basket
    std::shared_ptr<Engine::Sprite> icon;
    bool canBeRequested = true;

    static void Reflect(Engine::TypeBuilder<FishCase>& t) {
        t.Field("type", &FishCase::type)
            .Field("fishTemplate", &FishCase::fishTemplate)
            .Field("previewTemplate", &FishCase::previewTemplate)
            .Field("icon", &FishCase::icon)
            .Field("canBeRequested", &FishCase::canBeRequested);
    }
};

}  // namespace Orvane::Kelporia::Fishing
