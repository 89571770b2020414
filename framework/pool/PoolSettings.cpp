/*
 * Builds and edits the description from which a Pool is made. Two constructors set the type to
 * match the form of template they take, a third reads the settings back from an existing pool, and
 * the setters return the same object so that calls can be chained.
 */
#include "framework/pool/PoolSettings.h"

#include "framework/pool/Pool.h"

namespace Orvane {

PoolSettings::PoolSettings(std::string name_, ObjectTemplate singleTemplate, int size_, bool willGrow,
                           Engine::Transform* container)
    : name(std::move(name_)),
      type(PoolType::Single),
      singlePoolTemplate(std::move(singleTemplate)),
      size(size_),
      autoSizeIncrement(willGrow),
      objectsContainer(container) {}

PoolSettings::PoolSettings(std::string name_, std::vector<MultiPoolTemplate> templates, int size_, bool willGrow,
                           Engine::Transform* container)
    : name(std::move(name_)),
      type(PoolType::Multi),
      multiPoolTemplatesList(std::move(templates)),
      size(size_),
      autoSizeIncrement(willGrow),
      objectsContainer(container) {}

// The template list is copied, so later edits to these settings leave the pool's own list alone.
PoolSettings::PoolSettings(const Pool& pool)
    : name(pool.Name()),
      type(pool.Type()),
      singlePoolTemplate(pool.SinglePoolTemplate()),
      multiPoolTemplatesList(pool.multiPoolTemplatesList),
      size(pool.Size()),
      autoSizeIncrement(pool.AutoSizeIncrement()),
      objectsContainer(pool.ObjectsContainer()) {}

PoolSettings& PoolSettings::SetName(std::string value) {
    name = std::move(value);
    return *this;
}
// Changes the type alone. Setting templates does not switch it either, so describing a multi pool
// from default settings takes both SetType and SetMultiTemplatesList.
PoolSettings& PoolSettings::SetType(PoolType value) {
    type = value;
    return *this;
}
PoolSettings& PoolSettings::SetSingleTemplate(ObjectTemplate value) {
    singlePoolTemplate = std::move(value);
    return *this;
}
PoolSettings& PoolSettings::SetMultiTemplatesList(std::vector<MultiPoolTemplate> value) {
    multiPoolTemplatesList = std::move(value);
    return *this;
}
PoolSettings& PoolSettings::SetSize(int value) {
    size = value;
    return *this;
}
PoolSettings& PoolSettings::SetAutoSizeIncrement(bool value) {
    autoSizeIncrement = value;
    return *this;
}
PoolSettings& PoolSettings::SetObjectsContainer(Engine::Transform* value) {
    objectsContainer = value;
    return *this;
}

// Assigning a default-built value takes the defaults from the header, so a field added there with
// an initialiser is reset without a change here.
void PoolSettings::Reset() { *this = PoolSettings(); }

}  // namespace Orvane
