/*
 * Exposes the placeholder product's base fields to the type system, adding none.
 */
#include "progression/store/CommingSoonProduct.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void CommingSoonProduct::Reflect(Engine::TypeBuilder<CommingSoonProduct>& t) { t.Base<StoreProduct>(); }

}  // namespace Orvane::Kelporia
