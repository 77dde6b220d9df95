/*
 * Runs the on-screen touch controls. Each step gives up early while they are hidden, applies a
 * held resize button, lays everything out again if the window or the touch scale changed, and then
 * settles which buttons show. Sizes and positions are computed from a record of the authored
 * layout taken before the first change. Separately, sources such as loading switch the whole set
 * off and on through a set of flags, and a small menu edits the stick, haptics and scale options.
 */
#include "players/ui_touch_controller_parent.h"

#include "core/g.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_joystick.h"
#include "players/map_pawn.h"
#include "players/player_spawnpoint.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "ui/raw_button.h"

namespace {

/// The window for which content lays the controls out.
constexpr Vec2 AUTHORED_SCREEN{1280, 720};
// Holding a resize button moves the scale by 0.01 at most every 0.05 seconds, so going from 1 to 2
// takes 100 repeats, about five seconds or more.
constexpr float SCALE_REPEAT_SECONDS = 0.05f;
constexpr float SCALE_CHANGE = 0.01f;
constexpr float MIN_SCALE = 0.5f;
constexpr float MAX_SCALE = 2;
/// Of the screen's height.
constexpr float TOUCH_REGION_HEIGHT = 0.7f;

// Any non-zero value counts as on and becomes 0. The option changes first, so that `ApplyOptions`
// works with the new value.
void Toggle(int& option) {
    option = option == 0 ? 1 : 0;
    Persistence::Instance->ApplyOptions();
}

}  // namespace

void UITouchControllerParent::Describe(TypeInfo<UITouchControllerParent>& type) {
    type.Fields(MEMBER(jumpButton), MEMBER(attackButton), MEMBER(blockButton), MEMBER(dodgeButton),
                MEMBER(finishButton), MEMBER(startButton), MEMBER(itemButton), MEMBER(utilityButton),
                MEMBER(superstrikeButton), MEMBER(touchRegion), MEMBER(stick), MEMBER(dlgskipButton),
                MEMBER(myTouchJoystick));
    type.Fields(MEMBER(stickUnderlayIco), MEMBER(dodgeIco), MEMBER(utilityIco), MEMBER(superstrikeIco),
                MEMBER(magicIco), MEMBER(falconIco), MEMBER(stickUnderlayIdle), MEMBER(stickUnderlayLeft),
                MEMBER(stickUnderlayRight), MEMBER(dodgeSprite), MEMBER(slideSprite),
                MEMBER(superstrikeSprite), MEMBER(possessSprite), MEMBER(stormSprite));
    type.Fields(MEMBER(touchMenu), MEMBER(menuText), MEMBER(stickText), MEMBER(hapticsText));
    type.Handlers(MEMBER(OpenMenu), MEMBER(ChangeStick), MEMBER(ChangeHaptics), MEMBER(OnBtnDown),
                  MEMBER(OnBtnUp));
}
REGISTER_COMPONENT(UITouchControllerParent);

void UITouchControllerParent::OnCreate() {
    Instance = this;
    // Relies on the order of children in the content: another object placed first would be hidden
    // and scaled in place of the controls.
    TouchController = Object().Child(0);
}

void UITouchControllerParent::OnStart() {
    mapPawn = World::FindComponent<MapPawn>();
    ApplyStickType();
    ShowHaptics();
}

UITouchControllerParent& UITouchControllerParent::Controls() {
    // The controls come with the touch canvas, so fetching or creating that canvas is expected to
    // run `OnCreate` and fill `Instance` before it is dereferenced.
    if (!Instance) ZubButton::InitTouchCanvas();
    return *Instance;
}

void UITouchControllerParent::EnableTouch(DisableTouchSource src) {
    UITouchControllerParent& controls = Controls();
    // Clears one source's bit only. With SetMouse and Loading both set (3), enabling Loading
    // leaves 1, and the controls stay hidden until SetMouse is enabled too.
    controls.disableTouchFlags &= ~src;
    if (controls.disableTouchFlags == DisableTouchSource::None) controls.TouchController->SetActive(true);
}

void UITouchControllerParent::DisableTouch(DisableTouchSource src) {
    UITouchControllerParent& controls = Controls();
    controls.disableTouchFlags |= src;
    controls.TouchController->SetActive(false);
    // A hidden button never hears of the finger's release.
    if (controls.currentBtn != ScaleButton::None) controls.OnBtnUp();
}

void UITouchControllerParent::OnStep() {
    if (!TouchController->ActiveSelf()) return;
    const PersDataPtr record = Persistence::GetPData(0);
    const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(0);
    // This hides the controls without setting a flag. Later steps then stop at the check above, so
    // it takes a call of `EnableTouch` to show them again.
    if (!record || (!hero && !mapPawn)) return TouchController->SetActive(false);

    // Runs before the scale is read below, so a change made here is laid out in the same step.
    RepeatScaleButton();
    const Vec2 screen = Object().GetComponentInParent<Canvas>()->Size();
    const float scale = Persistence::GetGameOptionsExt().touchScale;
    if (screen != lastUpdateScreen || scale != lastUpdateScale) Layout(screen, scale);

    // On the map only the start button and the stick stay in use. The return also protects the
    // dereference of `hero` below, which may be null when there is a map pawn.
    if (mapPawn) {
        for (const Ref<RectTransform>& button : ActionButtons()) button->Object().SetActive(false);
        return;
    }
    // Acts only when the script state flips. When a script ends, this shows all the action
    // buttons, and the next line at once hides those whose action is not possible.
    if (hideAll != LevelSettings::IsScriptActive()) ShowScriptLayout(!hideAll);
    if (!hideAll) ShowAvailableActions(*record, *hero);
}

void UITouchControllerParent::OpenMenu() {
    const bool open = !touchMenu->ActiveSelf();
    touchMenu->SetActive(open);
    menuText->text = open ? "/\\" : "\\/";
}

void UITouchControllerParent::ChangeStick() {
    Toggle(Persistence::GetGameOptionsExt().stickType);
    ApplyStickType();
}

void UITouchControllerParent::ChangeHaptics() {
    Toggle(Persistence::GetGameOptionsExt().haptics);
    ShowHaptics();
}

void UITouchControllerParent::ApplyStickType() {
    // Only 1 means fixed; every other value gives the floating stick.
    const bool fixed = Persistence::GetGameOptionsExt().stickType == 1;
    myTouchJoystick->SetFloating(!fixed);
    stickText->text = fixed ? G::Loc(LocMID::MM_Touch_StickFixed, "stick: fixed")
                            : G::Loc(LocMID::MM_Touch_StickFree, "stick: free");
}

void UITouchControllerParent::ShowHaptics() {
    hapticsText->text = Persistence::GetGameOptionsExt().haptics != 0
                            ? G::Loc(LocMID::MM_Touch_HapticsOn, "haptics: on")
                            : G::Loc(LocMID::MM_Touch_HapticsOff, "haptics: off");
}

void UITouchControllerParent::OnBtnDown(const RawButtonEvent& event) {
    // The button's number is the enum value: 0 shrinks, 1 enlarges. The timer starts full, so a
    // tap released before it runs out changes nothing.
    currentBtn = static_cast<ScaleButton>(event.button->buttonNumber);
    btnDownTimer = SCALE_REPEAT_SECONDS;
}

void UITouchControllerParent::OnBtnUp() {
    currentBtn = ScaleButton::None;
    // Options are applied once, on release, and not at each repeat while the button is held.
    Persistence::Instance->ApplyOptions();
}

void UITouchControllerParent::RepeatScaleButton() {
    if (currentBtn == ScaleButton::None) return;
    btnDownTimer -= Clock::STEP;
    if (btnDownTimer > 0) return;
    btnDownTimer = SCALE_REPEAT_SECONDS;
    float& scale = Persistence::GetGameOptionsExt().touchScale;
    // At 2, another enlargement gives 2.01 and is clamped back to 2.
    scale = Clamp(scale + (currentBtn == ScaleButton::Larger ? SCALE_CHANGE : -SCALE_CHANGE), MIN_SCALE,
                  MAX_SCALE);
}

std::array<Ref<RectTransform>, 8> UITouchControllerParent::ActionButtons() const {
    return {jumpButton,   attackButton, blockButton,   dodgeButton,
            finishButton, itemButton,   utilityButton, superstrikeButton};
}

// Must run before anything is resized. Recorded after a layout at scale 1.5, a width of 100 would
// be taken as 150 and next become 225.
void UITouchControllerParent::RecordLayout() {
    const auto authored = [](Ref<RectTransform> rect) {
        return Authored{rect, rect->Size(), rect->AnchoredPosition()};
    };
    for (const Ref<RectTransform>& button : ActionButtons()) actionLayouts.push_back(authored(button));
    startLayout = authored(startButton);
    stickLayout = authored(stick);
}

void UITouchControllerParent::Layout(Vec2 window, float scale) {
    // An empty list means that nothing is recorded yet; recording fills it, so this happens once.
    if (actionLayouts.empty()) RecordLayout();
    lastUpdateScreen = window;
    lastUpdateScale = scale;

    // The controls keep their share of the window, however dense its pixels.
    const float zoom = std::min(window.x / AUTHORED_SCREEN.x, window.y / AUTHORED_SCREEN.y);
    // A window of 2560x1080 gives ratios 2 and 1.5, so zoom is 1.5 and the layout area about
    // 1707x720: the height matches the authored one and the spare width becomes room between the
    // controls. Scaled by zoom, this area covers the window exactly.
    const Vec2 screen = window / zoom;
    TouchController->SetLocalScale({zoom, zoom, 1});
    RectTransform::Of(*TouchController)->SetSize(screen);

    startButton->SetSize(startLayout.size * scale);
    // Only the vertical offset follows the touch scale; the horizontal one stays as authored. The
    // size must be set before the touch region below, which subtracts the button's width.
    startButton->SetAnchoredPosition(startLayout.position * Vec2(1, scale));
    // For a 1280x720 area and a start button 100 wide, the region is 540 wide and 504 high.
    touchRegion->SetSize(
        {std::floor(screen.x / 2) - Round(startButton->Size().x), Round(TOUCH_REGION_HEIGHT * screen.y)});
    for (const Authored& button : actionLayouts) {
        button.rect->SetSize(button.size * scale);
        button.rect->SetAnchoredPosition(button.position * scale);
    }
    stick->SetAnchoredPosition(stickLayout.position * scale);
    // The stick is scaled through its transform, not its size, so that its child graphics scale
    // along with it.
    stick->Object().SetLocalScale({scale, scale, 1});
    // Spans the full width and a third of the height, whatever the touch scale.
    dlgskipButton->SetSize({screen.x, std::floor(screen.y / 3)});
}

void UITouchControllerParent::ShowScriptLayout(bool scripted) {
    hideAll = scripted;
    for (const Ref<RectTransform>& button : ActionButtons()) button->Object().SetActive(!scripted);
    for (const Ref<RectTransform>& other : {startButton, touchRegion, stick})
        other->Object().SetActive(!scripted);
    dlgskipButton->Object().SetActive(scripted);
}
