/*
 * Checks the shape CanvasDrawer builds for a partly filled image: its area for a given fill
 * amount, the side it grows from and the direction a radial fill turns. Each test sets the fill
 * properties on one Image, asks for the polygon and looks at the points themselves, so nothing has
 * to be drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/gl/CanvasDrawer.h"
#include "engine/ui/Image.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Gl::Testing {
namespace {

// Sums the triangles that share the first point, each half the length of a cross product. The
// absolute value makes winding irrelevant, so clockwise and anticlockwise fills measure alike.
// Fewer than three points give zero, as an amount of 0 needs.
float Area(const std::vector<Vector2>& fan) {
    float a = 0;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 u = fan[i] - fan[0], v = fan[i + 1] - fan[0];
        a += 0.5f * std::fabs(u.x * v.y - u.y * v.x);
    }
    return a;
}

class FillPolygonTest : public Engine::Testing::WorldTest {
protected:
    Image* image = Create("Fill")->AddComponent<Image>();
};

// On a square every method's filled share is its fill amount, by symmetry at these amounts.
TEST_F(FillPolygonTest, TheFilledAreaFollowsTheAmount) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float share;
    };
    // Radial amounts are shares of an angle, and match shares of area only where symmetry helps. A
    // 90 degree fill at 0.5 cuts the square along its diagonal, but at 0.3 it would sweep 27
    // degrees and cover tan(27) / 2, about 0.255.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.3f, 0.3f}, {Image::FillMethod::Horizontal, 1, 0.7f, 0.7f},
        {Image::FillMethod::Vertical, 1, 0.25f, 0.25f}, {Image::FillMethod::Radial360, 0, 0.5f, 0.5f},
        {Image::FillMethod::Radial360, 3, 0.25f, 0.25f}, {Image::FillMethod::Radial360, 2, 1.0f, 1.0f},
        {Image::FillMethod::Radial180, 0, 0.5f, 0.5f},  {Image::FillMethod::Radial90, 2, 0.5f, 0.5f},
        {Image::FillMethod::Radial90, 0, 1.0f, 1.0f},   {Image::FillMethod::Radial360, 1, 0.0f, 0.0f},
    };
    const Rect r{10, 20, 100, 100};
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        EXPECT_NEAR(Area(CanvasDrawer::FillPolygon(r, *image)), c.share * 10000.0f, 5.0f)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
}

TEST_F(FillPolygonTest, HorizontalFillsGrowFromTheirOriginAndStayInTheRectangle) {
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    image->SetFillOrigin(1);  // from the right
    const auto fan = CanvasDrawer::FillPolygon(Rect{0, 0, 200, 50}, *image);
    for (const Vector2& p : fan) {
        // A quarter of the 200 width is 50, so a fill from the right starts at x = 150.
        EXPECT_GE(p.x, 150.0f - 1e-3f);
        EXPECT_LE(p.x, 200.0f + 1e-3f);
    }
}

// Clockwise from the top, a quarter is the upper-right quarter; the other way the upper-left.
TEST_F(FillPolygonTest, RadialFillsTurnTheWayTheyAreSet) {
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(2);
    image->SetFillAmount(0.25f);
    for (bool clockwise : {true, false}) {
        image->SetFillClockwise(clockwise);
        for (const Vector2& p : CanvasDrawer::FillPolygon(Rect{0, 0, 100, 100}, *image)) {
            // Y grows upwards here, so the upper half begins at 50; both directions start at the
            // top and stay above the middle.
            EXPECT_GE(p.y, 50.0f - 1e-3f);
            if (clockwise) EXPECT_GE(p.x, 50.0f - 1e-3f);
            else EXPECT_LE(p.x, 50.0f + 1e-3f);
        }
    }
}

}  // namespace
}  // namespace Engine::Gl::Testing
