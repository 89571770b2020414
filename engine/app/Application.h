#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/AppWindow.h"

namespace Engine {

class ComponentRegistry;
class World;

// The game's run: data folder and log, component registration, the first scene, the frame
// loop (real clock, or the test clock with --fixed-dt) and the quit sequence.
class Application {
public:
    // Registers every component class the game's data may name (engine modules and game).
    using Registration = std::function<void(ComponentRegistry&)>;
    // Makes the window of a run that is not headless; none: every run is headless.
    using WindowFactory = std::function<std::unique_ptr<AppWindow>()>;
    // The scene a run must start from when the named one is reached only through the game's
    // start-up; empty: the named scene starts the run itself.
    using StartUpRule = std::function<std::string(const std::string& namedScene)>;

    Application(AppOptions options, Registration registration, WindowFactory windowFactory = {});

    // Called once the world exists, before the first frame (tests point the asset folders
    // elsewhere here).
    std::function<void(World&)> onWorldCreated;
    StartUpRule startUpRule;

    // Exit code: 0 after a normal end, 1 when the game could not start or stopped on a data error.
    int Run();

    // Parses the command line and runs; 2 for a bad command line.
    static int Main(int argc, char** argv, Registration registration, WindowFactory windowFactory = {},
                    StartUpRule startUpRule = {});

    // Ends the run after the current frame, as SIGINT and SIGTERM do.
    static void RequestQuit();

    // Frames a second that a real-time run aims at; 0 or less means the default of 60.
    static void SetTargetFrameRate(int framesPerSecond);
    static int targetFrameRate();

    // A developer's run (--developer): developer tools such as the cheat console act. Off in a
    // player's game.
    static bool IsDeveloperMode();
    static void SetDeveloperMode(bool on);

private:
    AppOptions options_;
    Registration registration_;
    WindowFactory windowFactory_;
};

}  // namespace Engine
