/*
 * Checks texts of the open interface against their boxes and the picture, and works out where
 * texts and buttons lie on the canvas, so that tests can compare or click. The text check walks
 * the texts under the GUI driver; the button search covers the whole world. A button found by its
 * number can be handed on to get a point on it.
 */
#include "menus/screen_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/ui/text.h"
#include "players/zub_button.h"
#include "ui/gui_driver.h"

namespace {

// Without GREENWARD_SHOTS in the environment nothing is drawn, so ordinary runs need no window.
// With it, the picture is saved before the checks, so a failing screen leaves one too.
void SavePictureIfWanted(const std::string& screen) {
    const char* folder = std::getenv("GREENWARD_SHOTS");
    if (!folder) return;
    Window::EnsureOffscreen();
    Rendering::CaptureScreen().SavePng(fmt::format("{}/{}.png", folder, screen));
}

}  // namespace

void ExpectLegible(const std::string& screen) {
    SavePictureIfWanted(screen);
    for (const Ref<Text>& label : GUIDriver::Instance->Object().GetComponentsInChildren<Text>()) {
        // A text that is hidden or empty cannot be illegible, so it is passed over.
        if (!label->IsRunning() || label->text.empty()) continue;
        SCOPED_TRACE(screen + ": " + label->Object().Path() + ": " + label->text);
        const Rect box = label->Transform().CanvasBounds();
        EXPECT_TRUE(label->truncate || !label->Overflows());
        EXPECT_TRUE(box.min.x >= 0 && box.max.x <= Picture::SIZE.x);
        // A brace left in the text is a placeholder that was not replaced, such as a key's name.
        EXPECT_EQ(label->text.find('{'), std::string::npos);
    }
}

Rect DrawnBounds(const Text& text) {
    const Rect area = text.Transform().CanvasBounds();
    const Vec2 size(text.PreferredWidth(), text.PreferredHeight());
    // As painted: half the spare room for each step of the alignment from the left and from the top.
    const Vec2 leaning = Vec2(ToInt(text.align) % 3, ToInt(text.align) / 3) * 0.5f;
    // Height counts upwards, hence the start from area.max.y. With align 4 both leanings are 0.5:
    // a text 40 wide in a box 100 wide starts 30 from its left edge.
    const Vec2 min(area.min.x + (area.Size().x - size.x) * leaning.x,
                   area.max.y - (area.Size().y - size.y) * leaning.y - size.y);
    const Vec2 margin = text.backdrop ? text.backdropMargin : Vec2(0);
    return {min - margin, min + size + margin};
}

Ref<ZubButton> ShownButton(int number) {
    Ref<ZubButton> found;
    for (const Ref<ZubButton>& button : World::FindComponents<ZubButton>()) {
        // There is no break: of several matches the last one found wins. Without a match the
        // reference stays empty, so callers must test it.
        if (button->buttonNumber == number && button->GetChildTransform() && !button->EventOnClick.empty())
            found = button;
    }
    return found;
}

Vec2 PlaceOf(const ZubButton& button, float across) {
    // The child transform must exist; ShownButton returns no button without one.
    const Rect bounds = button.GetChildTransform()->CanvasBounds();
    return bounds.min + bounds.Size() * Vec2(across, 0.5f);
}
