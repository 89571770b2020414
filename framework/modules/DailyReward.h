#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

class DailyRewardCase : public Engine::DataAsset {
public:
    enum class Reward { Coin = 0 };
    Reward rewardType = Reward::Coin;

    // Hands the reward to the player; the game decides what that means.
    virtual void GetReward() {}
    static void Reflect(Engine::TypeBuilder<DailyRewardCase>& t);
};

class CoinsDailyRewardCase final : public DailyRewardCase {
public:
    CoinsDailyRewardCase() { rewardType = Reward::Coin; }
    int coinsAmount = 0;

    void GetReward() override {}
    static void Reflect(Engine::TypeBuilder<CoinsDailyRewardCase>& t);
};

class DailyRewardSettings final : public Engine::DataAsset {
public:
    int rewardCooldown = 86400;  // seconds between two claims
    int rewardOffset = 600;      // grace past two cooldowns before the streak is lost
    std::vector<std::shared_ptr<DailyRewardCase>> rewardCases;

    static void Reflect(Engine::TypeBuilder<DailyRewardSettings>& t);
};

// The daily reward's streak. Its whole state is two stored preferences: the local-clock time of
// the last claim and the index of the last claimed case.
class DailyReward final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "DailyReward"; }
    static void Reflect(Engine::TypeBuilder<DailyReward>& t);
    ~DailyReward() override;

    static constexpr const char* PREFS_LAST_DATE = "dailyRewardDate";
    static constexpr const char* PREFS_LAST_STATE = "dailyRewardState";

    std::shared_ptr<DailyRewardSettings> dailyRewardSettings;

    // Becomes the instance; a streak whose last claim is more than two cooldowns (and the
    // offset) old starts over.
    void Init(std::shared_ptr<DailyRewardSettings> settings);

    static DailyReward* Instance() { return instance; }

    static bool HasReward();
    static bool HasReward(int rewardCooldown);
    static void GetReward();
    static void GetReward(int rewardAmount);
    static int GetNextState(int rewardAmount);
    static int GetCurrentState();
    static int GetCurrentState(int rewardAmount);
    static void ResetProgression();
    // Makes `state` the last claim, claimed one cooldown ago, so the next reward is due now.
    static void SetDebugState(int state, int rewardCooldown);
    // Whole seconds until the next reward is due; 0 once it is.
    static int GetTimeToReward(int rewardCooldown);

    // The stored claim time; nothing when the stored text is no number.
    static std::optional<double> LastClaimTime();
    static int StoredState();

    static void ResetStatics() { instance = nullptr; }

private:
    static int CaseCount();
    static int Cooldown();
    static void StoreClaim(int state, double time);

    static inline DailyReward* instance = nullptr;
};

}  // namespace Orvane
