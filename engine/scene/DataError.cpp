/*
 * Builds the error's message from its parts, leaving out the empty ones. For example, file
 * "a.json", component "Foo", field "speed" and what "bad" give "a.json: component 'Foo', field
 * 'speed': bad".
 */
#include "engine/scene/DataError.h"

namespace Engine {

DataError DataError::Make(std::string file, std::string object, std::string component, std::string field,
                          std::string what) {
    // The parameters are moved from here, so the code below reads e.
    DataError e{std::move(file), std::move(object), std::move(component), std::move(field), std::move(what), {}};
    std::string m = e.file;
    std::string where;
    if (!e.object.empty()) where += "object '" + e.object + "'";
    if (!e.component.empty()) where += (where.empty() ? "" : ", ") + std::string("component '") + e.component + "'";
    if (!e.field.empty()) where += (where.empty() ? "" : ", ") + std::string("field '") + e.field + "'";
    if (!where.empty()) m += ": " + where;
    m += ": " + e.what;
    e.message = std::move(m);
    return e;
}

}  // namespace Engine
