/*
 * Resolves data assets through the current world's AssetDatabase and reports load failures there.
 * The header's Load calls LoadUntyped first and ReportWrongType only when a non-null asset fails
 * the cast, so a null result is not reported a second time.
 */
#include "engine/scene/Assets.h"

#include <string>

#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"

namespace Engine {

std::shared_ptr<DataAsset> Assets::LoadUntyped(std::type_index type, std::string_view name) {
    AssetDatabase& db = AssetDatabase::Of(World::current());
    DataError err;
    auto a = db.LoadAsset(type, name, &err);
    if (!a) db.Report(err);
    return a;
}

void Assets::ReportWrongType(std::string_view name) {
    AssetDatabase& db = AssetDatabase::Of(World::current());
    db.Report(DataError::Make(db.PathOf(AssetKind::Data, name), "", "", "",
                              "data asset '" + std::string(name) + "' is not of the requested class"));
}

bool Assets::Exists(std::string_view name) { return AssetDatabase::Of(World::current()).Exists(AssetKind::Data, name); }

}  // namespace Engine
