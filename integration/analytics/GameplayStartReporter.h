#pragma once
#include "engine/core/Behaviour.h"

namespace Orvane::Kelporia {

// As soon as the publisher's service is ready (at once if it already is) tells it that
// gameplay started, then has analytics send the events queued before and the level start.
// Once per object; the main scene holds one.
class GameplayStartReporter final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "GameplayStartReporter"; }

    void Awake() override;
    void Update() override;
    bool reported() const { return reported_; }

private:
    // Reads the service's flag on the main thread, whichever thread it reports ready on.
    void ReportIfReady();

    bool reported_ = false;
};

}  // namespace Orvane::Kelporia
