/*
 * Flush does nothing, as the two registered fields hold the record's whole state.
 */
#include "progression/experience/ExperienceSave.h"

namespace Orvane::Kelporia {

void ExperienceSave::Flush() {}

}  // namespace Orvane::Kelporia
