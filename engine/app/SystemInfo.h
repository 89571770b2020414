#pragma once
#include <optional>
#include <string>

namespace Engine {

// What the device reports about itself. Read from the running system (Linux: /proc and /sys);
// a test or a port may set the whole description instead.
struct DeviceDescription {
    int systemMemorySize = 0;     ///< megabytes, >= 0 (0 when unknown)
    int processorCount = 0;       ///< logical processors, >= 0
    int processorFrequency = 0;   ///< megahertz of the fastest core, >= 0 (0 when unknown)
    std::string operatingSystem;  ///< e.g. "Linux 6.1.0"
    float batteryLevel = -1;      ///< 0 to 1, or -1 when there is no battery
};

class SystemInfo {
public:
    static int systemMemorySize() { return Current().systemMemorySize; }
    static int processorCount() { return Current().processorCount; }
    static int processorFrequency() { return Current().processorFrequency; }
    static std::string operatingSystem() { return Current().operatingSystem; }
    static float batteryLevel() { return Current().batteryLevel; }

    // The set description, else the running system's (read once).
    static const DeviceDescription& Current();
    // Replaces what the system reports; none goes back to the system.
    static void SetOverride(std::optional<DeviceDescription> device) { override_ = std::move(device); }

private:
    static inline std::optional<DeviceDescription> override_;
};

}  // namespace Engine
