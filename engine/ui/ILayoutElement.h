#pragma once

namespace Engine {

// What an element asks of the layout: sizes in the parent's units, -1 where it has no say.
// The layout calls the two calculations bottom-up (children first) before it reads the sizes
// of that axis, width before height (a wrapped text's height depends on its width).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object the highest priority with a say wins.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace Engine
