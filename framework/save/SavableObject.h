#pragma once
#include "engine/persistence/NrbfRegistration.h"

namespace Orvane {

// An empty saved class; nothing derives from it.
class SavableObject : public Engine::NrbfObject {
public:
    SavableObject();
};

inline const Engine::NrbfRegistration<SavableObject> kSavableObjectClass{"Orvane.SavableObject"};

}  // namespace Orvane
