/*
 * Publishes the label component and its text through static handles and writes a placeholder,
 * "LEVEL X", at Start.
 */
#include "progression/map/UILevelNumberText.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Orvane::Kelporia {

void UILevelNumberText::Awake() {
    instance_ = this;
    levelNumberText_ = GetComponent<Engine::Text>();
}

void UILevelNumberText::Start() {
    Engine::Debug::Log("[UI Module] Add level initialization here");
    if (Engine::Text* text = levelNumberText_.get()) text->SetText(fmt::format(LEVEL_LABEL, "X"));
}

void UILevelNumberText::OnEnable() {
    Engine::Debug::Log("[UI Module] Subscribe to level changed event here  " + gameObject().name());
}

void UILevelNumberText::OnDisable() { Engine::Debug::Log("[UI Module] Unsubscribe to level changed event here"); }

void UILevelNumberText::OnDestroy() {
    // Only the current holder clears the shared handles: if a second label's Awake has replaced
    // them, destroying the first leaves them alone.
    if (instance_.get() == this) {
        instance_.reset();
        levelNumberText_.reset();
    }
}

}  // namespace Orvane::Kelporia
