#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

// Shader property identifiers and the global shader values of the current world.
class Shader {
public:
    // The identifier of a property name; the same name always gives the same identifier
    // for the whole process (any thread). Identifiers are positive.
    static int PropertyToID(std::string_view name);
    // The name behind an identifier, or "" for an identifier never handed out.
    static std::string PropertyName(int id);

    // Values every material sees unless it sets its own (for instance the player's position).
    static void SetGlobalVector(int id, const Vector4& v);
    static void SetGlobalVector(std::string_view name, const Vector4& v) { SetGlobalVector(PropertyToID(name), v); }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static void SetGlobalFloat(int id, float v);
    static void SetGlobalFloat(std::string_view name, float v) { SetGlobalFloat(PropertyToID(name), v); }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static void SetGlobalColor(int id, const Color& c);
    static void SetGlobalColor(std::string_view name, const Color& c) { SetGlobalColor(PropertyToID(name), c); }
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
};

// A property name with its identifier, looked up once.
struct ShaderProperty {
    std::string name;
    int id = 0;
    ShaderProperty() = default;
    explicit ShaderProperty(std::string_view n) : name(n), id(Shader::PropertyToID(n)) {}
};

}  // namespace Engine
