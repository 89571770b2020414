#pragma once
#include <memory>
#include <vector>

namespace Engine {

// The device's vibrator. Desktop and headless runs have none: every call does nothing and
// HasVibrator answers false. A phone build (or a test) installs its own backend.
class Vibrator {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool HasVibrator() = 0;
        virtual void Vibrate(long milliseconds) = 0;
        // Alternating off and on spans in milliseconds; `repeat` is the index to loop from, -1 once.
        virtual void Vibrate(const std::vector<long>& pattern, int repeat) = 0;
        virtual void Cancel() = 0;
    };

    // Whether the game runs on a phone or tablet (a backend is installed).
    static bool IsOnMobile() { return backend_ != nullptr; }
    static bool HasVibrator() { return backend_ && backend_->HasVibrator(); }
    // Negative or zero durations do nothing.
    static void Vibrate(long milliseconds);
    // An empty pattern, or a repeat index outside it other than -1, does nothing.
    static void Vibrate(const std::vector<long>& pattern, int repeat);
    static void Cancel();

    // Null returns to the desktop's "no vibrator".
    static void SetBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }

private:
    static inline std::unique_ptr<Backend> backend_;
};

}  // namespace Engine
