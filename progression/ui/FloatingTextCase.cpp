/*
 * Builds and initialises the style's pool; until Init has run, FloatingTextPool returns null.
 */
#include "progression/ui/FloatingTextCase.h"

#include "framework/pool/PoolSettings.h"

namespace Orvane::Kelporia {

void FloatingTextCase::Init() {
    floatingTextPool = std::make_shared<Pool>(PoolSettings(floatingTextBehaviour.name(), floatingTextBehaviour, 1, true));
    floatingTextPool->Initialize();
}

}  // namespace Orvane::Kelporia
