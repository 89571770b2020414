#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/ui/FloatingTextBaseBehaviour.h"
#include "progression/ui/FloatingTextCase.h"

namespace Orvane::Kelporia {

// Named text styles of the world, each with its own pool: collected money, experience, offers.
class FloatingTextController final : public Engine::Behaviour {
public:
    static const int MONEY_STYLE_HASH;  // the style of collected money, "Money"

    const char* TypeName() const override { return "FloatingTextController"; }
    static void Reflect(Engine::TypeBuilder<FloatingTextController>& t) {
        t.Field("floatingTextCases", &FloatingTextController::floatingTextCases);
    }

    // Becomes the instance and registers every style under its name's hash; from then on it
    // shows the amount of every money stack the player collects.
    void Inititalise();
    void OnDestroy() override;

    // The style id of a style name: its string hash (the same as save keys).
    static int GetHash(std::string_view name);
    // A pooled text of that style placed at `position` and shown; null for an unknown style.
    static FloatingTextBaseBehaviour* SpawnFloatingText(int styleHash, const std::string& text,
                                                        const Engine::Vector3& position);
    static FloatingTextBaseBehaviour* SpawnFloatingText(std::string_view styleName, const std::string& text,
                                                        const Engine::Vector3& position);

    static FloatingTextController* Instance() { return floatingTextController.get(); }

    std::vector<FloatingTextCase> floatingTextCases;

private:
    std::unordered_map<int, int> floatingTextLink;  // style hash to index in the cases
    static inline Engine::Handle<FloatingTextController> floatingTextController;
};

}  // namespace Orvane::Kelporia
