#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane {

// One float kept under a scene object's own hash.
class SimpleFloatSave : public ISaveObject {
public:
    float value = 0.0f;

    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    void Flush() override;
};

inline const Engine::NrbfRegistration<SimpleFloatSave> kSimpleFloatSaveClass{
    "SimpleFloatSave", Engine::NrbfField("value", &SimpleFloatSave::value)};

}  // namespace Orvane
