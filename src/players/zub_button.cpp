/*
 * Gives each interface button an invisible twin on the touch canvas and turns the pointer events
 * that reach the twin into named messages to a receiver object. The twin is made at the first
 * start, again at each later enabling, repositioned every frame, and destroyed on disabling; a
 * null `img` therefore means that the button has none. Highlighting overwrites the colours of
 * texts and images, and the colours saved at creation are what restoring paints back.
 */
#include "players/zub_button.h"

#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "players/debug_test_button.h"
#include "ui/gui_driver.h"

namespace {

// Keeps the order of the list, because `Paint` matches saved colours to graphics by index.
template <class G>
std::vector<Color> ColorsOf(const std::vector<Ref<G>>& graphics) {
    std::vector<Color> colors;
    for (const Ref<G>& graphic : graphics) colors.push_back(graphic->color);
    return colors;
}

template <class G>
void Paint(const std::vector<Ref<G>>& graphics, Color color) {
    for (const Ref<G>& graphic : graphics) graphic->color = color;
}

template <class G>
void Paint(const std::vector<Ref<G>>& graphics, const std::vector<Color>& colors) {
    // `at` throws if there are fewer colours than graphics, so a list must not grow after its
    // colours were saved.
    for (size_t i = 0; i < graphics.size(); ++i) graphics[i]->color = colors.at(i);
}

/// A menu enables its buttons by the dozen, and a search through the whole world for each of them shows in
/// the frame that opens it. A scene has one driver, and while it is live the search would find just that.
Ref<GUIDriver> SceneDriver() {
    const Ref<GUIDriver>& known = GUIDriver::Instance;
    if (known && known->Object().ActiveInHierarchy() && !known->Object().IsDoomed()) return known;
    return World::FindComponent<GUIDriver>();
}

}  // namespace

void ZubButton::Describe(TypeInfo<ZubButton>& type) {
    type.Fields(MEMBER(buttonNumber), MEMBER(everyMouseButton), MEMBER(objToReceiveEvent),
                MEMBER(EventOnEnter), MEMBER(EventOnLeave), MEMBER(EventOnClick), MEMBER(EventOnUp),
                MEMBER(EventOnDown), MEMBER(EventOnScroll), MEMBER(EventOnDrag), MEMBER(EventOnBeginDrag),
                MEMBER(EventOnEndDrag), MEMBER(ColorReactToHighlight), MEMBER(ColorOverride),
                MEMBER(ColorActive), MEMBER(ZonedHighlight), MEMBER(zoneTexts), MEMBER(highlightObjectsList),
                MEMBER(imagesToHighlight), MEMBER(textsToHighlight));
}
REGISTER_COMPONENT(ZubButton);

Ref<Canvas> ZubButton::InitTouchCanvas() {
    // A reference, so each assignment below also stores the canvas for later callers.
    Ref<Canvas>& canvas = LevelSettings::TouchCanvas;
    if (canvas) return canvas;
    // Inactive canvases are searched too; otherwise a switched-off one would be missed and a
    // second one created.
    for (const Ref<Canvas>& candidate : World::FindComponents<Canvas>(Search::IncludeInactive)) {
        if (candidate->Object().name == "TouchCanvas") return canvas = candidate;
    }
    return canvas = World::Instantiate(QarnResources::Instance->TouchCanvasPrefab)->GetComponent<Canvas>();
}

void ZubButton::Reinitialize() {
    for (const Ref<ZubButton>& button : World::FindComponents<ZubButton>()) {
        if (!button->IsRunning()) continue;
        // Disabling destroys the mirror but keeps `touchCanvas` set, which is what makes
        // `OnEnable` build a new one. `MakeMirror` fetches the canvas again, so the new mirror
        // lands on the current one.
        button->OnDisable();
        button->OnEnable();
    }
}

// The colours have to be read here, before any highlight can replace them.
void ZubButton::OnCreate() {
    myText = GetComponent<Text>();
    if (myText) inactiveColor = myText->color;
    if (!highlightObjectsList) return;
    imagesInactiveColor = ColorsOf(imagesToHighlight);
    textsInactiveColor = ColorsOf(textsToHighlight);
}

void ZubButton::OnEnable() {
    // The first mirror waits for the start, by when the whole scene exists.
    if (touchCanvas) MakeMirror();
    // A receiver set in content, or found at an earlier enabling, is kept. If no driver is found
    // either, `Relay` drops the messages.
    if (objToReceiveEvent) return;
    if (const Ref<GUIDriver> driver = SceneDriver()) objToReceiveEvent = &driver->Object();
}

void ZubButton::OnStart() {
    if (!touchCanvas) MakeMirror();
}

void ZubButton::OnFrame() {
    if (!img) return;
    // Repeated each frame because the button, the window and the scale option can all change. The
    // zone under the pointer has to be followed here too, since entering is reported once for the
    // whole button.
    PlaceMirror();
    if (ZonedHighlight && entered) Highlight(PointerEvents::Position());
}

void ZubButton::OnDisable() {
    if (ColorReactToHighlight) RestoreColors();
    // With the mirror gone, no leave event can be counted on to clear this.
    entered = false;
    if (img) World::Destroy(&img->Object());
    img = nullptr;
}

void ZubButton::Validate() const {
    // Without a receiver in content there is nothing to check yet; one is looked up on enabling.
    if (!objToReceiveEvent) return;
    for (const std::string& message : {EventOnEnter, EventOnLeave, EventOnClick, EventOnUp, EventOnDown,
                                       EventOnScroll, EventOnDrag, EventOnBeginDrag, EventOnEndDrag}) {
        if (!message.empty() && !objToReceiveEvent->HasHandler(message)) {
            Complain(fmt::format("nothing on '{}' answers '{}'", objToReceiveEvent->name, message));
        }
    }
}

Ref<RectTransform> ZubButton::GetChildTransform() const {
    return img ? &img->Transform() : nullptr;
}

float ZubButton::FractionAcross(const PointerEvent& event) const {
    const Rect bounds = GetChildTransform()->CanvasBounds();
    // For a mirror from x = 200 that is 400 wide, a pointer at 300 gives 0.25. The result is not
    // clamped: positions outside give less than 0 or more than 1. Needs an existing mirror.
    return bounds.Size().x > 0 ? (event.position.x - bounds.min.x) / bounds.Size().x : 0;
}

void ZubButton::MakeMirror() {
    touchCanvas = InitTouchCanvas();
    const Ref<GameObject> mirror = World::CreateObject("RealButton_" + Object().name, &touchCanvas->Object());
    const Ref<RectTransform> rect = RectTransform::Of(*mirror);
    // Both anchors sit at the canvas's origin, so the position set by `PlaceMirror` is measured
    // from there.
    rect->SetAnchors(Vec2(0), Vec2(0));
    rect->SetPivot(RectTransform::Of(Object())->Pivot());
    img = mirror->AddComponent<Image>();
    // Fully transparent, yet still a target for pointers.
    img->color = Colors::White.WithAlpha(0);
    img->pointerTarget = true;
    mirror->AddComponent<DebugTestButton>()->parentButton = this;
    PlaceMirror();
}

void ZubButton::PlaceMirror() {
    const Vec2 screen = touchCanvas->Size();
    const Rect picture =
        Picture::PlaceOn(screen, Picture::FitOn(screen), Persistence::GetGameOptionsExt().scale);
    const Vec2 magnification = picture.Size() / Picture::SIZE;
    const Rect button = RectTransform::Of(Object())->CanvasBounds();
    RectTransform& mirror = img->Transform();
    mirror.SetSize(button.Size() * magnification);
    // The position is that of the pivot. With a magnification of 3, a picture starting at x = 40
    // and a button at x = 10, 30 wide with its pivot in the middle, the mirror is 90 wide and
    // placed at 40 + (10 + 15) * 3 = 115.
    mirror.SetAnchoredPosition(picture.min + (button.min + button.Size() * mirror.Pivot()) * magnification);
}

void ZubButton::Relay(const std::string& message, const PointerEvent& event) {
    if (objToReceiveEvent && !message.empty()) objToReceiveEvent->Send(message, ZubEvent{this, event});
}

void ZubButton::OnPointerEnter(const PointerEvent& event) {
    Relay(EventOnEnter, event);
    // The receiver may have hidden the button.
    if (!img) return;
    if (ColorReactToHighlight) Highlight(event.position);
    // Set only if the mirror survived the message, or it would undo the reset made by `OnDisable`.
    entered = true;
}

void ZubButton::OnPointerLeave(const PointerEvent& event) {
    Relay(EventOnLeave, event);
    // If the receiver disabled the button, the colours are already back, and this paints the same
    // ones again.
    if (ColorReactToHighlight) RestoreColors();
    entered = false;
}

void ZubButton::Highlight(Vec2 pointer) {
    const Color color = ColorOverride ? ColorActive : QarnResources::GetColor(SpecialColor::MenuHighlighted);
    if (ZonedHighlight) {
        Paint(zoneTexts, inactiveColor);
        const float across = std::max(0.0f, FractionAcross({.position = pointer}));
        // With four zones, 0.6 across gives 2.4 and so zone 2. Exactly 1 gives 4, which the check
        // below rejects, and a pointer left of the button counts as zone 0.
        const int zone = FloorToInt(across * static_cast<float>(zoneTexts.size()));
        if (zone < std::ssize(zoneTexts)) zoneTexts[zone]->color = color;
        return;
    }
    if (myText) myText->color = color;
    if (!highlightObjectsList) return;
    Paint(imagesToHighlight, color);
    Paint(textsToHighlight, color);
}

void ZubButton::RestoreColors() {
    if (myText) myText->color = inactiveColor;
    if (ZonedHighlight) Paint(zoneTexts, inactiveColor);
    if (!highlightObjectsList) return;
    Paint(imagesToHighlight, imagesInactiveColor);
    Paint(textsToHighlight, textsInactiveColor);
}
