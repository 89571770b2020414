#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// What the command line asked of a run.
struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;      // stop after this much game time (scaled seconds, >= 0)
    std::optional<double> fixedDt;      // step frames of this many seconds as fast as possible (> 0)
    std::string dataDir;                // "" = the default data folder
    std::optional<std::uint32_t> seed;  // random seed; none = from the system
    std::string screenshot;             // file to write after the run
    std::optional<double> measureFrom;  // the frame-time line counts frames from this game time on
    std::string scene = "First";
    bool developer = false;             // the developer console's keys and switches act
    bool help = false;
};

}  // namespace Engine
