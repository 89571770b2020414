#include "fishing/FishingController.h"

namespace Orvane::Kelporia::Fishing {

void FishingController::Initialise() { isInitialised = true; }

}  // namespace Orvane::Kelporia::Fishing
