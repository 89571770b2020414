#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "port/upgrades/UpgradeType.h"

namespace Engine {
class World;
}

namespace Orvane::Kelporia::Testing {

class LevelPlayer;
class PlayWatch;

// Level_1 played from the game's start by the level player until its end: every zone of the
// level's progression sold to its last stage and each dock's tutorial at its last stage. It
// notes the minute of each purchase and the order in which the docks open, and watches the
// level with a PlayWatch. The world must be readied for the real game (PrepareGameWorld) and the
// data folder chosen; the run writes the save there as the game does.
class LevelPlaythrough {
public:
    struct Purchase {
        double minute = 0;
        UpgradeType type = UpgradeType::None;
        int level = 0;  // the stage reached
    };

    LevelPlaythrough(Engine::World& world, double frame);
    ~LevelPlaythrough();
    LevelPlaythrough(const LevelPlaythrough&) = delete;
    LevelPlaythrough& operator=(const LevelPlaythrough&) = delete;

    // Starts the game from its first scene, as the program does (the init modules, the loading
    // screen, the main scene), and steps until its level is loaded; false with the reason when it
    // does not load.
    bool Start(std::string& error);
    // Plays until the level is done or `maxSeconds` of game time have passed; whether it is done.
    bool Play(double maxSeconds);
    // Plays until `reached` holds or `maxSeconds` have passed; whether it holds.
    bool PlayUntil(const std::function<bool()>& reached, double maxSeconds);
    // One frame: the player moves, the world steps, the watch looks.
    void Step();

    bool IsDone() const;
    // What is left to do, one item a line; empty when done.
    std::string Left() const;
    // Where things stand, for failure messages: the player, the pauses, the pages shown, the
    // zones on offer.
    std::string Describe() const;
    const std::vector<Purchase>& Purchases() const { return purchases_; }
    // Pier indices in the order their docks opened (the ones open at the start first).
    const std::vector<int>& DocksOpened() const { return docksOpened_; }
    const PlayWatch& Watch() const { return *watch_; }
    const LevelPlayer& Player() const { return *player_; }
    LevelPlayer& Player() { return *player_; }
    double Minutes() const;

    static std::filesystem::path FirstScene();

private:
    void Follow();
    void NoteDocks();

    Engine::World& world_;
    double frame_;
    std::unique_ptr<LevelPlayer> player_;
    std::unique_ptr<PlayWatch> watch_;
    std::vector<Purchase> purchases_;
    std::vector<int> docksOpened_;
    std::vector<Engine::Event<>::Scoped> upgraded_;
};

}  // namespace Orvane::Kelporia::Testing
