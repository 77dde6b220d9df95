/*
 * Gives interface tests their way to the parts of the display and to its input. The lookups all go
 * through `Part` and need a running `GUIDriver`. `Press` hands menu keys straight to the driver,
 * while `Tap` takes the longer way through the window.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/level_settings.h"
#include "engine/platform/window.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "players/keys.h"
#include "support/player_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

class InterfaceTest : public PlayerTest {
protected:
    static GUIDriver& Driver() { return *GUIDriver::Instance; }
    static Ref<GameObject> Part(std::string_view path) {
        const size_t slash = path.find('/');
        // The first name is searched among all descendants, and what follows the slash from there.
        // Without a slash, `substr` takes the whole path.
        const Ref<GameObject> first = Driver().Object().FindDescendant(path.substr(0, slash));
        return slash == std::string_view::npos ? first : first->FindChild(path.substr(slash + 1));
    }
    static bool Shown(std::string_view path) { return Part(path)->ActiveInHierarchy(); }
    static Text& TextOf(std::string_view path) { return *Part(path)->GetComponentInChildren<Text>(); }
    static RectTransform& RectOf(std::string_view path) { return *Part(path)->GetComponent<RectTransform>(); }

    static void Press(std::initializer_list<MenuKey> keys, int player = 0) {
        for (const MenuKey key : keys) Driver().UserInput(player, key);
    }

    /// With a finger, through the window, so many parts of the way across.
    void Tap(const RectTransform& rect, float across = 0.5f) {
        RunFrames(2);
        const Rect bounds = rect.CanvasBounds();
        // Canvas units are scaled to window pixels: in a window twice the picture's size, a point
        // at 100 is tapped at 200.
        VirtualFinger::Tap((bounds.min + bounds.Size() * Vec2(across, 0.5f)) * Screen::Size() /
                           Picture::SIZE);
        RunFrames(3);
    }
    void Tap(std::string_view path, float across = 0.5f) { Tap(RectOf(path), across); }
};
