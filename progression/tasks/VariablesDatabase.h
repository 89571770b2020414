#pragma once
#include <memory>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/tasks/AbstractVariable.h"

namespace Orvane::Kelporia {

// Every variable of the game.
class VariablesDatabase : public Engine::DataAsset {
public:
    std::vector<std::shared_ptr<AbstractVariable>> variables;

    const std::vector<std::shared_ptr<AbstractVariable>>& Variables() const { return variables; }

    // Drops the entries whose asset is gone.
    void ValidateVariables();
    // Validates, then appends the variable unless it is listed already.
    void TryAddVariable(const std::shared_ptr<AbstractVariable>& variable);

    static void Reflect(Engine::TypeBuilder<VariablesDatabase>& t) { t.Field("variables", &VariablesDatabase::variables); }
};

}  // namespace Orvane::Kelporia
