#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// The saved state of a plain upgrade: the index of its current stage.
class UpgradeSavableObject : public ISaveObject {
public:
    UpgradeSavableObject() = default;
    explicit UpgradeSavableObject(int upgradeLevel) : upgradeLevel(upgradeLevel) {}

    int upgradeLevel = 0;  // index of the current stage; 0 before any purchase

    int UpgradeLevel() const { return upgradeLevel; }
    void SetUpgradeLevel(int level) { upgradeLevel = level; }
    void Flush() override;
};

inline const Engine::NrbfRegistration<UpgradeSavableObject> kUpgradeSavableObjectClass{
    "UpgradeSavableObject", Engine::NrbfField("upgradeLevel", &UpgradeSavableObject::upgradeLevel)};

}  // namespace Orvane::Kelporia
