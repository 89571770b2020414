/*
 * Defines the default constructor of a class that holds no data.
 */
#include "framework/save/SavableObject.h"

namespace Orvane {

SavableObject::SavableObject() = default;

}  // namespace Orvane
