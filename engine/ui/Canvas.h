#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {

class Camera;
class RectTransform;
template <class T>
class TypeBuilder;

// How a root canvas sits in the world.
enum class RenderMode {
    // Over everything; canvas units are screen pixels divided by the scale factor, and world
    // coordinates of its elements are screen pixels from the bottom-left corner.
    ScreenSpaceOverlay = 0,
    // Filling the view of `worldCamera` at `planeDistance`; without a camera, as an overlay.
    ScreenSpaceCamera = 1,
    // An object in the world placed by its Transform (signs above characters).
    WorldSpace = 2,
};

// The root of a drawn interface tree. Screen-space root canvases size their rectangle to the
// screen (over the scale factor) and place themselves; nested canvases draw inside their root
// and take their own sorting order only with `overrideSorting`. A disabled canvas draws
// nothing below it and receives no pointer events.
class Canvas final : public Behaviour {
public:
    const char* TypeName() const override { return "Canvas"; }
    static void Reflect(TypeBuilder<Canvas>& t);
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* c);
    float planeDistance() const { return planeDistance_; }  ///< units in front of the camera, > 0
    void SetPlaneDistance(float d);
    // Higher orders draw over lower ones and are hit first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    // Screen pixels per canvas unit (screen-space roots; the canvas scaler sets it). > 0.
    float scaleFactor() const;
    void SetScaleFactor(float f);
    // Sprite pixels per canvas unit at scale 1 (images' natural sizes).
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    // The canvas that decides this one's sorting: itself when root or overriding, else above.
    const Canvas& sortingCanvas() const;
    // The camera that screen points of this canvas go through: none for overlays.
    Camera* eventCamera() const;
    // Drawn: this canvas and every canvas above it enabled, on an active object.
    bool IsDrawn() const;
    RectTransform& rectTransform() const;

    // Brings every canvas of the current world up to date now: scalers, screen rectangles,
    // layouts (the UI system does it once a frame, before drawing).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    bool registered_ = false;
};

}  // namespace Engine
