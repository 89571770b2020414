#pragma once
// Scene loading by name. Placeholder until the data module lands.
namespace Engine {

class World;

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}
    // Advances asynchronous loads; a finished load creates its objects.
    void Advance() {}

private:
    World& world_;
};

}  // namespace Engine
