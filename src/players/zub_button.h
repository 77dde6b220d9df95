#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

class Canvas;
class Image;
class RectTransform;
class Text;
class ZubButton;

/// The argument of a `ZubButton`'s messages.
struct ZubEvent {
    Ref<ZubButton> button;
    PointerEvent data;  ///< Its position is in window pixels, like the button's mirror.
};

/// A button of the low-resolution interface. Pointers reach it through its mirror, an invisible image on
/// the touch canvas that covers the same place in the window. It passes them on as named messages.
class ZubButton : public Component {
public:
    int buttonNumber = 0;
    /// Passes on the presses and clicks of every mouse button, not only the left one's; the event says which.
    bool everyMouseButton = false;
    /// By default the interface driver's object.
    Ref<GameObject> objToReceiveEvent;
    // An empty name sends nothing.
    std::string EventOnEnter;
    std::string EventOnLeave;
    std::string EventOnClick;
    std::string EventOnUp;
    std::string EventOnDown;
    std::string EventOnScroll;
    std::string EventOnDrag;
    std::string EventOnBeginDrag;
    std::string EventOnEndDrag;

    bool ColorReactToHighlight = false;
    /// Highlight with `ColorActive` in place of the library's colour.
    bool ColorOverride = false;
    Color ColorActive;
    /// The button is split into equal zones from left to right, each highlighting its own text.
    bool ZonedHighlight = false;
    std::vector<Ref<Text>> zoneTexts;
    bool highlightObjectsList = false;
    std::vector<Ref<Image>> imagesToHighlight;
    std::vector<Ref<Text>> textsToHighlight;

    static void Describe(TypeInfo<ZubButton>& type);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void Validate() const override;

    /// The scene's touch canvas, made from the library's template if it has none.
    static Ref<Canvas> InitTouchCanvas();
    /// Rebuilds the mirrors of all active buttons.
    static void Reinitialize();
    /// The mirror's rectangle; absent while the button is disabled or has not started.
    Ref<RectTransform> GetChildTransform() const;
    /// Where the event lies across the button: 0 at its left edge, 1 at its right.
    float FractionAcross(const PointerEvent& event) const;

private:
    friend class DebugTestButton;

    void MakeMirror();
    void PlaceMirror();
    void Relay(const std::string& message, const PointerEvent& event);
    void OnPointerEnter(const PointerEvent& event);
    void OnPointerLeave(const PointerEvent& event);
    void Highlight(Vec2 pointer);
    void RestoreColors();

    Ref<Canvas> touchCanvas;
    Ref<Image> img;
    Ref<Text> myText;
    Color inactiveColor;
    std::vector<Color> imagesInactiveColor;
    std::vector<Color> textsInactiveColor;
    bool entered = false;
};
