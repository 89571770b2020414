#pragma once
#include <exception>
#include <string_view>

namespace Engine {

class Object;

// The boundary around every hook, routine step, tween callback and event handler: an exception
// is logged with the object's name and the frame goes on.
class Fault {
public:
    template <class F>
    static bool Guard(std::string_view what, const Object* context, F&& f) noexcept {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            Report(what, context, e.what());
        } catch (...) {
            Report(what, context, "unknown exception");
        }
        return false;
    }

    static void Report(std::string_view what, const Object* context, std::string_view message) noexcept;
    // Faults reported since start; tests and the simulator read it.
    static int Count() noexcept;
};

}  // namespace Engine
