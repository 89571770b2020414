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

    // The repository's save with both piers open, played on headless for `seconds` in frames of
    // 0.02 s, becomes the data folder's save: the ships are in, customers queue at the market
    // and the money stacks have grown.
    void PlayTwoPiersSave(double seconds) {
        fs::copy(fs::path(KELP_FIXTURES_DIR) / "two-piers", dir / "data", fs::copy_options::recursive);
        const std::string command = std::string("\"") + KELPORIA_EXE + "\" --headless --seconds " + std::to_string(seconds) +
                                    " --fixed-dt 0.02 --seed 1 --data-dir \"" + (dir / "data").string() + "\" > \"" +
                                    (dir / "headless.log").string() + "\" 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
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

// A face shows its material's colour times 0.55 to 1.05, by the way it turns to the light.
bool Lit(int r, int g, int b, int R, int G, int B, int slack) {
    for (int i = 0; i <= 10; ++i) {
        const double k = 0.55 + 0.05 * i;
        if (std::abs(r - R * k) < slack && std::abs(g - G * k) < slack && std::abs(b - B * k) < slack) return true;
    }
    return false;
}
bool Sea(int r, int, int b) { return b > r + 40 && b > 100; }
bool QuayStone(int r, int g, int b) { return r > 150 && g > 140 && b > 120 && r - b > 20 && r - b < 60; }
bool JettyPlanks(int r, int g, int b) { return r > 80 && r - b > 45 && g > b; }
bool ZoneYellow(int r, int g, int b) { return r > 180 && g > 140 && g < 215 && b < 110; }
bool HullWhite(int r, int g, int b) { return r > 225 && g > 225 && b > 225; }
bool PlayerShirt(int r, int g, int b) { return Lit(r, g, b, 0x1F, 0x3A, 0x68, 6); }
bool WorkerOveralls(int r, int g, int b) { return Lit(r, g, b, 0x2F, 0x6F, 0xB5, 5); }
bool CustomerTrousers(int r, int g, int b) { return Lit(r, g, b, 0x3A, 0x3A, 0x48, 4); }
bool MoneyBill(int r, int g, int b) { return Lit(r, g, b, 0x5F, 0xB7, 0x60, 6); }

// Half a second in, the loading screen's background and text cover the window.
TEST_F(LevelScreenshot, TheLoadingScreenCoversTheWindowAtTheStart) {
    RunGame(0.5);
    EXPECT_GT(Share([](int r, int g, int b) { return std::abs(r - 0x0E) < 6 && std::abs(g - 0x4A) < 6 && std::abs(b - 0x66) < 6; }),
              0.9);
    EXPECT_GT(Share([](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }), 0.001) << "the text";
}

// Twenty seconds into a fresh game, Level_1 is shown: a picture of the window's size, not one flat
// colour, in which the sea, the quay's stone, the jetties' planks, the tutorial's arrow, the
// player and the money counter show; the market is not open yet, so no customer is.
TEST_F(LevelScreenshot, TheGameWritesAPictureOfTheLevel) {
    RunGame(20);
    EXPECT_NE(runLog.find("Window opened"), std::string::npos) << runLog;
    EXPECT_NE(runLog.find("Frame time: "), std::string::npos) << runLog;
    EXPECT_EQ(w, GlWindow::kDefaultWidth);
    EXPECT_EQ(h, GlWindow::kDefaultHeight);
    std::set<int> colours;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) colours.insert((rgb[i] >> 3) << 10 | (rgb[i + 1] >> 3) << 5 | (rgb[i + 2] >> 3));
    EXPECT_GE(colours.size(), 4u) << "not one flat colour";
    const int top = h / 8;  // below the money counter
    EXPECT_GT(Share(Sea), 0.02) << "the sea";
    EXPECT_GT(Share(QuayStone), 0.02) << "the quay";
    EXPECT_GT(Share(JettyPlanks), 0.01) << "the jetties";
    // The tutorial shows no zone before the first cargo is carried: its yellow arrow stands over
    // the ship, up the screen.
    EXPECT_GT(Share(ZoneYellow, 0, h / 4), 0.0004) << "the tutorial's arrow";
    EXPECT_GT(Share(PlayerShirt, top, h), 0.0001) << "the player's shirt";
    EXPECT_LT(Share(CustomerTrousers, top, h), 0.00002) << "no customer before the market opens";
    EXPECT_GT(CounterIcon(), 500) << "the money counter";
}

// The busiest view: the two-piers save after five minutes of play, then twenty seconds in the
// window. The game's camera over the player at the market pier shows the quay, both docked
// ships, the crews, the customers at the stall, the counter's money stack, the purchase zones
// and the money counter at once.
TEST_F(LevelScreenshot, TheGamesViewOfBothPiersShowsTheShipsTheCrewsTheMarketAndItsMoney) {
    PlayTwoPiersSave(300);
    RunGame(20);
    EXPECT_EQ(w, GlWindow::kDefaultWidth);
    EXPECT_EQ(h, GlWindow::kDefaultHeight);
    const int top = h / 8;
    EXPECT_GT(Share(Sea), 0.05) << "the sea";
    EXPECT_GT(Share(QuayStone), 0.2) << "the quay";
    EXPECT_GT(Share(JettyPlanks), 0.05) << "the jetties";
    // One ship docks on each side of the market pier's jetty, beyond the zones' white rings.
    EXPECT_GT(Share(HullWhite, top, 3 * h / 8, 0, w / 2), 0.008) << "the containers pier's ship";
    EXPECT_GT(Share(HullWhite, top, 3 * h / 8, w / 2, w), 0.008) << "the market pier's ship";
    EXPECT_GT(Share(ZoneYellow), 0.002) << "the purchase zones' yellow";
    EXPECT_GT(Share(PlayerShirt, top, h), 0.0001) << "the player's shirt";
    // The crews work on the jetties and the ships, up the screen; the market lies towards the
    // camera, down the screen, with the counter's money stack in the bottom quarter (the money
    // can beside the player has the bills' green).
    EXPECT_GT(Share(WorkerOveralls, top, h / 2), 0.0002) << "the workers' overalls";
    EXPECT_GT(Share(CustomerTrousers, h / 2, h), 0.0002) << "the customers' trousers";
    EXPECT_GT(Share(MoneyBill, 3 * h / 4, h), 0.002) << "the money stack's bills";
    EXPECT_GT(CounterIcon(), 500) << "the money counter";
}

}  // namespace
}  // namespace Engine::Gl::Testing
