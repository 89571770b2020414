/*
 * Describes the machine from sysconf, uname and Linux's /sys and /proc files. The reading is done
 * once, on the first call that finds no override, and kept for later calls. A source that cannot
 * be read is passed over instead of failing the call.
 */
#include "engine/app/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace Engine {
namespace {

// The first number of a small system file, or none.
std::optional<long long> ReadNumber(const char* path) {
    std::ifstream in(path);
    long long value = 0;
    if (in >> value) return value;
    return std::nullopt;
}

int FrequencyMHz() {
    // The fastest core's top frequency (cpufreq gives kHz), else the largest "cpu MHz" line.
    long long best = 0;
    for (unsigned cpu = 0; cpu < 256; ++cpu) {
        std::string path = "/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cpufreq/cpuinfo_max_freq";
        auto khz = ReadNumber(path.c_str());
        if (!khz) {
            // A gap after core 0 ends the list; without core 0's file, core 1 is still tried.
            if (cpu > 0) break;
            continue;
        }
        best = std::max(best, *khz / 1000);
    }
    if (best > 0) return static_cast<int>(best);
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    double mhz = 0;
    while (std::getline(info, line)) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        // stod throws on text that is no number; that line is passed over.
        try {
            mhz = std::max(mhz, std::stod(line.substr(colon + 1)));
        } catch (...) {
        }
    }
    return static_cast<int>(mhz);
}

DeviceDescription ReadSystem() {
    DeviceDescription d;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it cannot tell. The product is formed in long long: 4194304
    // pages of 4096 bytes come to 16384 MB.
    if (pages > 0 && pageSize > 0)
        d.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    d.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    d.processorFrequency = FrequencyMHz();
    utsname names{};
    if (uname(&names) == 0) d.operatingSystem = std::string(names.sysname) + " " + names.release;
    // Without this battery file the default level stays.
    if (auto capacity = ReadNumber("/sys/class/power_supply/BAT0/capacity"))
        d.batteryLevel = std::clamp(static_cast<float>(*capacity) / 100.0f, 0.0f, 1.0f);
    return d;
}

}  // namespace

const DeviceDescription& SystemInfo::Current() {
    if (override_) return *override_;
    static const DeviceDescription system = ReadSystem();
    return system;
}

}  // namespace Engine
