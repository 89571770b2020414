#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/tasks/VariablesDatabase.h"

namespace Orvane::Kelporia {

// Binds every listed variable to its save record when the scene starts.
class VariablesController : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "VariablesController"; }

    std::shared_ptr<VariablesDatabase> database;

    void Start() override;

    static void Reflect(Engine::TypeBuilder<VariablesController>& t) { t.Field("database", &VariablesController::database); }
};

}  // namespace Orvane::Kelporia
