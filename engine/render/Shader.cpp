/*
 * Maps shader property names to integer identifiers through one process-wide table, and forwards
 * global shader values to the property sheet of the current world. Identifiers therefore stay
 * valid across worlds, while the values set under them belong to whichever world is current at the
 * call. The lock covers the name table alone, not the values.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {
namespace {

struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names{""};  // index = id; 0 is never handed out
};

PropertyNames& Names() {
    static PropertyNames table;
    return table;
}

PropertySheet& Globals() { return World::current().service<RenderRegistry>().globals(); }

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& t = Names();
    std::lock_guard lock(t.mutex);
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    // The identifier is the table's size before the append, so names[id] is this name: with only
    // the placeholder stored, the first name gets 1.
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    auto& t = Names();
    std::lock_guard lock(t.mutex);
    if (id <= 0 || id >= static_cast<int>(t.names.size())) return {};
    return t.names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalVector(int id, const Vector4& v) { Globals().SetVector(id, v); }
Vector4 Shader::GetGlobalVector(int id) { return Globals().GetVector(id); }
void Shader::SetGlobalFloat(int id, float v) { Globals().SetFloat(id, v); }
float Shader::GetGlobalFloat(int id) { return Globals().GetFloat(id); }
void Shader::SetGlobalColor(int id, const Color& c) { Globals().SetColor(id, c); }
Color Shader::GetGlobalColor(int id) { return Globals().GetColor(id); }

}  // namespace Engine
