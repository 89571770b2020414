#pragma once
#include <vector>

#include "port/upgrades/UpgradeSavableObject.h"

namespace Orvane::Kelporia {

// The saved state of a multi-choice upgrade: its stage index and the option chosen at each
// reached stage (entry i for stage i). The operations keep exactly `upgradeLevel` entries.
class MultiChoiceUpgradeSavableObject : public UpgradeSavableObject {
public:
    MultiChoiceUpgradeSavableObject() = default;
    // Level L with L + 1 choices of 0.
    explicit MultiChoiceUpgradeSavableObject(int upgradeLevel);

    std::vector<int> choices;

    void AddChoice(int choice) { choices.push_back(choice); }
    // The option chosen at that stage; -1 for a stage not reached (or not recorded).
    int GetChoice(int upgradeLevel) const;
    // Empties the list; the level stays.
    void Reset() { choices.clear(); }
    // Sets the level and makes the list exactly that long: choices past it are dropped,
    // missing ones are option 0.
    void SetLevelAndChoices(int level);
};

// Saved as .NET names an inherited private field: the base class's name, "+", the field.
inline const Engine::NrbfRegistration<MultiChoiceUpgradeSavableObject> kMultiChoiceUpgradeSavableObjectClass{
    "Orvane.Kelporia.MultiChoiceUpgradeSavableObject",
    Engine::NrbfList("choices", &MultiChoiceUpgradeSavableObject::choices),
    Engine::NrbfField("UpgradeSavableObject+upgradeLevel", &UpgradeSavableObject::upgradeLevel)};

}  // namespace Orvane::Kelporia
