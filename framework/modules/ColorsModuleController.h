#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/DataAsset.h"
#include "framework/init/IInitialized.h"
#include "framework/modules/ColorsPreset.h"

namespace Engine {
class Material;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {

// Colour presets: each preset recolours the referenced materials (and swaps their textures)
// at once. Started by the data-asset init module, which makes it the instance.
class ColorsModuleController final : public Engine::DataAsset, public IInitialized {
public:
    // The emission colour property and keyword a preset item with emission sets.
    static constexpr const char* EMISSION = "_EMISSION";

    // A material whose main colour (and emission) the presets set; item i of a preset's
    // material items belongs to reference i.
    struct MaterialReference {
        std::string name;
        std::string uuid;
        std::string groupUUID;
        std::shared_ptr<Engine::Material> material;

        static void Reflect(Engine::TypeBuilder<MaterialReference>& t);
    };
    // An interface image of the presets' configuration; presets carry its colour, and selecting
    // a preset leaves interface images as they are.
    struct UIImageReference {
        std::string name;
        std::string uuid;
        std::string groupUUID;

        static void Reflect(Engine::TypeBuilder<UIImageReference>& t);
    };
    // A material whose main texture the presets set.
    struct TextureReference {
        std::string name;
        std::string uuid;
        std::string groupUUID;
        std::shared_ptr<Engine::Material> material;

        static void Reflect(Engine::TypeBuilder<TextureReference>& t);
    };

    std::vector<ColorsPreset> colorPresetsDatabase;
    int selectedPreset = 0;  // index into colorPresetsDatabase
    std::vector<MaterialReference> materialReferences;
    std::vector<UIImageReference> uIImageReferences;
    std::vector<TextureReference> textureReferences;
    Engine::Event<int> OnPresetLoadedEvent;  // after a preset is applied, with its index

    ~ColorsModuleController() override;
    // Becomes the instance.
    void Init() override;
    static ColorsModuleController* Instance() { return instance; }

    // Applies the preset at the index, limited to the presets there are.
    void SelectPreset(int newSelectedPreset);
    void LoadPresetByLevel(int levelNumber);
    void LoadRandomPreset();

    static void Reflect(Engine::TypeBuilder<ColorsModuleController>& t);

private:
    static inline ColorsModuleController* instance = nullptr;
};

}  // namespace Orvane
