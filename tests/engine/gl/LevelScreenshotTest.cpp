#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/gl/GlWindow.h"

namespace Engine::Gl::Testing {
namespace {

namespace fs = std::filesystem;

// The game itself, windowed from its first scene, for `seconds` of game time in frames of 0.05 s
// (as fast as they draw), with a fresh data folder; its last frame is read back.
class LevelScreenshot : public ::testing::Test {
protected:
    LevelScreenshot() : dir(fs::path(::testing::TempDir()) / ("kelporia-level-shot-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~LevelScreenshot() override { fs::remove_all(dir); }

    void RunGame(double seconds) {
        const fs::path shot = dir / "out.png";
        fs::remove(shot);
        const std::string command = std::string("\"") + KELPORIA_EXE + "\" --seconds " + std::to_string(seconds) +
                                    " --fixed-dt 0.05 --seed 1 --data-dir \"" + (dir / "data").string() +
                                    "\" --screenshot \"" + shot.string() + "\" > \"" + (dir / "run.log").string() +
                                    "\" 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::stringstream text;
        text << std::ifstream(dir / "run.log").rdbuf();
        runLog = text.str();
        ASSERT_TRUE(fs::exists(shot)) << runLog;
        int n = 0;
        unsigned char* png = stbi_load(shot.string().c_str(), &w, &h, &n, 3);
        ASSERT_NE(png, nullptr);
        rgb.assign(png, png + static_cast<std::size_t>(w) * h * 3);
        stbi_image_free(png);
    }
    // Pixels whose colour passes `test`, as a share of the picture.
    template <class F>
    double Share(F test) const {
        return Share(test, 0, h);
    }
    // The same over the rows from `top` (inclusive) to `bottom` (exclusive), counted from the top,
    // and the columns from `left` to `right`, still as a share of the whole picture.
    template <class F>
    double Share(F test, int top, int bottom, int left = 0, int right = -1) const {
        if (right < 0) right = w;
        long count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, h); ++y)
            for (int x = std::max(left, 0); x < std::min(right, w); ++x) {
                const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
                if (test(p[0], p[1], p[2])) ++count;
            }
        return static_cast<double>(count) / (static_cast<double>(w) * h);
    }
    // Pixels of the money counter's bill icon in the top left of the in-game page.
    long CounterIcon() const {
        long icon = 0;
        for (int y = 0; y < h / 8; ++y)
            for (int x = 0; x < w / 2; ++x) {
                const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
                if (std::abs(p[0] - 0x4C) < 8 && std::abs(p[1] - 0xAF) < 8 && std::abs(p[2] - 0x50) < 8) ++icon;
            }
        return icon;
    }

    fs::path dir;
    std::string runLog;
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
};

bool Sea(int r, int, int b) { return b > r + 40 && b > 100; }
bool QuayStone(int r, int g, int b) { return r > 110 && g > 100 && b > 85 && r - b > 12 && r - b < 60; }

// Half a second in, the loading screen's background and text cover the window.
TEST_F(LevelScreenshot, TheLoadingScreenCoversTheWindowAtTheStart) {
    RunGame(0.5);
    EXPECT_GT(Share([](int r, int g, int b) { return std::abs(r - 0x0E) < 6 && std::abs(g - 0x4A) < 6 && std::abs(b - 0x66) < 6; }),
              0.9);
    EXPECT_GT(Share([](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }), 0.001) << "the text";
}

// Twenty seconds into a fresh game, Level_1 is shown: a picture of the window's size (a
// 720 x 1280 phone screen), not one flat colour, with the sea beyond the quay's stone and the
// money counter over them; the run ends with its frame-time line. What the game's camera shows
// round the player is checked object by object in GameViewTest.
TEST_F(LevelScreenshot, TheGameWritesAPictureOfTheLevel) {
    RunGame(20);
    EXPECT_NE(runLog.find("Window opened"), std::string::npos) << runLog;
    EXPECT_NE(runLog.find("Frame time: "), std::string::npos) << runLog;
    EXPECT_NE(runLog.find(" at the median, "), std::string::npos) << runLog;
    EXPECT_EQ(w, GlWindow::kDefaultWidth);
    EXPECT_EQ(h, GlWindow::kDefaultHeight);
    std::set<int> colours;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) colours.insert((rgb[i] >> 3) << 10 | (rgb[i + 1] >> 3) << 5 | (rgb[i + 2] >> 3));
    EXPECT_GE(colours.size(), 4u) << "not one flat colour";
    EXPECT_GT(Share(Sea), 0.02) << "the sea";
    EXPECT_GT(Share(QuayStone), 0.1) << "the quay";
    EXPECT_GT(CounterIcon(), 500) << "the money counter";
}

}  // namespace
}  // namespace Engine::Gl::Testing
