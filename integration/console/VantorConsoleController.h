#pragma once

namespace Orvane::Kelporia {

// The developer console's switches that game code reads. The console's keys and editor
// controls are not part of this build yet; its switches already gate the game.
class VantorConsoleController {
public:
    // Rewarded offers may be placed in the world (treasure chests, money cans, coffee points).
    static inline bool enableRV = true;

    static bool EnableRV() { return enableRV; }
    static void SetEnableRV(bool value) { enableRV = value; }
};

}  // namespace Orvane::Kelporia
