/*
 * Holds the quality levels as static state with an index to the current one. SetLevels corrects
 * the values in its own copy of the list, then moves that list in and fits the index to it.
 * SetQualityLevel only moves the index, and current() looks the level up anew on each call.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {
namespace {

// Brings a value into its range, saying so when it was outside.
template <class T>
T Checked(const QualityLevel& level, const char* field, T value, T lo, T hi) {
    // Comparisons with NaN are false, so std::clamp would return it unchanged. It becomes the
    // upper bound instead: a NaN renderScale ends as 1.
    const bool number = !std::isnan(static_cast<double>(value));
    const T fixed = number ? std::clamp(value, lo, hi) : hi;
    if (fixed != value || !number)
        Debug::LogWarning("Quality level '{}': {} {} is outside {} to {}; {} is used", level.name, field, value, lo, hi, fixed);
    return fixed;
}

}  // namespace

void QualityLevel::Reflect(TypeBuilder<QualityLevel>& t) {
    t.Field("name", &QualityLevel::name)
        .Field("shadows", &QualityLevel::shadows)
        .Field("shadowResolution", &QualityLevel::shadowResolution)
        .Field("shadowDistance", &QualityLevel::shadowDistance)
        .Field("renderScale", &QualityLevel::renderScale)
        .Field("antiAliasing", &QualityLevel::antiAliasing);
}

void QualityLevels::Reflect(TypeBuilder<QualityLevels>& t) { t.Field("levels", &QualityLevels::levels); }

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    for (QualityLevel& l : levels) {
        l.shadowResolution = Checked(l, "shadowResolution", l.shadowResolution, 256, 4096);
        l.shadowDistance = Checked(l, "shadowDistance", l.shadowDistance, 5.0f, 500.0f);
        l.renderScale = Checked(l, "renderScale", l.renderScale, 0.25f, 1.0f);
        // After the clamp the count is rounded down, without a log: 7 becomes 4, 3 becomes 2 and 1
        // becomes 0.
        const int aa = Checked(l, "antiAliasing", l.antiAliasing, 0, 8);
        // Sample counts are powers of two; one sample is none.
        l.antiAliasing = aa >= 8 ? 8 : aa >= 4 ? 4 : aa >= 2 ? 2 : 0;
    }
    levels_ = std::move(levels);
    // The empty case stands apart because std::clamp needs a lower bound no higher than the upper
    // one. Filling an empty list takes the index from -1 to 0.
    if (levels_.empty())
        level_ = -1;
    else
        level_ = std::clamp(level_, 0, static_cast<int>(levels_.size()) - 1);
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    if (index < 0 || index >= static_cast<int>(levels_.size())) {
        Debug::LogWarning("Quality level {} is not one of the project's {} levels", index, levels_.size());
        return;
    }
    level_ = index;
    expensive_ = applyExpensiveChanges;
}

const QualityLevel& QualitySettings::current() {
    // The result is a reference: one into levels_ is no longer valid after SetLevels or Reset.
    static const QualityLevel plain;
    return level_ >= 0 && level_ < static_cast<int>(levels_.size()) ? levels_[static_cast<std::size_t>(level_)] : plain;
}

void QualitySettings::Reset() {
    levels_.clear();
    level_ = -1;
    expensive_ = false;
}

}  // namespace Engine
