#pragma once
#include <memory>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "framework/init/InitModule.h"

namespace Orvane {

class Initialiser;

// The project's start-up list: which init modules run, in which order.
class ProjectInitSettings : public Engine::DataAsset {
public:
    std::vector<std::shared_ptr<InitModule>> initModules;

    const std::vector<std::shared_ptr<InitModule>>& InitModules() const { return initModules; }

    // Every module's creation step, in list order.
    void Init(Initialiser& initialiser);
    // Every module's start step, in list order.
    void StartInit(Initialiser& initialiser);

    static void Reflect(Engine::TypeBuilder<ProjectInitSettings>& t);
};

}  // namespace Orvane
