#pragma once
#include <memory>
#include <string>

#include "framework/save/SimpleIntSave.h"
#include "progression/tasks/GenericVariable.h"

namespace Orvane::Kelporia {

// A whole number saved under "Variable:" and its name. Until InitSave binds the record the
// value lives in memory only.
class IntVariable : public GenericVariable<int> {
public:
    static constexpr const char* SAVE_KEY_PREFIX = "Variable:";

    int Value() const override;
    // Stores the value, then raises OnValueChanged with it.
    void SetValue(int v) override;
    void InitSave() override;

    static std::string SaveKey(const std::string& uniqueName) { return SAVE_KEY_PREFIX + uniqueName; }
    const std::shared_ptr<SimpleIntSave>& Save() const { return save; }

    static void Reflect(Engine::TypeBuilder<IntVariable>& t) { t.Base<AbstractVariable>(); }

private:
    std::shared_ptr<SimpleIntSave> save;
};

}  // namespace Orvane::Kelporia
