/*
 * Checks small interface components against the clock: a film clip, a blinking sign, map markers
 * and a spinner. A test loads a scene from text, runs frames or steps, and reads back what was
 * drawn or where things stand. Setting the clock's scale to 0 imitates a pause.
 */
#include <fstream>
#include <sstream>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/ui_video_clip.h"

namespace {

using WidgetTest = GameTest;

TEST_F(WidgetTest, AClipShowsOnlyOncePreparedAndLoopsDuringAPause) {
    const std::string file = testing::TempDir() + "greenward_film.png";
    Bitmap(8, 4).SavePng(file);
    // The content is held as a string, so the file can be removed right after.
    AddContent("films/test.png",
               (std::stringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str());
    std::remove(file.c_str());
    LoadSceneText(R"(
Canvas: {}
children: [{name: Clip, RectTransform: {size: [4, 2]}, FlipBook: {film: test}, UIVideoClip: {}}]
)");
    // Gives the texture corner of the first vertex drawn, or nothing when the canvas draws
    // nothing.
    const auto shownCorner = []() -> std::optional<Vec2> {
        DrawList list;
        Canvas::DrawAll(CanvasSpace::Picture, list);
        return list.Vertices().empty() ? std::nullopt : std::optional(list.Vertices()[0].uv);
    };
    Clock::SetScale(0);
    Find<UIVideoClip>("Clip")->Play();
    EXPECT_FALSE(shownCorner());
    RunFrames(2);
    // The 8 by 4 sheet holds four pictures of 4 by 2, so corners move by half. The fifth entry
    // repeats the first: the film loops.
    for (const Vec2& corner : {Vec2(0, 0.5f), Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(0.5f, 0), Vec2(0, 0.5f)}) {
        EXPECT_EQ(shownCorner(), corner);
        RunFrames(4);
    }
    Find<UIVideoClip>("Clip")->Stop();
    EXPECT_FALSE(shownCorner());
}

TEST_F(WidgetTest, BlinkingTakesChildrenAlongAndKeepsItsTwoTimes) {
    LoadSceneText(
        "children: [{name: Sign, Text: {}, UIBlink: {OnTime: 0.5, OffTime: 1}, children: [{name: Dot}]}]");
    // Steps add up to 24, 28, 74 and 79, closing in on both changes.
    for (const auto& [steps, on] : {std::pair{24, true}, {4, false}, {46, false}, {5, true}}) {
        RunSteps(steps);
        EXPECT_EQ(Find<Text>("Sign")->Enabled(), on);
        EXPECT_EQ(static_cast<bool>(World::Find("Dot")), on);
    }
}

TEST_F(WidgetTest, MarkersAndSpinnersGoOnDuringAPause) {
    LoadSceneText(R"(
children:
  - {name: Dot, RectTransform: {}, UIMapMarker: {}}
  - {name: Arrow, RectTransform: {}, UIMapMarker: {arrow: true}}
  - {name: Spinner, UISpriteRotator: {rate: 10}})");
    Clock::SetScale(0);
    RunFrames(1);
    EXPECT_EQ(Find<RectTransform>("Dot")->Size(), Vec2(7));
    EXPECT_EQ(Find<RectTransform>("Arrow")->AnchoredPosition().y, -1);
    RunSeconds(1.6f);
    EXPECT_EQ(Find<RectTransform>("Dot")->Size(), Vec2(5));
    EXPECT_EQ(Find<RectTransform>("Arrow")->AnchoredPosition().y, 0);
    // A rate of 10 over 1.6 seconds gives 16 degrees.
    EXPECT_NEAR(World::Find("Spinner")->LocalEulerAngles().z, 16, 0.5f);
}

}  // namespace
