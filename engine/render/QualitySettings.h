#pragma once
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Engine {

template <class T>
class TypeBuilder;

// What one quality level draws. The defaults are the plainest picture: no shadows, full
// resolution, no multisampling.
struct QualityLevel {
    std::string name;
    bool shadows = false;         ///< the sun casts shadows
    int shadowResolution = 1024;  ///< texels along each side of the shadow map, [256, 4096]
    float shadowDistance = 60;    ///< metres from the camera that shadows reach, [5, 500]
    float renderScale = 1;        ///< the world's resolution over the screen's, [0.25, 1]
    int antiAliasing = 0;         ///< samples a pixel: 0 (none), 2, 4 or 8

    static void Reflect(TypeBuilder<QualityLevel>& t);
};

// The project's quality levels, in order (data: assets/data/QualityLevels.json).
class QualityLevels final : public DataAsset {
public:
    std::vector<QualityLevel> levels;
    static void Reflect(TypeBuilder<QualityLevels>& t);
};

// The current quality level: an index into the project's levels. The renderer reads it every
// frame, so a change shows in the next frame drawn; the level is kept as state in headless runs
// too.
class QualitySettings {
public:
    static const std::vector<QualityLevel>& levels() { return levels_; }
    // Replaces the levels; the current index is brought into the new range. Values outside
    // their ranges are logged and brought into them.
    static void SetLevels(std::vector<QualityLevel> levels);
    // -1 while the project has no levels.
    static int GetQualityLevel() { return level_; }
    // An index outside the levels is logged as a warning and changes nothing. The expensive
    // changes (those that rebuild render resources) are applied only when asked.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static bool lastAppliedExpensiveChanges() { return expensive_; }
    // What the current level draws (the defaults while there is none).
    static const QualityLevel& current();

    // Back to no levels (tests).
    static void Reset();

private:
    static inline std::vector<QualityLevel> levels_;
    static inline int level_ = -1;
    static inline bool expensive_ = false;
};

}  // namespace Engine
