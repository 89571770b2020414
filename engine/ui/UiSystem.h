#pragma once
#include <vector>

namespace Engine {

class World;
class Canvas;
class Graphic;
class Button;

// The interface of one world: its canvases and graphics, and the once-a-frame update of
// scalers, screen rectangles and layouts. Created on first use; it runs in the render phase
// (after late update and destruction), so what game code changed during the frame is laid out
// before drawing, as on the engine the game was designed on.
class UiSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Of(World& world);

    void Register(Canvas& c);
    void Unregister(Canvas& c);
    void Register(Graphic& g);
    void Unregister(Graphic& g);
    void Register(Button& b);
    void Unregister(Button& b);

    // Scalers and screen rectangles of the root canvases, every rectangle under them, the
    // layouts, then the buttons' colour states.
    void Update();
    // Sizes and places one root screen-space canvas for the present screen.
    void PlaceRootCanvas(Canvas& canvas);

    // Live canvases in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // Live graphics in the order they were enabled.
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    // Every drawn graphic, back to front: camera and world canvases, then overlays; within
    // those by sorting order, then root canvas (earlier enabled first), then hierarchy order
    // (a parent before its children, earlier siblings first).
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // Position of a live root canvas in `canvases()` (ties between roots of one order).
    int CanvasSequence(const Canvas& root) const;

    // Where a graphic stands in the drawing order.
    struct DrawKey {
        bool overlay = true;         // drawn after every camera and world canvas
        int sortingOrder = 0;        // of its sorting canvas
        int rootSequence = 0;        // of its root canvas
        const Canvas* root = nullptr;
        std::vector<int> path;       // sibling indices from the root canvas down to the graphic
    };
    DrawKey KeyOf(const Graphic& g) const;
    // Whether `a` is drawn before (under) `b`.
    static bool DrawsBefore(const DrawKey& a, const DrawKey& b);

    World& world() const { return world_; }

private:
    World& world_;
    int phaseHandler_ = 0;
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
    std::vector<Button*> buttons_;
};

}  // namespace Engine
