#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Lays its children out in one column, in sibling order.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    const char* TypeName() const override { return "VerticalLayoutGroup"; }
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& t);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Engine
