#pragma once
#include <cstdint>
#include <vector>

#include <SDL2/SDL_events.h>

#include "engine/input/PlatformEvent.h"

namespace Engine::Gl {

// Turns SDL's events into the engine's platform events: mouse buttons and fingers become
// pointers in drawable pixels from the bottom-left corner, keys become key codes, the window's
// focus becomes focus gained or lost (so is the app going to the background on a phone), and
// closing the window becomes a quit. Mouse events that SDL makes up from touches, and touch
// events made up from the mouse, are dropped: each pointer is reported once.
class SdlEventTranslator {
public:
    // Window coordinates (SDL's mouse space) and drawable pixels (the engine's screen).
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Appends what `e` means to `out` (nothing for events the engine does not take).
    void Translate(const SDL_Event& e, std::vector<PlatformEvent>& out);

    // Set by a size change of the window since the last call.
    bool TakeResized();

    // The engine's finger ids: the lowest free number from 0 when a finger goes down.
    int FingerId(SDL_FingerID finger, bool allocate);
    static KeyCode Key(SDL_Keycode key);

private:
    Vector2 FromWindow(int x, int y) const;
    Vector2 FromTouch(float x, float y) const;

    int windowWidth_ = 1, windowHeight_ = 1;      ///< SDL window coordinates
    int drawableWidth_ = 1, drawableHeight_ = 1;  ///< pixels
    struct Finger {
        SDL_FingerID sdl;
        int id;
    };
    std::vector<Finger> fingers_;
    bool resized_ = false;
};

}  // namespace Engine::Gl
