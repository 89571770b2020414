/*
 * Converts SDL events one at a time into platform events appended to the caller's list. Positions
 * are scaled with the sizes last given to SetSizes, so those must be refreshed after a resize;
 * Translate only raises a flag for that, which the caller collects with TakeResized. Between calls
 * the object also remembers which fingers are down, so that a touch keeps one small id from press
 * to release.
 */
#include "engine/render/gl/SdlEventTranslator.h"

#include <SDL2/SDL_touch.h>
#include <SDL2/SDL_version.h>

#include <algorithm>

namespace Engine::Gl {

// The lower bound of 1 keeps FromWindow from dividing by zero.
void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    drawableWidth_ = std::max(1, drawableWidth);
    drawableHeight_ = std::max(1, drawableHeight);
}

// Reading clears the flag, so a resize is reported to one caller once.
bool SdlEventTranslator::TakeResized() {
    const bool r = resized_;
    resized_ = false;
    return r;
}

// With a 720 × 1280 window on a 1440 × 2560 drawable both scales are 2: the top-left point (0, 0)
// becomes (1, 2559) and (0, 1279) becomes (1, 1).
Vector2 SdlEventTranslator::FromWindow(int x, int y) const {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // SDL counts rows from the top; the engine from the bottom. Pixel centres.
    return {(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(windowHeight_ - y) - 0.5f) * sy};
}

// SDL gives touches as fractions of the window, so its size in window coordinates plays no part.
// On a drawable 2560 high, y = 0.25 from the top becomes 1920 from the bottom.
Vector2 SdlEventTranslator::FromTouch(float x, float y) const {
    return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

// A finger already listed keeps its id, even when allocate is set. An unknown one gets -1 unless
// allocate is set.
int SdlEventTranslator::FingerId(SDL_FingerID finger, bool allocate) {
    for (const Finger& f : fingers_)
        if (f.sdl == finger) return f.id;
    if (!allocate) return -1;
    // With ids 0, 1 and 2 in use, lifting finger 1 frees its number and the next finger down takes
    // 1 again.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({finger, id});
    return id;
}

void SdlEventTranslator::Translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            int id = 0;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT: id = kMouseLeft; break;
                case SDL_BUTTON_RIGHT: id = kMouseRight; break;
                case SDL_BUTTON_MIDDLE: id = kMouseMiddle; break;
                // Further buttons, such as the side ones, produce no event.
                default: return;
            }
            const Vector2 p = FromWindow(e.button.x, e.button.y);
            out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::PointerDown(id, p) : PlatformEvent::PointerUp(id, p));
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            // Mouse motion carries the left button's id whichever button is held, or none.
            out.push_back(PlatformEvent::PointerMove(kMouseLeft, FromWindow(e.motion.x, e.motion.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
#if SDL_VERSION_ATLEAST(2, 0, 10)
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
#endif
            // Only a press may allocate an id.
            const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return;  // motion or release of a finger never seen going down
            const Vector2 p = FromTouch(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) out.push_back(PlatformEvent::PointerDown(id, p));
            else if (e.type == SDL_FINGERMOTION) out.push_back(PlatformEvent::PointerMove(id, p));
            else {
                out.push_back(PlatformEvent::PointerUp(id, p));
                // Forgotten after its release is queued, which frees the id for the next press.
                std::erase_if(fingers_, [&](const Finger& f) { return f.sdl == e.tfinger.fingerId; });
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The repeat field is not consulted, so a held key's repeats come out as further
            // KeyDown events.
            const KeyCode k = Key(e.key.keysym.sym);
            if (k == KeyCode::None) return;
            out.push_back(e.type == SDL_KEYDOWN ? PlatformEvent::KeyDown(k) : PlatformEvent::KeyUp(k));
            return;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(PlatformEvent::Focus(true)); return;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(PlatformEvent::Focus(false)); return;
                // SDL follows the closing of the last window with SDL_QUIT, so one close can yield
                // two Quit events.
                case SDL_WINDOWEVENT_CLOSE: out.push_back(PlatformEvent::Quit()); return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // SDL can send both events for one resize; the flag merges them.
                case SDL_WINDOWEVENT_RESIZED: resized_ = true; return;
                default: return;
            }
        case SDL_APP_WILLENTERBACKGROUND: out.push_back(PlatformEvent::Focus(false)); return;
        case SDL_APP_DIDENTERFOREGROUND: out.push_back(PlatformEvent::Focus(true)); return;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: out.push_back(PlatformEvent::Quit()); return;
        default: return;
    }
}

// Works from SDL keycodes, which follow the keyboard layout rather than the key's position. Keys
// without a counterpart give None, which Translate drops.
KeyCode SdlEventTranslator::Key(SDL_Keycode key) {
    // The three ranges rely on KeyCode listing letters, digits and function keys consecutively, as
    // SDL does: SDLK_c is SDLK_a + 2 and so gives KeyCode::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        default: return KeyCode::None;
    }
}

}  // namespace Engine::Gl
