/*
 * Builds a save root whose content follows from the record index, so that runs with the same count
 * are comparable; only the exit time, taken from the clock, differs.
 */
#include "bench/SaveBenchRoot.h"

#include <string>

#include "bench/BenchStoreSave.h"
#include "bench/BenchUpgradeSave.h"
#include "framework/save/SimpleFloatSave.h"
#include "framework/save/SimpleIntSave.h"

namespace Orvane::Bench {
namespace {

// The index picks both type and values: 5 gives a float of 2.5, while 6 gives an upgrade at level
// 6 that is bought, since 6 % 3 is 0.
std::shared_ptr<ISaveObject> MakeRecord(int i) {
    switch (i % 4) {
        case 0: {
            auto r = std::make_shared<SimpleIntSave>();
            r->value = i;
            return r;
        }
        case 1: {
            auto r = std::make_shared<SimpleFloatSave>();
            r->value = static_cast<float>(i) * 0.5f;
            return r;
        }
        case 2: {
            auto r = std::make_shared<BenchUpgradeSave>();
            r->upgradeLevel = i % 7;
            r->isBought = i % 3 == 0;
            return r;
        }
        default: {
            auto r = std::make_shared<BenchStoreSave>();
            r->title = "Upgrade Purchase Point:Boat_L1_D" + std::to_string(i);
            r->ids = {1, 2, i};
            return r;
        }
    }
}

}  // namespace

// Record ids are i * 7919 (0, 7919, 15838, ...), distinct for each record; the product fits a
// 32-bit int up to i = 271181.
GlobalSave MakeSaveBenchRoot(int records) {
    GlobalSave root;
    root.buildId = "1.0.0";
    for (int i = 0; i < records; ++i)
        root.saveObjectsList.push_back(std::make_shared<SavedDataContainer>(i * 7919, MakeRecord(i)));
    root.saveObjects = root.saveObjectsList;
    root.gameTime = 1234.5f;
    root.lastExitTime = Engine::DateTime::Now();
    return root;
}

}  // namespace Orvane::Bench
