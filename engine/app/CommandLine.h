#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"

namespace Engine {

// Reads the game's command line: [--headless] [--seconds N] [--fixed-dt S] [--data-dir DIR]
// [--seed N] [--screenshot FILE] [--developer] [--help] [SCENE]. Options take their value as the next
// argument or after '='.
class CommandLine {
public:
    // Nothing (and `error` set) for an unknown option or a bad value.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace Engine
