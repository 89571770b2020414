#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Sizes its own rectangle to its content's minimum or preferred size (a text, or the layout
// group on the same object), axis by axis, keeping the anchors.
class ContentSizeFitter final : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    const char* TypeName() const override { return "ContentSizeFitter"; }
    static void Reflect(TypeBuilder<ContentSizeFitter>& t);

    void Awake() override;
    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m) { horizontalFit_ = m; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m) { verticalFit_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsSelf() const override { return true; }

private:
    void Fit(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Engine
