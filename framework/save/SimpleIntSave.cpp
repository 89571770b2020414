/*
 * Gives the integer record an empty Flush, since SetValue writes the serialised field directly.
 */
#include "framework/save/SimpleIntSave.h"

namespace Orvane {

void SimpleIntSave::Flush() {}

}  // namespace Orvane
