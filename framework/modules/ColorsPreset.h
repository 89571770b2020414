#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Texture;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {

// One set of colours and textures for the references of the colour presets module: item i of
// each list belongs to reference i of the same kind.
struct ColorsPreset {
    struct MaterialPresetItem {
        std::string name;
        std::string uuid;
        std::string groupUUID;
        Engine::Color albedoColor = Engine::Color::White();
        bool isEmisionEnabled = false;
        Engine::Color emissionColor = Engine::Color::Black();

        static void Reflect(Engine::TypeBuilder<MaterialPresetItem>& t);
    };
    struct UIImagePresetItem {
        std::string name;
        std::string uuid;
        std::string groupUUID;
        Engine::Color color = Engine::Color::White();

        static void Reflect(Engine::TypeBuilder<UIImagePresetItem>& t);
    };
    struct TexturePresetItem {
        std::string name;
        std::string uuid;
        std::string groupUUID;
        std::shared_ptr<Engine::Texture> texture;

        static void Reflect(Engine::TypeBuilder<TexturePresetItem>& t);
    };

    std::string name;
    std::vector<MaterialPresetItem> materialPresetItems;
    std::vector<UIImagePresetItem> uIImagePresetItems;
    std::vector<TexturePresetItem> texturePresetItems;

    static void Reflect(Engine::TypeBuilder<ColorsPreset>& t);
};

}  // namespace Orvane
