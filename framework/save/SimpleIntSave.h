#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane {

// One number kept under a scene object's own hash.
class SimpleIntSave : public ISaveObject {
public:
    int value = 0;

    int Value() const { return value; }
    void SetValue(int v) { value = v; }
    void Flush() override;
};

inline const Engine::NrbfRegistration<SimpleIntSave> kSimpleIntSaveClass{
    "SimpleIntSave", Engine::NrbfField("value", &SimpleIntSave::value)};

}  // namespace Orvane
