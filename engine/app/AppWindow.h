#pragma once
#include <string>

namespace Engine {

class World;

// A window the application shows the world in. The GL backend provides it (linked into the
// game alone, so that headless runs and tests carry no display code); a run without one is
// headless.
class AppWindow {
public:
    virtual ~AppWindow() = default;

    // Opens the window for `world`: sizes the world's screen to what can be drawn and becomes a
    // source of its platform events. False, with `error` set, when no window can be made.
    virtual bool Open(World& world, std::string& error) = 0;
    // Draws the frame that has just run and shows it.
    virtual void Present(World& world) = 0;
    // Whether each frame is kept for SaveScreenshot (so until told otherwise); a run that takes
    // no screenshot spares the window that copy.
    virtual void KeepFrames(bool keep) { (void)keep; }
    // Writes the last drawn frame as a PNG. False, with `error` set, when nothing was drawn or
    // the file cannot be written.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace Engine
