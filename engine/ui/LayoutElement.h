/*
 * Supplies fixed layout sizes from plain members. The calculation methods of ILayoutElement keep
 * their empty defaults, so the sizes do not depend on a layout pass having run. Setters store the
 * value as given, and the layout sees it the next time it reads the element.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Overrides the sizes that the layout reads from an element's other components; -1 leaves a
// size to them. `ignoreLayout` takes the element out of its parent's layout group.
class LayoutElement final : public Behaviour, public ILayoutElement {
public:
    const char* TypeName() const override { return "LayoutElement"; }
    static void Reflect(TypeBuilder<LayoutElement>& t);

    void Awake() override;
    // Not part of ILayoutElement, so code that wants to honour it has to look for this type
    // itself.
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { layoutPriority_ = v; }

private:
    bool ignoreLayout_ = false;
    // Every size starts at -1, so a newly added element changes no size until one is set; each
    // size can be overridden on its own.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // One above the interface's default of 0, which Image keeps: a preferred width set here wins
    // over the sprite's, while a width left at -1 still comes from the image.
    int layoutPriority_ = 1;
};

}  // namespace Engine
