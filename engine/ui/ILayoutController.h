#pragma once

namespace Engine {

// Sets rectangles during the layout, top-down, width before height. Self controllers (size
// fitters) size their own rectangle; the others (layout groups) place their children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool controlsSelf() const { return false; }
};

}  // namespace Engine
