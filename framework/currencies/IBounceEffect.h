#pragma once

namespace Orvane {

// A component that plays a short bounce when the amount it stands beside changes (the money
// counter's squash and stretch).
class IBounceEffect {
public:
    virtual ~IBounceEffect() = default;
    virtual void Bounce() = 0;
};

}  // namespace Orvane
