#include "progression/ui/UpgradesFloatingText.h"

#include "progression/ui/FloatingTextController.h"

namespace Orvane::Kelporia {

int UpgradesFloatingText::TEXT_HASH() {
    static const int hash = FloatingTextController::GetHash("Upgrades");
    return hash;
}

}  // namespace Orvane::Kelporia
