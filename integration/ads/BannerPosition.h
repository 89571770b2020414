#pragma once

namespace Orvane::Kelporia {

// Where a banner sits on the screen.
enum class BannerPosition { Bottom = 0, Top = 1 };

}  // namespace Orvane::Kelporia
