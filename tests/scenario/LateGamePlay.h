#pragma once
#include <memory>

#include "tests/scenario/TwoPiersFixture.h"

namespace Orvane::Kelporia::Testing {

class LevelPlaythrough;

// The real game played from a fresh start to the late-game save, by the level player: every zone
// of Level_1 bought to its last stage and each dock's tutorial at its end.
class LateGamePlay : public GameTest {
public:
    static constexpr double FRAME = 0.1;               // seconds: five physics steps a frame, none skipped
    static constexpr double MAX_SECONDS = 4 * 60 * 60;  // game time the whole level may take at most

protected:

    LateGamePlay();
    ~LateGamePlay() override;

    // Plays to the level's end (fails the test when it is not reached), then five seconds more.
    void PlayToTheLateGame();

    std::unique_ptr<LevelPlaythrough> run;
};

}  // namespace Orvane::Kelporia::Testing
