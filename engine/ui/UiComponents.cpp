/*
 * Fills a component registry with the interface's component types and with the text names of the
 * enums they use. It runs in two stages, first the component types in one chained expression, then
 * one name table per enum. The function keeps no state of its own; everything goes into the
 * registry passed in. A new interface component or enum meant for data files needs an entry here
 * as well as its own class.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

void RegisterUiComponents(ComponentRegistry& r) {
    // The template argument picks the C++ type and the string is the name it is registered under.
    // For Text and ScrollRect that string equals what TypeName() returns, so the two places need
    // to change together. Changing a string here also changes the name that data has to use.
    r.Register<RectTransform>("RectTransform")
        .Register<Canvas>("Canvas")
        .Register<CanvasScaler>("CanvasScaler")
        .Register<GraphicRaycaster>("GraphicRaycaster")
        .Register<CanvasGroup>("CanvasGroup")
        .Register<Image>("Image")
        .Register<Text>("Text")
        .Register<Button>("Button")
        .Register<Mask>("Mask")
        .Register<Outline>("Outline")
        .Register<RectMask2D>("RectMask2D")
        .Register<ScrollRect>("ScrollRect")
        .Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Register<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Register<GridLayoutGroup>("GridLayoutGroup")
        .Register<LayoutElement>("LayoutElement")
        .Register<ContentSizeFitter>("ContentSizeFitter");
    // Here and in the tables below, each name is paired with the enumerator itself, not with a
    // number. Reordering or renumbering an enum leaves its table valid, but a new enumerator has
    // no name until it gets an entry.
    r.Enum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                        {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                        {"WorldSpace", RenderMode::WorldSpace}});
    r.Enum<CanvasScaler::ScaleMode>({{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                     {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    r.Enum<CanvasScaler::ScreenMatchMode>({{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                           {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                                           {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    // This type is used by Text's reflected alignment field. The table's order is free, but the
    // enum's numeric values are not: the alignment helpers compute with them. "LowerCenter" is 7,
    // so 7 % 3 gives column 1 and a horizontal factor of 0.5, and 7 / 3 gives row 2 and a vertical
    // factor of 1.
    r.Enum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                        {"UpperCenter", TextAnchor::UpperCenter},
                        {"UpperRight", TextAnchor::UpperRight},
                        {"MiddleLeft", TextAnchor::MiddleLeft},
                        {"MiddleCenter", TextAnchor::MiddleCenter},
                        {"MiddleRight", TextAnchor::MiddleRight},
                        {"LowerLeft", TextAnchor::LowerLeft},
                        {"LowerCenter", TextAnchor::LowerCenter},
                        {"LowerRight", TextAnchor::LowerRight}});
    r.Enum<Image::Type>({{"Simple", Image::Type::Simple},
                         {"Sliced", Image::Type::Sliced},
                         {"Tiled", Image::Type::Tiled},
                         {"Filled", Image::Type::Filled}});
    r.Enum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                               {"Vertical", Image::FillMethod::Vertical},
                               {"Radial90", Image::FillMethod::Radial90},
                               {"Radial180", Image::FillMethod::Radial180},
                               {"Radial360", Image::FillMethod::Radial360}});
    r.Enum<Button::Transition>({{"None", Button::Transition::None}, {"ColorTint", Button::Transition::ColorTint}});
    // Shares its four names with TextAnchor, yet is a separate C++ type with a table of its own.
    // An entry added to one does not extend the other.
    r.Enum<GridLayoutGroup::Corner>({{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                     {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                     {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                     {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    // "Horizontal" and "Vertical" also name fill methods of Image; the template argument tells the
    // two tables apart.
    r.Enum<GridLayoutGroup::Axis>({{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                   {"Vertical", GridLayoutGroup::Axis::Vertical}});
    r.Enum<GridLayoutGroup::Constraint>({{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                         {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                         {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    r.Enum<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                        {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
}

}  // namespace Engine
