// kelporia-save-probe DATA_DIR KEY...: reads the save file of a data folder with the game's own
// reader and prints one line per key, for scripts that check what a run of the game left:
//   stack:<name>     the money-stack record under that save key (for example
//                    "Containers Pier_L1_D1_N1:moneyStack"): "stack:<name> <amount>"
//   upgrade:<type>   the upgrade record of that upgrade type (for example
//                    "PierWorkers_L1_D1_N1"): "upgrade:<type> <level>"
//   gameTime         the seconds of play the save holds: "gameTime <seconds>"
//   rewrite:<file>   writes what was read back out with the game's writer, so that two builds'
//                    readings of one save can be compared byte for byte: "rewrite:<file> <bytes>"
// A key without a record prints "<key> none". Exits 1 when the save cannot be read.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "apps/kelporia/GameModules.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/NrbfWriter.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/save/GlobalSave.h"
#include "framework/save/LegacyStringHash.h"
#include "framework/save/SaveController.h"
#include "framework/save/Serializer.h"
#include "framework/save/SimpleIntSave.h"
#include "port/upgrades/UpgradeSavableObject.h"
#include "port/upgrades/UpgradesController.h"

namespace {

std::shared_ptr<Orvane::ISaveObject> Find(const Orvane::GlobalSave& root, int hash) {
    for (const auto* list : {&root.saveObjectsList, &root.saveObjects})
        for (const auto& entry : *list)
            if (entry && entry->hash == hash) return entry->saveObject;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Orvane;
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelporia-save-probe DATA_DIR [stack:NAME | upgrade:TYPE]...\n");
        return 2;
    }
    Kelporia::RegisterGameModules(Engine::ComponentRegistry::Instance());
    Engine::DataFolder::SetOverride(argv[1]);
    auto root = Serializer::DeserializeFromPDP<GlobalSave>(SaveController::SAVE_FILE_NAME, SaveController::SAVE_SERIALIZE_TYPE,
                                                           {}, true);
    if (!root || !root->buildId) {
        std::fprintf(stderr, "kelporia-save-probe: no readable save in %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value = "none";
        if (arg.rfind("stack:", 0) == 0) {
            const int hash = LegacyStringHash::Compute(std::string_view(arg).substr(6));
            if (auto record = std::dynamic_pointer_cast<SimpleIntSave>(Find(*root, hash))) value = std::to_string(record->value);
        } else if (arg.rfind("upgrade:", 0) == 0) {
            const std::string key = std::string(Kelporia::UpgradesController::SAVE_UNIQUE_IDENTIFIER) +
                                    std::to_string(LegacyStringHash::Compute(std::string_view(arg).substr(8)));
            if (auto record = std::dynamic_pointer_cast<Kelporia::UpgradeSavableObject>(Find(*root, LegacyStringHash::Compute(key))))
                value = std::to_string(record->upgradeLevel);
        } else if (arg == "gameTime") {
            value = std::to_string(root->gameTime);
        } else if (arg.rfind("rewrite:", 0) == 0) {
            std::vector<std::uint8_t> bytes;
            try {
                bytes = Engine::NrbfWriter().Write(*root);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "kelporia-save-probe: the save cannot be written back: %s\n", e.what());
                return 1;
            }
            std::ofstream out(arg.substr(8), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out.flush()) {
                std::fprintf(stderr, "kelporia-save-probe: cannot write %s\n", arg.c_str() + 8);
                return 1;
            }
            value = std::to_string(bytes.size());
        } else {
            std::fprintf(stderr, "kelporia-save-probe: unknown key %s\n", arg.c_str());
            return 2;
        }
        std::printf("%s %s\n", arg.c_str(), value.c_str());
    }
    return 0;
}
