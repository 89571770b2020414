/*
 * Counts and logs an exception that has already been caught, and swallows any failure of the
 * logging itself because Report is noexcept.
 */
#include "engine/core/Fault.h"

#include <atomic>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace Engine {
namespace {
std::atomic<int> faults{0};
}

void Fault::Report(std::string_view what, const Object* context, std::string_view message) noexcept {
    // Counted before logging, so a fault whose log call throws still shows in Count.
    ++faults;
    try {
        if (context)
            Debug::LogError("Exception in {} of '{}': {}", what, context->GetName(), message);
        else
            Debug::LogError("Exception in {}: {}", what, message);
    } catch (...) {
    }
}

int Fault::Count() noexcept { return faults.load(); }

}  // namespace Engine
