/*
 * Sets up tweening during the creation phase. The Tween component sits on the initialiser's object
 * and so lasts across scene loads, while the static Init receives the list sizes and the log
 * switch from this module's data.
 */
#include "framework/init/TweenInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"
#include "framework/tween/Tween.h"

namespace Orvane {

void TweenInitModule::Reflect(Engine::TypeBuilder<TweenInitModule>& t) {
    t.Base<InitModule>()
        .Field("tweensUpdateCount", &TweenInitModule::tweensUpdateCount)
        .Field("tweensFixedUpdateCount", &TweenInitModule::tweensFixedUpdateCount)
        .Field("tweensLateUpdateCount", &TweenInitModule::tweensLateUpdateCount)
        .Field("systemLogs", &TweenInitModule::systemLogs);
}

void TweenInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.gameObject().AddComponent<Tween>();
    Tween::Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, systemLogs);
}

}  // namespace Orvane
