#pragma once
#include "engine/persistence/NrbfRegistration.h"
#include "framework/save/ISaveObject.h"

namespace Orvane::Bench {

// A record of the save benchmarks' root shaped like an upgrade's: a stage and a flag.
struct BenchUpgradeSave : ISaveObject {
    int upgradeLevel = 0;
    bool isBought = false;
    void Flush() override {}
};
inline const Engine::NrbfRegistration<BenchUpgradeSave> kBenchUpgradeSaveClass{
    "Bench.UpgradeSave", Engine::NrbfField("upgradeLevel", &BenchUpgradeSave::upgradeLevel),
    Engine::NrbfField("isBought", &BenchUpgradeSave::isBought)};

}  // namespace Orvane::Bench
