#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/TypeBuilder.h"
#include "framework/core/SimpleCallback.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/Pool.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// One kind of currency spray: the icon it throws and how far the icons drift apart.
class FloatingCloudCase {
public:
    std::string name;
    ObjectTemplate templ;     // one icon (an image); "template" in data
    float cloudRadius = 100;  // canvas units the icons drift from the start, >= 0

    static void Reflect(Engine::TypeBuilder<FloatingCloudCase>& t);

    Pool* GetPool() const { return pool.get(); }
    void SetPool(std::shared_ptr<Pool> p) { pool = std::move(p); }

    // The spray now flying, so that a later spray that takes its icons back still pays it.
    struct Spray {
        SimpleCallback onHit;
        bool hit = false;
        std::vector<std::shared_ptr<TweenCase>> tweens;
    };
    std::shared_ptr<Spray> activeSpray;

private:
    std::shared_ptr<Pool> pool;
};

}  // namespace Orvane
