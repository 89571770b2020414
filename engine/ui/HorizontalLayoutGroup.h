#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Lays its children out in one row, in sibling order.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Engine
