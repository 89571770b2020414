/*
 * Keeps an upgrade's stage index in a shared save record and answers questions about its stages
 * through the virtual StageAt. Reading the current stage first repairs a bad index. Changes that
 * others must see write the index, then raise OnUpgraded, so listeners read the new stage.
 */
#include "port/upgrades/BaseUpgrade.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/experience/ExperienceController.h"

namespace Orvane::Kelporia {

// Until the registry binds the saved record, the index lives in a record of its own.
BaseUpgrade::BaseUpgrade() : save(std::make_shared<UpgradeSavableObject>()) {}

std::vector<BaseUpgradeStage*> BaseUpgrade::Upgrades() {
    std::vector<BaseUpgradeStage*> out;
    const int n = UpgradesCount();
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(StageAt(i));
    return out;
}

// With 4 stages, a saved 7 or -1 becomes 3. The virtual SetLevelQuietly lets a multi-choice record
// resize its choices too.
void BaseUpgrade::RepairLevel() {
    const int n = UpgradesCount();
    const int level = UpgradeLevel();
    if (n == 0 || (level >= 0 && level < n)) return;
    SetLevelQuietly(n - 1);
    Engine::Debug::LogError("[Perks]: Perk level is out of range!");
}

BaseUpgradeStage* BaseUpgrade::CurrentStage() {
    RepairLevel();
    return StageAt(UpgradeLevel());
}

// No repair here: at index 3 of 4 it asks for stage 4 and gets null.
BaseUpgradeStage* BaseUpgrade::NextStage() { return StageAt(UpgradeLevel() + 1); }

// -1 keeps a missing stage apart from one priced 0.
int BaseUpgrade::GetUpgradeCost(int level) const {
    const BaseUpgradeStage* s = StageAt(level);
    return s ? s->price : -1;
}

std::shared_ptr<Engine::Sprite> BaseUpgrade::GetPreviewImage(int level) const {
    const BaseUpgradeStage* s = StageAt(level);
    return s ? s->previewSprite : nullptr;
}

// A null record is ignored, because UpgradeLevel dereferences save unchecked.
void BaseUpgrade::SetSave(std::shared_ptr<UpgradeSavableObject> record) {
    if (record) save = std::move(record);
}

void BaseUpgrade::ResetUpgrade() {
    SetUpgradeLevel(0);
    InvokeOnUpgraded();
}

void BaseUpgrade::InvokeOnUpgraded() {
    if (!OnUpgraded.Empty()) OnUpgraded.Invoke();
}

void BaseUpgrade::SetLevelQuietly(int level) { SetUpgradeLevel(level); }

void BaseUpgrade::GrantExperience(int amount) { ExperienceController::GainXPPoints(amount); }

void BaseUpgrade::Reflect(Engine::TypeBuilder<BaseUpgrade>& t) {
    t.Field("upgradeType", &BaseUpgrade::upgradeType).Field("title", &BaseUpgrade::title).Field("icon", &BaseUpgrade::icon);
}

}  // namespace Orvane::Kelporia
