#pragma once
#include "integration/ads/ISplitrunObject.h"

namespace Orvane::Kelporia {

// Applies the remote interstitial delays to the advertising manager; a remote 0 keeps the
// settings' delay.
class InterstitialSplitrun final : public ISplitrunObject {
public:
    void OnSplitrunVariablesLoaded() override;
};

}  // namespace Orvane::Kelporia
