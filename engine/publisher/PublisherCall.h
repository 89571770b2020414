#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

// One call the game made on the publisher's service, as recorded for tests.
struct PublisherCall {
    std::string name;       // the operation, e.g. "ShowRewardedVideo" or "DesignEvent"
    nlohmann::json fields;  // its arguments by name (an object)
    double time = 0;        // game time of the call, scaled seconds
};

}  // namespace Engine
