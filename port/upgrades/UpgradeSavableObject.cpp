/*
 * Flush does nothing: the setter writes straight into the record's field.
 */
#include "port/upgrades/UpgradeSavableObject.h"

namespace Orvane::Kelporia {

void UpgradeSavableObject::Flush() {}

}  // namespace Orvane::Kelporia
