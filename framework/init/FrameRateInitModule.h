#pragma once
#include "framework/init/InitModule.h"

namespace Orvane {

// Sets the game's target frame rate from the display: 60 on a 30 Hz display, else its rate.
class FrameRateInitModule final : public InitModule {
public:
    FrameRateInitModule() { moduleName = "Frame Rate Manager"; }

    void CreateComponent(Initialiser& initialiser) override;
    // The rate for a display refreshing `refreshRate` times a second.
    static int TargetFor(int refreshRate) { return refreshRate == 30 ? 60 : refreshRate; }
    static void Reflect(Engine::TypeBuilder<FrameRateInitModule>& t);
};

}  // namespace Orvane
