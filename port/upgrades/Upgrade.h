#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/Debug.h"
#include "port/upgrades/BaseUpgrade.h"

namespace Orvane::Kelporia {

// An upgrade whose stages are of class T.
template <class T>
class Upgrade : public BaseUpgrade {
    static_assert(std::is_base_of_v<BaseUpgradeStage, T>, "stages derive from BaseUpgradeStage");

public:
    std::vector<T> upgrades;  // stage 0 first

    int UpgradesCount() const override { return static_cast<int>(upgrades.size()); }
    BaseUpgradeStage* StageAt(int index) override { return Stage(index); }

    // The stage at that index, or null outside the stages.
    T* Stage(int index) {
        return index >= 0 && index < static_cast<int>(upgrades.size()) ? &upgrades[static_cast<std::size_t>(index)] : nullptr;
    }
    // The stage at the saved index, repaired to the last stage (logged) when outside.
    T* GetCurrentStage() {
        RepairLevel();
        return Stage(UpgradeLevel());
    }
    T* GetNextStage() { return Stage(UpgradeLevel() + 1); }

    // Buys the next stage: the index rises, the experience of the new current stage is
    // granted, then OnUpgraded. Past the last stage nothing happens.
    void UpgradeStage() override {
        const int next = UpgradeLevel() + 1;
        if (!Stage(next)) return;
        SetUpgradeLevel(next);
        if (const int xp = upgrades[static_cast<std::size_t>(next)].xpAmount; xp >= 1) GrantExperience(xp);
        InvokeOnUpgraded();
    }

    // Developer aids that nothing in the game calls.
    virtual void TestMaxUpgrade() {
        SetLevelQuietly(UpgradesCount() - 1);
        InvokeOnUpgraded();
    }
    void TestInfo() const { Engine::Debug::Log("{}: {}", Kelporia::UpgradeTypeName(this->upgradeType), this->UpgradeLevel()); }
    void TestUpgrade() { UpgradeStage(); }
    // Prices are data: the aid leaves them as they are.
    void IncreasePrice() {}
};

}  // namespace Orvane::Kelporia
