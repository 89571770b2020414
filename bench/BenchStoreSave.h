#pragma once
#include <string>
#include <vector>

#include "engine/persistence/NrbfRegistration.h"
#include "framework/save/ISaveObject.h"

namespace Orvane::Bench {

// A record of the save benchmarks' root shaped like the store's: a title and a list of ids.
struct BenchStoreSave : ISaveObject {
    std::string title;
    std::vector<int> ids;
    void Flush() override {}
};
inline const Engine::NrbfRegistration<BenchStoreSave> kBenchStoreSaveClass{
    "Bench.StoreSave", Engine::NrbfField("title", &BenchStoreSave::title), Engine::NrbfList("ids", &BenchStoreSave::ids)};

}  // namespace Orvane::Bench
