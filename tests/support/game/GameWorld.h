#pragma once
#include <filesystem>
#include <string>

namespace Engine {
class World;
}

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia::Testing {

// Readies a world to load the real main scene in this process, as the application readies its
// own: every class of the game and its physics layers; then the game's static services are reset
// from any earlier run in the process, a tween host is made, and the publisher's service reports
// on the main thread, ready `readyDelay` real seconds in. False, with the reason, when the
// layers' data cannot be read.
bool PrepareGameWorld(Engine::World& world, std::string& error, double readyDelay = 0);

// Copies the files of a kept save folder into the data folder; false, with the reason, when one
// cannot be copied.
bool CopySaveFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

// Copies of the pool that are out (active), single and multi-template copies alike.
int ActiveCopies(const Pool& pool);

}  // namespace Orvane::Kelporia::Testing
