/*
 * Loads small canvases written as YAML and checks where their rectangles land, reading them either
 * from CanvasBounds or from the vertices that drawing emits. Values are ordered left, bottom,
 * right, top, with y pointing up. The expected numbers follow from a picture canvas of 512 by 288,
 * except where a test sets the screen size itself.
 */
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace {

constexpr size_t VERTICES_PER_QUAD = 6;

class InterfaceLayoutTest : public GameTest {
protected:
    static Vec4 BoundsOf(std::string_view name) {
        const Rect bounds = Find<RectTransform>(name)->CanvasBounds();
        return glm::round(Vec4(bounds.min, bounds.max));
    }

    /// Left, bottom, right and top of each quad drawn.
    static std::vector<Vec4> Quads() {
        DrawList list;
        Canvas::DrawAll(CanvasSpace::Picture, list);
        std::vector<Vec4> quads;
        for (size_t i = 0; i < list.Vertices().size(); i += VERTICES_PER_QUAD) {
            quads.emplace_back(Vec2(list.Vertices()[i].position), Vec2(list.Vertices()[i + 2].position));
        }
        return quads;
    }
};

TEST_F(InterfaceLayoutTest, AnchorsPivotsAndTransformsPlaceRectangles) {
    LoadSceneText(R"(
Canvas: {}
at: [7, 7, 7]
children:
  - name: Panel
    at: [10, -20]
    RectTransform: {anchor: TopLeft, size: [100, 50]}
    children:
      - {name: Corner, at: [-2, 3], RectTransform: {anchor: BottomRight, size: 10}}
      - {name: Inset, RectTransform: {anchor: Fill, size: [-8, -4]}}
      - {name: Mirrored, scale: [-1, 1, 1], RectTransform: {anchor: Left, size: [6, 2]}}
      - {name: Turned, turn: [0, 0, 90], RectTransform: {pivot: [0, 0], size: [6, 2]}}
)");
    // The top is 288 - 20 = 268 and the bottom 268 - 50 = 218; the canvas object's own position of
    // 7, 7, 7 has no say.
    EXPECT_EQ(BoundsOf("Panel"), Vec4(10, 218, 110, 268));
    EXPECT_EQ(BoundsOf("Corner"), Vec4(98, 221, 108, 231));
    EXPECT_EQ(BoundsOf("Inset"), Vec4(14, 220, 106, 266));
    EXPECT_EQ(BoundsOf("Mirrored"), Vec4(4, 242, 10, 244));
    // Its lower left corner sits at the panel's centre, (60, 243); a quarter turn sends the width
    // of 6 upward and the height of 2 to the left.
    EXPECT_EQ(BoundsOf("Turned"), Vec4(58, 243, 60, 249));
}

TEST_F(InterfaceLayoutTest, AnchoredAndLocalPositionsStayInStep) {
    LoadSceneText(R"(
Canvas: {space: Screen}
children:
  - name: Panel
    RectTransform: {anchor: Fill}
    children: [{name: Corner, at: [-2, 3], RectTransform: {anchor: BottomRight, size: 10}}]
)");
    const Ref<RectTransform> corner = Find<RectTransform>("Corner");
    Screen::SetSize(200, 100);
    RunFrames(1);
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(-2, 3));
    // Local positions count from the panel's centre, so the lower right anchor is (100, -50), and
    // adding (-2, 3) gives (98, -47).
    EXPECT_EQ(corner->Object().LocalPosition(), Vec3(98, -47, 0));

    corner->Object().SetLocalPosition({90, -40, 0});
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(-10, 10));

    const Ref<GameObject> copy = World::Instantiate(&corner->Object(), corner->Object().Parent());
    Find<RectTransform>("Panel")->SetWidth(100);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(-10, 10));
    // The anchored position holds while the anchor moves in to x = 50, so the local x becomes 50 -
    // 10 = 40.
    EXPECT_EQ(copy->LocalPosition(), Vec3(40, -40, 0));
}

TEST_F(InterfaceLayoutTest, FramesKeepTheirCornersAndLandOnWholePixels) {
    LoadSceneText("{Canvas: {}, children: [{RectTransform: {size: [41, 21]}, Image: {sprite: ui/inset}}]}");
    const std::vector<Vec4> quads = Quads();
    ASSERT_EQ(quads.size(), 9u);
    // Centred, the left edge would be 256 - 20.5 = 235.5; it lands on 236 and the frame stays 41
    // wide, with corners of 3 by 3.
    EXPECT_EQ(quads.front(), Vec4(236, 134, 239, 137));
    EXPECT_EQ(quads.back(), Vec4(274, 152, 277, 155));
}

TEST_F(InterfaceLayoutTest, DrawsWhatIsShownInOrderOfCanvasAndHierarchy) {
    LoadSceneText(R"(
Canvas: {}
children:
  - {Canvas: {order: 1}, children: [{RectTransform: {anchor: BottomLeft, size: 3}, Image: {fit: Solid}}]}
  - {RectTransform: {anchor: BottomLeft, size: 1}, Image: {fit: Solid}}
  - {RectTransform: {size: 9}, Image: {fit: Solid, enabled: false}, children: [{base: ui/box, Image: {}}]}
  - {active: false, children: [{RectTransform: {size: 9}, Image: {fit: Solid}}]}
  - {RectTransform: {anchor: BottomLeft, size: 2}, Image: {fit: Native, sprite: ui/emblem}}
)");
    // The canvas of order 1 draws last although it comes first in the scene; the disabled image
    // and the inactive branch leave no quad.
    EXPECT_EQ(Quads(), (std::vector<Vec4>{{0, 0, 1, 1}, {0, 0, 2, 2}, {0, 0, 3, 3}}));
}

}  // namespace
