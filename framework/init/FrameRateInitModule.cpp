/*
 * Feeds the display's current refresh rate through TargetFor once at creation: 120 Hz gives 120,
 * while 30 Hz gives 60.
 */
#include "framework/init/FrameRateInitModule.h"

#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {

void FrameRateInitModule::Reflect(Engine::TypeBuilder<FrameRateInitModule>& t) { t.Base<InitModule>(); }

void FrameRateInitModule::CreateComponent(Initialiser&) {
    Engine::Application::SetTargetFrameRate(TargetFor(Engine::Screen::currentResolution().refreshRate));
}

}  // namespace Orvane
