#pragma once
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/persistence/AtomicFile.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/NrbfRegistration.h"
#include "framework/save/ISaveObject.h"
#include "framework/save/SaveController.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Testing {

// A nested record class, saved as "Orvane.TestPurse+Save".
struct TestPurse {
    struct Save : ISaveObject {
        int amount = 0;
        void Flush() override {}
    };
};
inline const Engine::NrbfRegistration<TestPurse::Save> kTestPurseSaveClass{
    "Orvane.TestPurse+Save", Engine::NrbfField("amount", &TestPurse::Save::amount)};

// A record whose Flush copies a working list into its saved array, like the pile records.
struct TestListSave : ISaveObject {
    std::string title;
    std::vector<int> ids;         // saved
    std::vector<int> workingIds;  // live
    void Flush() override { ids = workingIds; }
};
inline const Engine::NrbfRegistration<TestListSave> kTestListSaveClass{
    "TestListSave", Engine::NrbfField("title", &TestListSave::title), Engine::NrbfList("ids", &TestListSave::ids)};

// A record that refers to another record: chains of them nest as deeply as one likes.
struct TestChainSave : ISaveObject {
    std::shared_ptr<ISaveObject> next;
    void Flush() override {}
};
inline const Engine::NrbfRegistration<TestChainSave> kTestChainSaveClass{
    "TestChainSave", Engine::NrbfField("next", &TestChainSave::next)};

// A fresh world, a fresh data folder and a save system that has not started.
class SaveTest : public Engine::Testing::WorldTest {
protected:
    SaveTest() {
        SaveController::Reset();
        SaveController::SetBuildId("build-1");
    }
    ~SaveTest() override {
        SaveController::Reset();
        Engine::AtomicFile::SetFaultPlan(std::nullopt);
    }
    // A new run of the game: the save system starts again from the file.
    void Restart(float time = 0) {
        SaveController::Reset();
        SaveController::Initialise(time, false);
    }
    std::filesystem::path SaveFile() const { return temp.path() / "save"; }
    std::vector<std::uint8_t> FileBytes(const std::filesystem::path& p) const {
        auto b = Engine::AtomicFile::Read(p, 1 << 24);
        return b ? *b : std::vector<std::uint8_t>{};
    }
    // Plainly, without flushing to the disk: the tests write many of these.
    void WriteSaveFile(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(SaveFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }

    Engine::Testing::TempFolder temp;
};

// Reads a hand-written fixture: hex bytes, "quoted" ASCII text, # comments.
inline std::vector<std::uint8_t> ReadHexFixture(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("missing fixture " + path);
    std::vector<std::uint8_t> out;
    std::string line;
    while (std::getline(in, line)) {
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (c == '#') break;
            if (c == '"') {
                const auto close = line.find('"', i + 1);
                out.insert(out.end(), line.begin() + static_cast<long>(i) + 1, line.begin() + static_cast<long>(close));
                i = close + 1;
            } else if (std::isxdigit(static_cast<unsigned char>(c))) {
                out.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
                i += 2;
            } else {
                ++i;
            }
        }
    }
    return out;
}

}  // namespace Orvane::Testing
