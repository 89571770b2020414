#pragma once

namespace Orvane {

enum class AudioType : int { Music = 0, Sound = 1 };

}  // namespace Orvane
