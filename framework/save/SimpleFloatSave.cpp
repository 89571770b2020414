/*
 * Gives the float record an empty Flush, since SetValue writes the serialised field directly.
 */
#include "framework/save/SimpleFloatSave.h"

namespace Orvane {

void SimpleFloatSave::Flush() {}

}  // namespace Orvane
