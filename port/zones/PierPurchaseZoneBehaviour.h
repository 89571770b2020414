#pragma once
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "port/zones/PurchaseZoneBehavior.h"

namespace Orvane::Kelporia {
class LevelSave;
struct LevelData;
}  // namespace Orvane::Kelporia

// A zone that sells a level's next pier. The level code does not place or initialise it; its
// owner calls Init with the level's data and save.
class PierPurchaseZoneBehaviour : public Orvane::Kelporia::PurchaseZoneBehavior {
public:
    static constexpr const char* SAVE_IDENTIFICATOR = "pier_purchase_{0}_{1}";
    static constexpr float ICON_DISTANCE = 6.0f;  // metres from the player within which the icon shows
    static int ICON_VISIBLE_BOOL();

    const char* TypeName() const override { return "PierPurchaseZoneBehaviour"; }

    bool showPreview = true;
    Engine::Handle<Engine::SpriteRenderer> previewSpriteRenderer;
    bool spawnHidden = false;
    bool AutoRespawnOn = true;
    Engine::Event<> OnRespawned;

    int NextLevel() const { return nextLevel; }
    bool IsFinished() const;

    void Init(const Orvane::Kelporia::LevelData* levelData, std::shared_ptr<Orvane::Kelporia::LevelSave> levelSave);
    void Update() override;
    void Show(bool instantly) override;
    void Hide(bool instantly) override;
    void OnHideAnimEnded() override;

    static void Reflect(Engine::TypeBuilder<PierPurchaseZoneBehaviour>& t);

private:
    void OnUpgradeBought();
    int PiersCount() const;
    int PriceOf(int pier) const;  // -1 for no such pier

    int nextLevel = 0;  // index of the pier on sale
    bool doesPreviewExist = false;
    bool autoEnablePreview = false;
    bool shouldRespawn = false;
    const Orvane::Kelporia::LevelData* levelData = nullptr;  // owned by the level database
    std::shared_ptr<Orvane::Kelporia::LevelSave> levelSave;
    Engine::Connection boughtConnection{};
    bool subscribed = false;
};
