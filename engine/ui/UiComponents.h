#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the interface components (RectTransform, Canvas, CanvasScaler, GraphicRaycaster,
// CanvasGroup, Image, Text, Button, Mask, RectMask2D, the layout groups, LayoutElement,
// ContentSizeFitter) and their enums for data files.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine
