/*
 * Queues scene loads and unloads and finishes them in Advance, in a frame after the request.
 * Requests that are already known to fail go through the same queue, so callers see one kind of
 * ending. A load reads its data, replaces or joins the loaded scenes in Build, then raises its
 * events. Scene records stay in scenes_ after an unload with isLoaded cleared, so pointers to them
 * held by callers and queued unloads remain valid.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/HierarchyBuilder.h"
#include "engine/scene/HierarchyData.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {
// Real seconds compared with a test clock's sums of frame steps.
constexpr double kTimeSlack = 1e-9;
}  // namespace

SceneManager::SceneManager(World& world) : world_(world), initial_(world.activeScene()) {}

SceneManager::~SceneManager() = default;

// Only the name is stored; the scene's data is fetched in FinishLoad, so a file that exists now
// can still fail there because of its content.
std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    Pending p;
    p.op = std::make_shared<SceneOperation>();
    p.op->sceneName_ = std::string(name);
    p.name = std::string(name);
    p.mode = mode;
    p.start = world_.clock().Now();
    p.frame = world_.time().frameCount;
    if (!Exists(name)) {
        // Said at once; the operation still ends in a later frame like any other.
        AssetDatabase& db = AssetDatabase::Of(world_);
        DataError e;
        e.file = "scene '" + p.name + "'";
        e.what = AssetDatabase::IsValidName(name) ? "there is no file " + p.name + ".json in the scenes folder"
                                                  : "not a valid scene name";
        e.message = "Scene '" + p.name + "' couldn't be loaded: " + e.what + ".";
        db.Report(e);
        p.op->failed_ = true;
        p.op->error_ = e.message;
    }
    pending_.push_back(p);
    return p.op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* s = GetSceneByName(name);
    // The failed operation is made here rather than by passing null to the other overload, which
    // would lose the requested name.
    if (!s) {
        Pending p;
        p.op = std::make_shared<SceneOperation>();
        p.op->sceneName_ = std::string(name);
        p.unload = true;
        p.frame = world_.time().frameCount;
        Debug::LogError("Scene '{}' is not loaded; there is nothing to unload.", name);
        p.op->failed_ = true;
        p.op->error_ = "not loaded";
        pending_.push_back(p);
        return p.op;
    }
    return UnloadSceneAsync(s);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    Pending p;
    p.op = std::make_shared<SceneOperation>();
    p.unload = true;
    p.target = scene;
    p.start = world_.clock().Now();
    p.frame = world_.time().frameCount;
    p.op->sceneName_ = scene ? scene->name : "";
    auto loaded = loadedScenes();
    if (!scene || std::find(loaded.begin(), loaded.end(), scene) == loaded.end()) {
        Debug::LogError("Scene '{}' is not loaded; there is nothing to unload.", p.op->sceneName_);
        p.op->failed_ = true;
        p.op->error_ = "not loaded";
    } else if (loaded.size() == 1) {
        Debug::LogError("Scene '{}' is the only loaded scene and cannot be unloaded.", scene->name);
        p.op->failed_ = true;
        p.op->error_ = "the only loaded scene";
    }
    pending_.push_back(p);
    return p.op;
}

bool SceneManager::Exists(std::string_view name) const {
    return AssetDatabase::Of(world_).Exists(AssetKind::Scene, name);
}

Scene* SceneManager::GetActiveScene() const { return world_.activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded || scene->persistent) {
        Debug::LogError("Only a loaded scene can be the active scene.");
        return false;
    }
    world_.SetActiveScene(scene);
    return true;
}

// loadedScenes is in load order, so searching from the back finds the newest of several scenes
// with the same name.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    auto loaded = loadedScenes();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if ((*it)->name == name) return *it;
    return nullptr;
}

// The world's first scene is not owned by scenes_, so it is added separately and comes first while
// it is loaded.
std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    if (initial_ && initial_->isLoaded) out.push_back(initial_);
    for (auto& s : scenes_)
        if (s->isLoaded) out.push_back(s.get());
    return out;
}

std::vector<GameObject*> SceneManager::GetRootGameObjects(const Scene* scene) const {
    std::vector<GameObject*> out;
    for (auto& go : world_.objects())
        if (go && !go->IsDestroyPending() && !go->transform().parent() && go->scene() == scene) out.push_back(go.get());
    return out;
}

const std::optional<DataError>& SceneManager::dataError() const { return AssetDatabase::Of(world_).error(); }

// With a duration of 2 seconds, progress is 0.25 after 0.5 seconds and is held at 0.9 after 1.9,
// where the ratio would be 0.95. The duration applies to unloads as well, while failed requests
// wait only for the next frame.
bool SceneManager::Due(Pending& p, double now) const {
    if (p.frame >= world_.time().frameCount) return false;  // never in the frame of the request
    if (p.op->failed_) return true;
    const double elapsed = now - p.start;
    // Ten steps of 0.1 add up to slightly less than 1, so without the slack a load of 1 second
    // would end a frame late.
    if (loadDuration_ > 0 && elapsed + kTimeSlack < loadDuration_) {
        p.op->progress_ = static_cast<float>(std::min(0.9, elapsed / loadDuration_));
        return false;
    }
    return true;
}

void SceneManager::Advance() {
    if (pending_.empty()) return;
    const double now = world_.clock().Now();
    // Finishing runs hooks that may ask for more loads; those wait for a later frame.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (!Due(pending_[i], now)) continue;
        // Work on a copy, because a handler that requests another load can grow pending_ and move
        // its elements. The emptied op marks the entry as finished, and a request added meanwhile
        // carries the current frame number, so Due holds it back.
        Pending p = pending_[i];
        pending_[i].op.reset();
        if (p.op->failed_) {
            p.op->done_ = true;
            p.op->completed.Invoke(*p.op);
        } else if (p.unload) {
            FinishUnload(p);
        } else {
            FinishLoad(p);
        }
    }
    // Entries are removed only after the loop, so the indices stay valid while it runs.
    std::erase_if(pending_, [](const Pending& p) { return !p.op; });
}

// The result is complete before the event is raised, so handlers can read the error at once.
void SceneManager::Fail(Pending& p, std::string message) {
    p.op->failed_ = true;
    p.op->error_ = std::move(message);
    p.op->done_ = true;
    p.op->completed.Invoke(*p.op);
}

// Both callers follow this with FlushDestroyed, which completes the destruction before the scene
// is marked as unloaded.
void SceneManager::UnloadObjects(Scene* scene) {
    for (GameObject* root : GetRootGameObjects(scene)) world_.Destroy(root);
}

Scene* SceneManager::Build(const HierarchyData& data, LoadSceneMode mode, std::string name) {
    if (mode == LoadSceneMode::Single) {
        // The old objects' disable and destroy hooks run before the new scene's creation hooks.
        std::vector<Scene*> old = loadedScenes();
        // The list was taken before anything is destroyed and covers only loaded scenes, so
        // objects that belong to a scene outside it stay.
        for (Scene* s : old) UnloadObjects(s);
        world_.FlushDestroyed();
        for (Scene* s : old) {
            s->isLoaded = false;
            sceneUnloaded.Invoke(s);
        }
    }
    auto owned = std::make_unique<Scene>();
    Scene* scene = owned.get();
    scene->handle = nextHandle_++;
    scene->name = std::move(name);
    scene->path = data.file;
    scene->isLoaded = true;
    scenes_.push_back(std::move(owned));
    // An additive load normally leaves the active scene alone; it takes over only when there is no
    // loaded scene in that role.
    if (mode == LoadSceneMode::Single || !world_.activeScene() || !world_.activeScene()->isLoaded) {
        world_.SetActiveScene(scene);
    }
    if (mode == LoadSceneMode::Single) world_.time().levelLoadTime = world_.time().time;

    AssetDatabase& db = AssetDatabase::Of(world_);
    std::vector<GameObject*> roots = HierarchyBuilder::Build(world_, data, nullptr, db.registry(), &db);
    // A file without any objects is a valid empty scene. No roots counts as a failure only when
    // the data lists some.
    if (roots.empty() && !data.roots.empty()) {
        scene->isLoaded = false;
        return nullptr;
    }
    // Moving the roots comes before activation, so that hooks run then find their objects in the
    // new scene, even when another scene is active.
    for (GameObject* r : roots) world_.MoveToScene(r, scene);
    world_.ActivateBuilt(roots);
    return scene;
}

void SceneManager::FinishLoad(Pending& p) {
    AssetDatabase& db = AssetDatabase::Of(world_);
    DataError err;
    auto data = db.LoadScene(p.name, &err);
    if (!data) {
        db.Report(err);
        Fail(p, err.message);
        return;
    }
    Scene* scene = Build(*data, p.mode, p.name);
    if (!scene) {
        Fail(p, "the scene's objects could not be made");
        return;
    }
    p.op->scene_ = scene;
    p.op->progress_ = 1;
    p.op->done_ = true;
    // The operation is filled in before either event, so handlers of sceneLoaded already see it as
    // done.
    sceneLoaded.Invoke(scene, p.mode);
    p.op->completed.Invoke(*p.op);
}

void SceneManager::FinishUnload(Pending& p) {
    Scene* scene = p.target;
    // The scene may have gone since the request, for example through a single load that was queued
    // earlier.
    if (!scene->isLoaded) {
        Fail(p, "not loaded");
        return;
    }
    UnloadObjects(scene);
    world_.FlushDestroyed();
    scene->isLoaded = false;
    // isLoaded is already false, so the list cannot offer the scene being unloaded as its own
    // replacement.
    if (world_.activeScene() == scene) {
        auto loaded = loadedScenes();
        if (!loaded.empty()) world_.SetActiveScene(loaded.front());
    }
    p.op->progress_ = 1;
    p.op->done_ = true;
    sceneUnloaded.Invoke(scene);
    p.op->completed.Invoke(*p.op);
}

// Bypasses the queue and has no operation: the scene is built and sceneLoaded raised before this
// returns.
Scene* SceneManager::LoadNow(const HierarchyData& data, LoadSceneMode mode) {
    Scene* scene = Build(data, mode, data.name);
    if (scene) sceneLoaded.Invoke(scene, mode);
    return scene;
}

}  // namespace Engine
