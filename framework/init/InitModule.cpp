/*
 * Exposes moduleName, which concrete modules inherit by naming InitModule as their base.
 */
#include "framework/init/InitModule.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane {

void InitModule::Reflect(Engine::TypeBuilder<InitModule>& t) { t.Field("moduleName", &InitModule::moduleName); }

}  // namespace Orvane
