#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/DataError.h"
#include "engine/scene/SceneOperation.h"

namespace Engine {

class World;
class GameObject;
class HierarchyData;
struct Scene;

enum class LoadSceneMode {
    Single,    // every object not kept across loads is destroyed first
    Additive,  // the scene joins those already loaded
};

// Scene loading by name (assets/scenes/<name>.json). Owned by the world; Advance runs in step 2
// of every frame. A load requested in one frame finishes in step 2 of a later one: the next
// frame, or the first frame after the simulated load duration has passed in real time.
class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Never null. An unknown name logs an error and gives an operation that fails.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);

    // Whether a scene of that name exists to be loaded.
    bool Exists(std::string_view name) const;

    Scene* GetActiveScene() const;
    // New objects go to the active scene. Only a loaded scene can be made active.
    bool SetActiveScene(Scene* scene);
    // The most recently loaded scene of that name, or null.
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> loadedScenes() const;
    int sceneCount() const { return static_cast<int>(loadedScenes().size()); }
    std::vector<GameObject*> GetRootGameObjects(const Scene* scene) const;

    // Raised when a load has created its objects and run their creation and enable hooks.
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;

    // Real seconds every load takes (default 0: done in the next frame).
    void SetLoadDuration(double seconds) { loadDuration_ = seconds < 0 ? 0 : seconds; }
    double loadDuration() const { return loadDuration_; }

    // Loads prepared data at once (fixtures and tools); null when it could not be built.
    Scene* LoadNow(const HierarchyData& data, LoadSceneMode mode);

    // Finishes the loads and unloads that are due.
    void Advance();

    // The first data error of the run (a faulty file, an unknown scene or type): the game stops.
    const std::optional<DataError>& dataError() const;

private:
    struct Pending {
        std::shared_ptr<SceneOperation> op;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool unload = false;
        Scene* target = nullptr;    // unloads
        double start = 0;           // clock reading at the request
        std::int64_t frame = 0;     // frame of the request
    };
    bool Due(Pending& p, double now) const;
    void FinishLoad(Pending& p);
    void FinishUnload(Pending& p);
    void Fail(Pending& p, std::string message);
    void UnloadObjects(Scene* scene);
    Scene* Build(const HierarchyData& data, LoadSceneMode mode, std::string name);

    World& world_;
    Scene* initial_;  // the world's first scene, until a single load replaces it
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Pending> pending_;
    double loadDuration_ = 0;
    int nextHandle_ = 1;
};

}  // namespace Engine
