#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

void QualityLevels::Reflect(TypeBuilder<QualityLevels>& t) { t.Field("names", &QualityLevels::names); }

void QualitySettings::SetLevels(std::vector<std::string> names) {
    names_ = std::move(names);
    if (names_.empty())
        level_ = -1;
    else
        level_ = std::clamp(level_, 0, static_cast<int>(names_.size()) - 1);
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    if (index < 0 || index >= static_cast<int>(names_.size())) {
        Debug::LogWarning("Quality level {} is not one of the project's {} levels", index, names_.size());
        return;
    }
    level_ = index;
    expensive_ = applyExpensiveChanges;
}

void QualitySettings::Reset() {
    names_.clear();
    level_ = -1;
    expensive_ = false;
}

}  // namespace Engine
