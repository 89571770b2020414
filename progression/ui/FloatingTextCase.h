#pragma once
#include <memory>
#include <string>

#include "engine/scene/TypeBuilder.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/Pool.h"

namespace Orvane::Kelporia {

// One named floating-text style and its pool.
class FloatingTextCase {
public:
    std::string floatingTextStyleName;
    ObjectTemplate floatingTextBehaviour;  // template carrying a FloatingTextBaseBehaviour

    static void Reflect(Engine::TypeBuilder<FloatingTextCase>& t) {
        t.Field("floatingTextStyleName", &FloatingTextCase::floatingTextStyleName)
            .Field("floatingTextBehaviour", &FloatingTextCase::floatingTextBehaviour);
    }

    const std::string& FloatingTextStyleName() const { return floatingTextStyleName; }
    const ObjectTemplate& FloatingTextBehaviour() const { return floatingTextBehaviour; }
    Pool* FloatingTextPool() const { return floatingTextPool.get(); }
    // A pool named after the template: one copy made at once, more on demand.
    void Init();

private:
    std::shared_ptr<Pool> floatingTextPool;
};

}  // namespace Orvane::Kelporia
