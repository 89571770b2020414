/*
 * Prunes null entries from the variable list and appends new ones without repeats; variables are
 * compared by pointer, so two separate objects with equal content both fit.
 */
#include "progression/tasks/VariablesDatabase.h"

#include <algorithm>

namespace Orvane::Kelporia {

void VariablesDatabase::ValidateVariables() {
    std::erase_if(variables, [](const std::shared_ptr<AbstractVariable>& v) { return !v; });
}

void VariablesDatabase::TryAddVariable(const std::shared_ptr<AbstractVariable>& variable) {
    ValidateVariables();
    if (variable && std::find(variables.begin(), variables.end(), variable) == variables.end()) variables.push_back(variable);
}

}  // namespace Orvane::Kelporia
