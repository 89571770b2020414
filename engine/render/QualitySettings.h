#pragma once
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Engine {

template <class T>
class TypeBuilder;

// The project's quality levels by name, in order (data: assets/data/QualityLevels.json).
class QualityLevels final : public DataAsset {
public:
    std::vector<std::string> names;
    static void Reflect(TypeBuilder<QualityLevels>& t);
};

// The current quality level: an index into the project's levels. The renderer reads it; the
// level is kept as state in headless runs too.
class QualitySettings {
public:
    static const std::vector<std::string>& names() { return names_; }
    // Replaces the levels; the current index is brought into the new range.
    static void SetLevels(std::vector<std::string> names);
    // -1 while the project has no levels.
    static int GetQualityLevel() { return level_; }
    // An index outside the levels is logged as a warning and changes nothing. The expensive
    // changes (those that rebuild render resources) are applied only when asked.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static bool lastAppliedExpensiveChanges() { return expensive_; }

    // Back to no levels (tests).
    static void Reset();

private:
    static inline std::vector<std::string> names_;
    static inline int level_ = -1;
    static inline bool expensive_ = false;
};

}  // namespace Engine
