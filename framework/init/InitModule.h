#pragma once
#include <string>

#include "engine/scene/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

class Initialiser;

// One step of start-up, a data asset in the project's module list. The initialiser calls every
// module's creation step in list order, then every module's start step in list order.
class InitModule : public Engine::DataAsset {
public:
    std::string moduleName = "Default Module";

    virtual void CreateComponent(Initialiser& initialiser) = 0;
    virtual void StartInit(Initialiser& /*initialiser*/) {}

    static void Reflect(Engine::TypeBuilder<InitModule>& t);
};

}  // namespace Orvane
