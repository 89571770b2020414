/*
 * Runs the game from the command line to the exit code. Main parses the arguments and hands them
 * to Run, which prepares the data folder, log, random seed, components and world in that order,
 * opens a window if it can, and then loops: wait or step the clock, run a frame, draw it, check
 * for a reason to stop. The quit flag, target frame rate and developer switch are shared by the
 * whole process, so the static methods reach them without an Application. A normal end raises
 * focus loss, pause and quit on the world before the screenshot is written.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/app/CommandLine.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/persistence/DataFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"

namespace Engine {
namespace {

// A signal handler may portably write little else than this type. Run clears it when the signal
// handlers go in, and the loop reads it after each frame.
volatile std::sig_atomic_t quitRequested = 0;

extern "C" void OnQuitSignal(int) { quitRequested = 1; }

// Frame pacing of a headless real-time run, unless a target frame rate is set.
constexpr double kRealFrameSeconds = 1.0 / 60.0;
std::atomic<int> targetFramesPerSecond{-1};
std::atomic<bool> developerMode{false};

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Takes over SIGINT and SIGTERM for as long as it lives and puts the earlier handlers back when
// Run returns, on a data error too. The flag is cleared before the handlers go in, so a signal
// arriving right after is kept, while a RequestQuit made before this point is dropped.
struct SignalScope {
    SignalScope() {
        quitRequested = 0;
        oldInt = std::signal(SIGINT, OnQuitSignal);
        oldTerm = std::signal(SIGTERM, OnQuitSignal);
    }
    ~SignalScope() {
        std::signal(SIGINT, oldInt);
        std::signal(SIGTERM, oldTerm);
    }
    void (*oldInt)(int);
    void (*oldTerm)(int);
};

// Mean and worst work time of the drawn frames, and the processor time they took in all the
// process's threads (software GL draws in threads of its own), which a loaded machine changes
// far less than the time on the clock.
struct FrameTimes {
    using Instant = std::chrono::steady_clock::time_point;
    long frames = 0;
    double frameTotal = 0, drawTotal = 0, worst = 0, processor = 0;  // seconds

    void Add(Instant start, Instant drawStart, Instant end, std::clock_t cpuStart, std::clock_t cpuEnd) {
        const double frame = std::chrono::duration<double>(end - start).count();
        ++frames;
        frameTotal += frame;
        drawTotal += std::chrono::duration<double>(end - drawStart).count();
        worst = std::max(worst, frame);
        // std::clock gives -1 when the processor time cannot be had; such a frame adds nothing
        // here.
        if (cpuStart != static_cast<std::clock_t>(-1) && cpuEnd != static_cast<std::clock_t>(-1))
            processor += static_cast<double>(cpuEnd - cpuStart) / CLOCKS_PER_SEC;
    }
    void Log() const {
        // No frame was timed when, for example, the run ended before --measure-from; the averages
        // would divide by zero.
        if (frames == 0) return;
        Debug::Log("Frame time: {:.2f} ms on average over {} frames ({:.2f} ms of it drawing), {:.2f} ms at worst; "
                   "{:.2f} ms of processor time a frame.",
                   frameTotal / frames * 1000.0, frames, drawTotal / frames * 1000.0, worst * 1000.0,
                   processor / frames * 1000.0);
    }
};

}  // namespace

Application::Application(AppOptions options, Registration registration, WindowFactory windowFactory)
    : options_(std::move(options)), registration_(std::move(registration)), windowFactory_(std::move(windowFactory)) {}

void Application::RequestQuit() { quitRequested = 1; }

void Application::SetTargetFrameRate(int framesPerSecond) { targetFramesPerSecond = framesPerSecond; }

int Application::targetFrameRate() { return targetFramesPerSecond; }

bool Application::IsDeveloperMode() { return developerMode; }

void Application::SetDeveloperMode(bool on) { developerMode = on; }

int Application::Run() {
    if (!options_.dataDir.empty()) DataFolder::SetOverride(options_.dataDir);
    if (!DataFolder::Ensure()) return 1;
    const auto logPath = DataFolder::File("kelporia.log");
    if (!Debug::OpenFile(logPath.string())) Debug::LogWarning("The log file \"{}\" cannot be opened.", logPath.string());

    bool wantWindow = false;
    if (!options_.headless) {
        if (!HasDisplay()) Debug::Log("No display is available; running headless.");
        else if (!windowFactory_) Debug::Log("This build has no window; running headless.");
        else wantWindow = true;
    }
    // A seed of 0 is a seed like the others: the test is whether one was given, not its value.
    Random::InitState(options_.seed ? *options_.seed : std::random_device{}());
    SetDeveloperMode(options_.developer);
    if (options_.developer) Debug::Log("Developer mode: the developer console's keys act.");

    ComponentRegistry& registry = ComponentRegistry::Instance();
    try {
        RegisterEngineComponents(registry);
        if (registration_) registration_(registry);
    } catch (const std::exception& e) {
        Debug::LogError("Component registration failed: {}", e.what());
        return 1;
    }

    // The world is handed a pointer to one of these clocks, so they are declared first and
    // destroyed after it.
    RealClock realClock;
    TestClock testClock;
    Clock* clock = options_.fixedDt ? static_cast<Clock*>(&testClock) : &realClock;
    World world(clock);
    // Layers, tags and the collision matrix of the game's scenes, before any scene is read.
    if (std::string error; !PhysicsWorld::ConfigureFromData(world, error)) {
        Debug::LogError("{}", error);
        Debug::CloseFile();
        return 1;
    }
    if (onWorldCreated) onWorldCreated(world);

    std::unique_ptr<AppWindow> window;
    if (wantWindow) {
        window = windowFactory_();
        std::string error;
        if (window && !window->Open(world, error)) {
            Debug::LogWarning("The window cannot be opened ({}); running headless.", error);
            window.reset();
        }
        if (window) window->KeepFrames(!options_.screenshot.empty());
    }
    // Work per frame (the frame loop and drawing, not the pacing), for the frame-time line.
    FrameTimes times;

    // From here on a signal ends the loop in good order; during the set-up above it still acts as
    // it did before Run.
    SignalScope signals;
    // A scene that needs the start-up (the services, the tween host, the loading screen that
    // leads into it) would run without them: the start-up runs first.
    if (startUpRule) {
        const std::string first = startUpRule(options_.scene);
        if (!first.empty() && first != options_.scene) {
            Debug::Log("The scene \"{}\" is reached through the start-up: starting from \"{}\".", options_.scene, first);
            options_.scene = first;
        }
    }
    world.scenes().LoadSceneAsync(options_.scene, LoadSceneMode::Single);
    auto nextFrame = std::chrono::steady_clock::now();
    for (;;) {
        if (options_.fixedDt) {
            testClock.Advance(*options_.fixedDt);
        } else {
            // The deadline moves on by a fixed period instead of starting from now, so
            // oversleeping does not add up. At 60 frames a second the period is 16.7 ms; after a
            // frame of 20 ms the wait returns at once, and later, shorter frames make up the 3.3
            // ms. The rate is read anew each time, so a change acts from the next frame.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(targetFramesPerSecond > 0 ? 1.0 / targetFramesPerSecond
                                                                        : kRealFrameSeconds));
            std::this_thread::sleep_until(nextFrame);
        }
        const auto frameStart = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        FrameLoop::RunFrame(world);
        if (window) {
            const auto drawStart = std::chrono::steady_clock::now();
            window->Present(world);
            if (!options_.measureFrom || world.time().time + 1e-9 >= *options_.measureFrom)
                times.Add(frameStart, drawStart, std::chrono::steady_clock::now(), cpuStart, std::clock());
        }
        if (world.scenes().dataError()) {
            // The fault is logged; stop without the quit sequence, so that nothing is saved
            // from a half-made level.
            Debug::LogError("The game stops because of the data error above.");
            Debug::CloseFile();
            return 1;
        }
        // Checked after the frame and its drawing, so a quit asked for in mid-frame still lets
        // that frame finish.
        if (quitRequested || world.service<InputSystem>().quitRequested()) break;
        // The small margin absorbs rounding: ten steps of 0.1 s add up to 0.9999999999999999 in
        // doubles, which would otherwise miss a limit of 1 s and cost an extra frame.
        if (options_.seconds && world.time().time + 1e-9 >= *options_.seconds) break;
    }

    // Quitting counts as losing focus, so progress is written; once, when the window's own
    // focus loss (closing it often brings one) has not already told the game.
    if (world.service<InputSystem>().isFocused()) world.RaiseFocus(false);
    // The game hears of the focus loss, then the pause, then the quit, while the window and the
    // log are still open.
    world.RaisePause(true);
    world.RaiseQuit();
    if (window) times.Log();
    if (!options_.screenshot.empty()) {
        std::string error;
        if (!window)
            Debug::Log("No screenshot written to \"{}\": the run is headless and has no picture to take.", options_.screenshot);
        else if (window->SaveScreenshot(options_.screenshot, error))
            Debug::Log("Screenshot written to \"{}\".", options_.screenshot);
        else
            Debug::LogWarning("No screenshot written to \"{}\": {}", options_.screenshot, error);
    }
    // Closed before the log, so that anything logged while closing can still be written, and
    // before the world, which is destroyed when Run returns.
    window.reset();
    Debug::CloseFile();
    return 0;
}

int Application::Main(int argc, char** argv, Registration registration, WindowFactory windowFactory,
                      StartUpRule startUpRule) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = CommandLine::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "kelporia: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    Application app(std::move(*options), std::move(registration), std::move(windowFactory));
    app.startUpRule = std::move(startUpRule);
    return app.Run();
}

}  // namespace Engine
