#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "port/upgrades/BaseUpgradeStage.h"
#include "port/upgrades/IUpgrade.h"
#include "port/upgrades/UpgradeSavableObject.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// An upgrade asset: its stages and, once registered, the save record of its stage index.
// Objects governed by an upgrade read its current stage and rebuild on OnUpgraded.
class BaseUpgrade : public Engine::DataAsset, public IUpgrade {
public:
    BaseUpgrade();

    Kelporia::UpgradeType upgradeType = Kelporia::UpgradeType::None;
    std::string title;
    std::shared_ptr<Engine::Sprite> icon;
    // Raised after every change of the stage index by UpgradeStage, ResetUpgrade or TestMaxUpgrade.
    Engine::Event<> OnUpgraded;

    Kelporia::UpgradeType UpgradeType() const override { return upgradeType; }
    const std::string& Title() const override { return title; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return icon; }

    // The index of the current stage, as saved.
    int UpgradeLevel() const { return save->upgradeLevel; }
    void SetUpgradeLevel(int level) { save->upgradeLevel = level; }

    std::vector<BaseUpgradeStage*> Upgrades() override;
    virtual int UpgradesCount() const = 0;
    // The stage at that index; null outside the stages.
    virtual BaseUpgradeStage* StageAt(int index) = 0;
    const BaseUpgradeStage* StageAt(int index) const { return const_cast<BaseUpgrade*>(this)->StageAt(index); }

    bool IsMaxedOut() const { return UpgradeLevel() + 1 >= UpgradesCount(); }
    // The stage at the saved index; an index outside the stages is first repaired to the last
    // stage (logged). Null only for an upgrade without stages.
    BaseUpgradeStage* CurrentStage();
    // The stage after the current one, or null at the last.
    BaseUpgradeStage* NextStage();

    // The price of that stage, or -1 outside the stages.
    int GetUpgradeCost(int level) const;
    // The preview picture of that stage, or null outside the stages.
    std::shared_ptr<Engine::Sprite> GetPreviewImage(int level) const;

    // Binds the save record (the registry does it for every entry of the database).
    virtual void SetSave(std::shared_ptr<UpgradeSavableObject> record);
    const std::shared_ptr<UpgradeSavableObject>& Save() const { return save; }
    // Back to stage 0, then OnUpgraded.
    virtual void ResetUpgrade();
    void InvokeOnUpgraded();

    // The developer maximum and single step of the registry: the index changes, nothing is
    // raised, and a multi-choice record keeps one choice per reached stage.
    virtual void SetLevelQuietly(int level);

    static void Reflect(Engine::TypeBuilder<BaseUpgrade>& t);

protected:
    // Whether the saved index names a stage; if not it is set to the last stage and logged.
    void RepairLevel();
    static void GrantExperience(int amount);

    std::shared_ptr<UpgradeSavableObject> save;
};

}  // namespace Orvane::Kelporia
