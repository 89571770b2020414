#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {

// A world with a 1080 x 1920 portrait screen and helpers to build interface trees.
class UiTest : public WorldTest {
protected:
    UiTest() { Screen::SetResolution(1080, 1920); }

    // A root overlay canvas that receives the pointer.
    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = Create(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<GraphicRaycaster>();
        return *canvas;
    }

    // A child rectangle with point anchors at `anchor`, centred pivot.
    RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 size, Vector2 anchoredPosition = {0, 0},
                            Vector2 anchor = {0.5f, 0.5f}) {
        GameObject* go = Create(name, &parent);
        RectTransform& rt = RectTransform::Of(*go);
        rt.SetAnchors(anchor, anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchoredPosition);
        return rt;
    }

    Image& MakeImage(const std::string& name, Transform& parent, Vector2 size, Vector2 anchoredPosition = {0, 0}) {
        RectTransform& rt = MakeRect(name, parent, size, anchoredPosition);
        return *rt.gameObject().AddComponent<Image>();
    }

    // Screen pixels of a rectangle's corners: lower-left and upper-right.
    static std::pair<Vector2, Vector2> ScreenBox(const RectTransform& rt) {
        auto c = rt.GetWorldCorners();
        return {Vector2(c[0]), Vector2(c[2])};
    }

    // Plays a scripted tap (press, then release a frame later) and the frames it takes.
    void Tap(Vector2 at) { TapAndRelease(at, at); }
    void TapAndRelease(Vector2 pressAt, Vector2 releaseAt) {
        ScriptedInput in(*world);
        in.PressAt(pressAt).DragTo(releaseAt, 1).Release();
        StepFrames(4);
    }
};

}  // namespace Engine::Testing
