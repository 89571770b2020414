#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Routine;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane::Kelporia {

// Shows the character previews one at a time, half a second each, for capturing the store's
// skins; the capture itself is the recorder's.
class StoreCharactersPreview final : public Engine::Behaviour {
public:
    static constexpr float PREVIEW_TIME = 0.5f;  // seconds of game time each preview is shown

    const char* TypeName() const override { return "StoreCharactersPreview"; }
    static void Reflect(Engine::TypeBuilder<StoreCharactersPreview>& t);

    std::vector<Engine::Handle<Engine::GameObject>> previews;

    // Ignored while a run is going on.
    void TakeScreenshots();
    void OnDisable() override;
    bool IsProceeding() const { return isProceeding; }

private:
    Engine::Routine ShowEach();
    void SetAll(bool active);

    bool isProceeding = false;
};

}  // namespace Orvane::Kelporia
