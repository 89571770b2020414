/*
 * Binds the data fields of a spray case; templ is stored as "template", a reserved word in C++.
 */
#include "framework/currencies/FloatingCloudCase.h"

namespace Orvane {

void FloatingCloudCase::Reflect(Engine::TypeBuilder<FloatingCloudCase>& t) {
    t.Field("name", &FloatingCloudCase::name)
        .Field("template", &FloatingCloudCase::templ)
        .Field("cloudRadius", &FloatingCloudCase::cloudRadius);
}

}  // namespace Orvane
