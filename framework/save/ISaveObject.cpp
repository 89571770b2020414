/*
 * Names a record by its registered class, or by its typeid name when the registry has none.
 */
#include "framework/save/ISaveObject.h"

#include <typeinfo>

namespace Orvane {

std::string ISaveObject::ToString() const {
    const Engine::NrbfClass* cls = Engine::NrbfRegistry::Instance().ClassOf(*this);
    return cls ? cls->name() : typeid(*this).name();
}

}  // namespace Orvane
