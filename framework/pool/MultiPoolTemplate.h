#pragma once
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/ObjectTemplate.h"

namespace Orvane {

// One template of a multi pool and its share of the draws.
struct MultiPoolTemplate {
    ObjectTemplate objectTemplate;  // "template" in data
    int weight = 0;                 // percent of the draws, 0..100
    bool isWeightLocked = false;    // kept as it is when the weights are rebalanced

    static void Reflect(Engine::TypeBuilder<MultiPoolTemplate>& t) {
        t.Field("template", &MultiPoolTemplate::objectTemplate)
            .Field("weight", &MultiPoolTemplate::weight)
            .Field("isWeightLocked", &MultiPoolTemplate::isWeightLocked);
    }
};

}  // namespace Orvane
