/*
 * Keeps the daily reward streak in two preference entries, a claim time written as text and a case
 * index, and works out from them whether a reward is due, how long is left and which case comes
 * next. Reads go through LastClaimTime and StoredState, which handle unreadable or out-of-range
 * values; claims go through StoreClaim. The overloads without parameters take the cooldown or case
 * count from the current instance's settings, so Init has to run before they follow the configured
 * values. Those given explicit amounts need no instance.
 */
#include "framework/modules/DailyReward.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/core/TimeUtils.h"

using Engine::PlayerPrefs;

namespace Orvane {
namespace {

// Writes the shortest digits that read back as the same double, with no locale involved, so
// ParseTime restores the exact time.
std::string TimeText(double seconds) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The stored text, written by this or by an older build on a device that may use a decimal comma.
std::optional<double> ParseTime(std::string text) {
    auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    // from_chars knows only the point: "12,5" reads as 12.5, while "1,234,5" becomes "1.234.5" and
    // is refused below.
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the number, as in "12x", is refused, and so are "inf" and "nan", which
    // from_chars accepts.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

void DailyRewardCase::Reflect(Engine::TypeBuilder<DailyRewardCase>& t) { t.Field("rewardType", &DailyRewardCase::rewardType); }
void CoinsDailyRewardCase::Reflect(Engine::TypeBuilder<CoinsDailyRewardCase>& t) {
    t.Base<DailyRewardCase>().Field("coinsAmount", &CoinsDailyRewardCase::coinsAmount);
}
void DailyRewardSettings::Reflect(Engine::TypeBuilder<DailyRewardSettings>& t) {
    t.Field("rewardCooldown", &DailyRewardSettings::rewardCooldown)
        .Field("rewardOffset", &DailyRewardSettings::rewardOffset)
        .Field("rewardCases", &DailyRewardSettings::rewardCases);
}
void DailyReward::Reflect(Engine::TypeBuilder<DailyReward>& t) {
    t.Field("dailyRewardSettings", &DailyReward::dailyRewardSettings);
}

DailyReward::~DailyReward() {
    // A newer instance may have taken over by now; it must stay registered.
    if (instance == this) instance = nullptr;
}

void DailyReward::Init(std::shared_ptr<DailyRewardSettings> settings) {
    // Set before HasReward below, which reads the cooldown through the instance and its settings.
    instance = this;
    dailyRewardSettings = settings ? std::move(settings) : std::make_shared<DailyRewardSettings>();

    const std::optional<double> last = LastClaimTime();
    const double now = TimeUtils::GetCurrentUnixTimestamp();
    Engine::Debug::Log(std::string("[Daily Reward]: Has reward - ") + (HasReward() ? "True" : "False"));
    if (!last) {
        // An unreadable time must not cost the player the streak: the reward is simply due.
        Engine::Debug::LogWarning("[Daily Reward]: The stored claim time \"" +
                                  PlayerPrefs::GetString(PREFS_LAST_DATE) + "\" is not a number; the reward is due.");
        return;
    }
    const double cooldown = dailyRewardSettings->rewardCooldown;
    // With a cooldown of 86400 and an offset of 600, the streak lasts up to 173400 seconds after
    // the last claim.
    if (now >= *last + cooldown && now > *last + dailyRewardSettings->rewardOffset + 2 * cooldown) ResetProgression();
}

std::optional<double> DailyReward::LastClaimTime() {
    // A missing key counts as a claim at time 0, so a new player's reward is due; the empty result
    // is kept for unreadable text.
    if (!PlayerPrefs::HasKey(PREFS_LAST_DATE)) return 0.0;
    return ParseTime(PlayerPrefs::GetString(PREFS_LAST_DATE, "0"));
}

int DailyReward::StoredState() {
    const int state = PlayerPrefs::GetInt(PREFS_LAST_STATE, -1);
    // -1 means nothing has been claimed yet, so it is the lowest valid state.
    if (state < -1) {
        Engine::Debug::LogWarning("[Daily Reward]: The stored state " + std::to_string(state) +
                                  " is out of range; the streak starts over.");
        return -1;
    }
    return state;
}

int DailyReward::CaseCount() {
    return instance && instance->dailyRewardSettings ? static_cast<int>(instance->dailyRewardSettings->rewardCases.size())
                                                     : 0;
}

int DailyReward::Cooldown() {
    return instance && instance->dailyRewardSettings ? instance->dailyRewardSettings->rewardCooldown
                                                     : DailyRewardSettings().rewardCooldown;
}

bool DailyReward::HasReward() { return HasReward(Cooldown()); }

bool DailyReward::HasReward(int rewardCooldown) {
    const std::optional<double> last = LastClaimTime();
    if (!last) return true;
    return TimeUtils::GetCurrentUnixTimestamp() >= *last + rewardCooldown;
}

void DailyReward::GetReward() { GetReward(CaseCount()); }

// Only records the claim: it neither checks HasReward nor calls GetReward on a reward case.
void DailyReward::GetReward(int rewardAmount) {
    StoreClaim(GetNextState(rewardAmount), TimeUtils::GetCurrentUnixTimestamp());
}

int DailyReward::GetNextState(int rewardAmount) {
    const int next = StoredState() + 1;
    // With 7 cases, state -1 gives 0 and state 6 wraps from 7 to 0. A count of 0 skips the modulo,
    // which would divide by zero.
    return rewardAmount == 0 ? next : next % rewardAmount;
}

int DailyReward::GetCurrentState() { return GetCurrentState(CaseCount()); }

int DailyReward::GetCurrentState(int rewardAmount) {
    const int state = StoredState();
    // In C++ -1 % 7 stays -1, so "nothing claimed" survives; a stored 9 with 7 cases gives 2.
    return rewardAmount == 0 ? state : state % rewardAmount;
}

void DailyReward::ResetProgression() {
    PlayerPrefs::SetString(PREFS_LAST_DATE, "0");
    PlayerPrefs::SetInt(PREFS_LAST_STATE, -1);
}

void DailyReward::SetDebugState(int state, int rewardCooldown) {
    StoreClaim(state, TimeUtils::GetCurrentUnixTimestamp() - rewardCooldown);
}

int DailyReward::GetTimeToReward(int rewardCooldown) {
    const std::optional<double> last = LastClaimTime();
    if (!last) return 0;
    const double left = *last + rewardCooldown - TimeUtils::GetCurrentUnixTimestamp();
    // The cap precedes the cast because converting a double beyond int's range is undefined.
    // Fractions are dropped: 59.9 gives 59.
    return left > 0 ? static_cast<int>(std::min(left, 2147483647.0)) : 0;
}

void DailyReward::StoreClaim(int state, double time) {
    PlayerPrefs::SetInt(PREFS_LAST_STATE, state);
    PlayerPrefs::SetString(PREFS_LAST_DATE, TimeText(time));
}

}  // namespace Orvane
