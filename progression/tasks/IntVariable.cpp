/*
 * Reads and writes go to the save record once InitSave has bound it, and to memory before that;
 * binding does not carry the in-memory value over.
 */
#include "progression/tasks/IntVariable.h"

#include "framework/save/SaveController.h"

namespace Orvane::Kelporia {

int IntVariable::Value() const { return save ? save->value : value; }

void IntVariable::SetValue(int v) {
    if (save) {
        save->value = v;
        SaveController::MarkAsSaveIsRequired();
    } else {
        value = v;
    }
    onValueChanged.Invoke(v);
}

void IntVariable::InitSave() { save = SaveController::GetSaveObject<SimpleIntSave>(SaveKey(uniqueName)); }

}  // namespace Orvane::Kelporia
