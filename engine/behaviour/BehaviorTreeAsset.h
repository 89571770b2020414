#pragma once
#include <vector>

#include "engine/behaviour/BehaviorNodeData.h"
#include "engine/behaviour/VariableDeclarationData.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

// The shape of a behaviour tree (assets/data/<name>.json): its root node, its shared
// variables, and whether a tree starts by itself when its component is enabled.
class BehaviorTreeAsset : public DataAsset {
public:
    BehaviorNodeData root;
    std::vector<VariableDeclarationData> variables;
    bool startWhenEnabled = false;

    static void Reflect(TypeBuilder<BehaviorTreeAsset>& t) {
        t.Field("root", &BehaviorTreeAsset::root)
            .Field("variables", &BehaviorTreeAsset::variables)
            .Field("startWhenEnabled", &BehaviorTreeAsset::startWhenEnabled);
    }
};

}  // namespace Engine
