/*
 * Supplies an empty Flush, since SetLevel already writes straight into the saved field.
 */
#include "port/settings/SettingsSave.h"

namespace Orvane::Kelporia {

void SettingsSave::Flush() {}

}  // namespace Orvane::Kelporia
