#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Orvane::Kelporia {

// The level-number label of the interface template. The game has one level, so the label
// shows a placeholder and only logs where the level's events would be wired.
class UILevelNumberText final : public Engine::Behaviour {
public:
    static constexpr const char* LEVEL_LABEL = "LEVEL {0}";

    const char* TypeName() const override { return "UILevelNumberText"; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static UILevelNumberText* instance() { return instance_.get(); }
    static Engine::Text* levelNumberText() { return levelNumberText_.get(); }

private:
    static inline Engine::Handle<UILevelNumberText> instance_;
    static inline Engine::Handle<Engine::Text> levelNumberText_;
};

}  // namespace Orvane::Kelporia
