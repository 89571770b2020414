/*
 * Times Instantiate on a small template whose root carries reflected fields and a reference to one
 * of its own children. The component type and the template source are registered first, then each
 * pass makes one copy. Copies pile up in a vector and are destroyed in batches with the timer
 * paused.
 */
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

using namespace Engine;

namespace {

// Covers the kinds of field a copy has to carry: a number, a string, a reference to another
// object's transform and a list of vectors.
class BenchCrate : public Behaviour {
public:
    float weight = 1;
    std::string label;
    Handle<Transform> lid;
    std::vector<Vector3> slots;
    // These names are the keys used under "fields" in kCrate; "lid": 2 there points to the child
    // whose id is 2.
    static void Reflect(TypeBuilder<BenchCrate>& t) {
        t.Field("weight", &BenchCrate::weight).Field("label", &BenchCrate::label).Field("lid", &BenchCrate::lid)
            .Field("slots", &BenchCrate::slots);
    }
};

// A pooled item's template: a root with fields and a reference, and four parts.
constexpr const char* kCrate = R"({
  "components": [{"type": "BenchCrate", "fields": {"weight": 2.5, "label": "fish", "lid": 2,
                  "slots": [[0, 0, 0], [0, 0.5, 0], [0, 1, 0]]}}],
  "children": [
    {"id": 2, "name": "Lid", "position": [0, 1, 0]},
    {"name": "Side A", "position": [0.5, 0.5, 0]},
    {"name": "Side B", "position": [-0.5, 0.5, 0], "components": [{"type": "BenchCrate", "fields": {"weight": 1}}]},
    {"name": "Base", "scale": [1, 0.1, 1]}]})";

// One copy of a prepared template (five objects, two components, one reference).
void BM_InstantiateTemplate(benchmark::State& state) {
    ComponentRegistry::Instance().Register<BenchCrate>("BenchCrate");
    World world;
    AssetDatabase::Of(world).SetRoots({});
    AssetDatabase::Of(world).AddSource(AssetKind::Template, "BenchCrate", kCrate);
    TemplateRef crate("BenchCrate");
    std::vector<GameObject*> made;
    // Room for at least 65536 copies, so push_back doesn't reallocate inside the timed part.
    made.reserve(1 << 16);
    for (auto _ : state) {
        made.push_back(Instantiate(crate));
        // A full vector triggers the clean-up. Clearing keeps the capacity, so the next batch
        // fills the same storage.
        if (made.size() == made.capacity()) {
            state.PauseTiming();
            for (GameObject* g : made) world.Destroy(g);
            world.FlushDestroyed();
            made.clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
