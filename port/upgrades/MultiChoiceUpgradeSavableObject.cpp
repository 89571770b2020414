/*
 * Keeps a stage index and the list of chosen options in step.
 */
#include "port/upgrades/MultiChoiceUpgradeSavableObject.h"

#include <algorithm>

namespace Orvane::Kelporia {

MultiChoiceUpgradeSavableObject::MultiChoiceUpgradeSavableObject(int upgradeLevel)
    : UpgradeSavableObject(upgradeLevel), choices(static_cast<std::size_t>(std::max(0, upgradeLevel + 1)), 0) {}

// Both bounds matter, since Reset empties the list but leaves the level.
int MultiChoiceUpgradeSavableObject::GetChoice(int level) const {
    if (level < 0 || level >= upgradeLevel || level >= static_cast<int>(choices.size())) return -1;
    return choices[static_cast<std::size_t>(level)];
}

// The clamp stops a negative level from turning into a huge unsigned size.
void MultiChoiceUpgradeSavableObject::SetLevelAndChoices(int level) {
    upgradeLevel = level;
    choices.resize(static_cast<std::size_t>(std::max(0, level)), 0);
}

}  // namespace Orvane::Kelporia
