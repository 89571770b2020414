#include "tests/scenario/LateGamePlay.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/Screen.h"
#include "tests/scenario/LevelPlayer.h"
#include "tests/scenario/LevelPlaythrough.h"

namespace Orvane::Kelporia::Testing {

namespace {
constexpr double kSettle = 5;  // seconds played on, so that the last crew hired is at work
}  // namespace

LateGamePlay::LateGamePlay() : run(std::make_unique<LevelPlaythrough>(*world, FRAME)) {
    // The windows' buttons are pressed where a phone's screen shows them.
    Engine::Screen::SetResolution(1080, 1920);
}

LateGamePlay::~LateGamePlay() = default;

void LateGamePlay::PlayToTheLateGame() {
    std::string error;
    ASSERT_TRUE(run->Start(error)) << error;
    const bool done = run->Play(MAX_SECONDS);
    std::printf("[level] %s after %.1f minutes, %zu purchases, %d rewards, docks opened:", done ? "done" : "not done",
                run->Minutes(), run->Purchases().size(), run->Player().RewardsTaken());
    for (int dock : run->DocksOpened()) std::printf(" %d", dock + 1);
    std::printf("\n");
    ASSERT_TRUE(done) << "left to do:\n" << run->Left() << run->Describe();
    run->PlayUntil([] { return false; }, kSettle);
}

}  // namespace Orvane::Kelporia::Testing
