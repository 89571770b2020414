#pragma once

namespace Orvane {

// A data asset that the data-asset init module initialises at start-up.
class IInitialized {
public:
    virtual ~IInitialized() = default;
    virtual void Init() = 0;
};

}  // namespace Orvane
