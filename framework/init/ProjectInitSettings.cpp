/*
 * Walks the one module list for both phases of start-up. The initialiser calls Init from Awake and
 * StartInit from Start, so a start step can count on the creation steps of the whole list having
 * run.
 */
#include "framework/init/ProjectInitSettings.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"

namespace Orvane {
namespace {

// An empty slot is skipped with a message.
template <class F>
void ForEachModule(const std::vector<std::shared_ptr<InitModule>>& modules, F&& f) {
    for (std::size_t i = 0; i < modules.size(); ++i) {
        InitModule* m = modules[i].get();
        if (!m) {
            // The index counts from zero, so the second slot is reported as 1. The modules after
            // an empty slot still run.
            Engine::Debug::LogError("[Initialiser]: Init module {} of the list is empty and is skipped!", i);
            continue;
        }
        f(*m);
    }
}

}  // namespace

void ProjectInitSettings::Init(Initialiser& initialiser) {
    ForEachModule(initModules, [&](InitModule& m) { m.CreateComponent(initialiser); });
}

void ProjectInitSettings::StartInit(Initialiser& initialiser) {
    ForEachModule(initModules, [&](InitModule& m) { m.StartInit(initialiser); });
}

void ProjectInitSettings::Reflect(Engine::TypeBuilder<ProjectInitSettings>& t) {
    t.Field("initModules", &ProjectInitSettings::initModules);
}

}  // namespace Orvane
