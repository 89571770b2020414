/*
 * Loads a template's data on first use and keeps it in the reference for later calls.
 */
#include "engine/scene/TemplateRef.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"

namespace Engine {

std::shared_ptr<const HierarchyData> TemplateRef::Resolve() const {
    if (data_ || name_.empty()) return data_;
    World* world = World::currentOrNull();
    if (!world) {
        Debug::LogError("Template '{}' cannot be loaded without a world.", name_);
        return nullptr;
    }
    AssetDatabase& db = AssetDatabase::Of(*world);
    DataError err;
    data_ = db.LoadTemplate(name_, &err);
    // Nothing is kept after a failure, so the next call tries the load again.
    if (!data_) db.Report(err);
    return data_;
}

}  // namespace Engine
