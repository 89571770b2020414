/*
 * Exposes the page's grid handle to the type builder by name.
 */
#include "progression/map/UILevelSelector.h"

namespace Orvane::Kelporia {

void UILevelSelector::Reflect(Engine::TypeBuilder<UILevelSelector>& t) {
    t.Field("gridScrollView", &UILevelSelector::gridScrollView);
}

}  // namespace Orvane::Kelporia
