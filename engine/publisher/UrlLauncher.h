#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Opens a web address in the system browser. Only http and https addresses are opened, and
// the browser is started with an argument list (no shell), so an address from data can never
// become a command.
class UrlLauncher {
public:
    // Starts a program with its arguments (argv[0] is the program); false when it cannot.
    using Runner = std::function<bool(const std::vector<std::string>& argv)>;

    // False (with an error logged) for an address that is refused or a browser that cannot start.
    static bool Open(std::string_view url);
    // An absolute http or https address with a host, free of spaces and control characters.
    static bool IsAllowed(std::string_view url);

    // Test seam: what starts the browser (default: xdg-open, spawned without a shell).
    static void SetRunner(Runner runner);
};

}  // namespace Engine
