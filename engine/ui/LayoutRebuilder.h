#pragma once

namespace Engine {

class RectTransform;

// Runs the layout of a branch now: sizes asked bottom-up then set top-down, first for widths,
// then for heights. Only live components take part; a disabled layout group leaves its
// children where they are.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine
