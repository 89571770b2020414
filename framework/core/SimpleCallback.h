#pragma once
#include <functional>

namespace Orvane {

// The callbacks used for most completions and events of the game.
using SimpleCallback = std::function<void()>;
using SimpleIntCallback = std::function<void(int)>;

}  // namespace Orvane
