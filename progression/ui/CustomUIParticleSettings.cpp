/*
 * Registers the emission settings with the type builder under string names; these are separate
 * from the member names, so renaming a member in code does not change the name it is registered
 * under.
 */
#include "progression/ui/CustomUIParticleSettings.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void CustomUIParticleSettings::Reflect(Engine::TypeBuilder<CustomUIParticleSettings>& t) {
    t.Field("sprite", &CustomUIParticleSettings::sprite)
        .Field("lifetime", &CustomUIParticleSettings::lifetime)
        .Field("emissionPerSecond", &CustomUIParticleSettings::emissionPerSecond)
        .Field("angle", &CustomUIParticleSettings::angle)
        .Field("speed", &CustomUIParticleSettings::speed)
        .Field("scaleCurve", &CustomUIParticleSettings::scaleCurve);
}

}  // namespace Orvane::Kelporia
