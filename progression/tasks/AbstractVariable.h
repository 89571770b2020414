#pragma once
#include <string>

#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class VariablesDatabase;

// A named value that designers define as data.
class AbstractVariable : public Engine::DataAsset {
public:
    std::string uniqueName;

    const std::string& UniqueName() const { return uniqueName; }

    // Binds the variable to its save record.
    virtual void InitSave() = 0;

    // The designers' list that new variables join; play never sets it.
    static inline VariablesDatabase* database = nullptr;

    static void Reflect(Engine::TypeBuilder<AbstractVariable>& t) { t.Field("uniqueName", &AbstractVariable::uniqueName); }
};

}  // namespace Orvane::Kelporia
