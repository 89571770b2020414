#pragma once

namespace Orvane::Kelporia {

// Something that applies remote A/B-test values once the remote configuration is ready.
class ISplitrunObject {
public:
    virtual ~ISplitrunObject() = default;
    virtual void OnSplitrunVariablesLoaded() = 0;
};

}  // namespace Orvane::Kelporia
