/*
 * Passes the click on to the in-game page, or logs a warning when there is none.
 */
#include "progression/ui/SettingsGraphicsButton.h"

#include "engine/core/Debug.h"
#include "progression/ui/UIGame.h"

namespace Orvane::Kelporia {

void SettingsGraphicsButton::OnClick() {
    if (UIGame* page = UIGame::Instance()) page->ShowSettingsButton();
    else Engine::Debug::LogWarning("[UI Game]: There is no in-game page to open the graphics settings from");
}

}  // namespace Orvane::Kelporia
