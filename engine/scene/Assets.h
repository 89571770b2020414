#pragma once
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/scene/DataAsset.h"

namespace Engine {

// Data assets by name (assets/data/<name>.json), loaded once per world and shared.
class Assets {
public:
    // Null when the file is missing or faulty, or holds another class; the error is reported
    // (a data error stops the game).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        static_assert(std::is_base_of_v<DataAsset, T>, "Assets::Load reads data assets");
        auto a = LoadUntyped(typeid(T), name);
        auto t = std::dynamic_pointer_cast<T>(a);
        if (a && !t) ReportWrongType(name);
        return t;
    }
    static bool Exists(std::string_view name);

private:
    static std::shared_ptr<DataAsset> LoadUntyped(std::type_index type, std::string_view name);
    static void ReportWrongType(std::string_view name);
};

}  // namespace Engine
