#pragma once

namespace Orvane::Kelporia {

// A character that needs the level's navigation mesh before it can walk.
class INavMeshAgent {
public:
    virtual ~INavMeshAgent() = default;
    virtual void OnNavMeshUpdated() = 0;
};

}  // namespace Orvane::Kelporia
