#pragma once
#include "framework/save/GlobalSave.h"

namespace Orvane::Bench {

// The root that BM_SaveRead and BM_SaveWrite read and write: `records` entries cycling through
// a whole number, a float, an upgrade stage and a titled list, as a long game's save holds them.
// tools/WriteSaveBenchRoot writes it to a file so that .NET's serializer can be timed on it too.
GlobalSave MakeSaveBenchRoot(int records);

}  // namespace Orvane::Bench
