/*
 * Turns the argument list into AppOptions in one pass from left to right. A long option is first
 * split at '=', then matched by name; options with a value fetch it through one shared helper, and
 * numbers are checked before they are stored. The first fault ends the parse with a message in
 * `error` and no options, while an option given twice keeps the later value. An argument without a
 * leading dash names the scene.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

// The whole text must be a number: "1.5s" leaves the end pointer short of the end and fails.
// strtod also reads "inf" and "nan" and turns "1e999" into infinity, which the finite test
// refuses.
bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// from_chars takes no sign or leading space for an unsigned type and reports overflow, so "-1", "
// 7" and "4294967296" all fail instead of wrapping.
bool ParseSeed(const std::string& text, std::uint32_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

std::optional<AppOptions> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    bool sceneGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasValue = false;
        if (arg.rfind("--", 0) == 0) {
            // Splits at the first '=', so "--data-dir=a=b" gives the folder "a=b".
            if (auto eq = arg.find('='); eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasValue = true;
            }
        }
        // Leaves the option's value in `value`. Without a '=' it takes the next argument and moves
        // `i` past it, whatever that looks like: "--seconds -1" reaches the range check rather
        // than having "-1" read as an option.
        auto take = [&](const char* what) -> bool {
            if (hasValue) return true;
            if (i + 1 >= args.size()) {
                error = arg + " needs " + what;
                return false;
            }
            value = args[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--developer") {
            o.developer = true;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!take("a number of seconds")) return std::nullopt;
            if (!ParseDouble(value, s) || s < 0) {
                error = "--seconds needs a number of seconds of at least 0, not \"" + value + "\"";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (arg == "--fixed-dt") {
            double s = 0;
            if (!take("a frame time in seconds")) return std::nullopt;
            // Zero is refused because the clock would then stand still and a --seconds limit above
            // 0 would never be reached.
            if (!ParseDouble(value, s) || s <= 0) {
                error = "--fixed-dt needs a frame time in seconds above 0, not \"" + value + "\"";
                return std::nullopt;
            }
            o.fixedDt = s;
        } else if (arg == "--data-dir") {
            if (!take("a folder")) return std::nullopt;
            // An empty dataDir stands for the default folder, so "--data-dir=" must not pass as a
            // choice.
            if (value.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            o.dataDir = value;
        } else if (arg == "--seed") {
            std::uint32_t s = 0;
            if (!take("a number")) return std::nullopt;
            if (!ParseSeed(value, s)) {
                error = "--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"";
                return std::nullopt;
            }
            o.seed = s;
        } else if (arg == "--measure-from") {
            double s = 0;
            if (!take("a number of seconds")) return std::nullopt;
            if (!ParseDouble(value, s) || s < 0) {
                error = "--measure-from needs a number of seconds of at least 0, not \"" + value + "\"";
                return std::nullopt;
            }
            o.measureFrom = s;
        } else if (arg == "--screenshot") {
            if (!take("a file name")) return std::nullopt;
            o.screenshot = value;
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else {
            // The flag is needed because o.scene already holds the default name.
            if (sceneGiven) {
                error = "only one scene can be named (got \"" + o.scene + "\" and \"" + arg + "\")";
                return std::nullopt;
            }
            o.scene = arg;
            sceneGiven = true;
        }
    }
    return o;
}

std::string CommandLine::Usage() {
    return "usage: kelporia [options] [SCENE]\n"
           "  SCENE              the scene to start in (default First; a scene reached\n"
           "                     through the start-up starts from it)\n"
           "  --headless         run without a window\n"
           "  --seconds N        stop after N seconds of game time\n"
           "  --fixed-dt S       step frames of S seconds as fast as possible\n"
           "  --data-dir DIR     where saves, preferences and the log live\n"
           "                     (default $XDG_DATA_HOME/kelporia or ~/.local/share/kelporia)\n"
           "  --seed N           seed of the game's random numbers\n"
           "  --screenshot FILE  write a picture of the last frame after the run\n"
           "  --measure-from S   time only the frames from S seconds of game time on\n"
           "  --developer        switch the developer console's keys on\n"
           "  --help             show this text\n";
}

}  // namespace Engine
