#include <gmock/gmock.h>

#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "players/my_action_input.h"
#include "players/ui_touch_controller_parent.h"
#include "players/zub_button.h"
#include "support/player_test.h"

namespace {

class TouchControlsTest : public PlayerTest {
protected:
    TouchControlsTest() { GiveTouch(); }

    static RectTransform& Control(std::string_view name) {
        return *LevelSettings::TouchCanvas->Object().FindDescendant(name)->GetComponent<RectTransform>();
    }
    static bool Shows(std::string_view name) { return Control(name).Object().ActiveInHierarchy(); }
    void Tap(std::string_view name) {
        VirtualFinger::Tap(Control(name).CanvasBounds().Center());
        RunFrames(3);
    }
};

TEST_F(TouchControlsTest, ButtonsShowOnlyWhileTheirActionIsPossible) {
    Enter();
    EXPECT_TRUE(Shows("Attack"));
    for (const char* name : {"Dodge", "Utility", "Item", "Superstrike", "SkipLine"})
        EXPECT_FALSE(Shows(name)) << name;

    Record().SetClass(CharClass::Mage);
    Record().AddPerk(Perks::Mag_Dodge);
    Enter();
    EXPECT_TRUE(Shows("Dodge") && Shows("Utility"));

    LevelSettings::BeginScript();
    RunSteps(2);
    EXPECT_TRUE(Shows("SkipLine"));
    EXPECT_FALSE(Shows("Attack") || Shows("Start") || Shows("Stick"));
    LevelSettings::EndScript();
    RunSteps(2);
    EXPECT_TRUE(Shows("Attack") && Shows("Start") && Shows("Stick"));
    EXPECT_FALSE(Shows("SkipLine") || Shows("Item"));
}

TEST_F(TouchControlsTest, HiddenControlsLetGoAndReturnOnlyWhenEverySourceAgrees) {
    Enter();
    VirtualFinger::Down(0, {200, 200});
    VirtualFinger::MoveTo(0, {300, 200});
    VirtualFinger::Down(1, Control("Block").CanvasPosition());
    RunSteps(3);
    ASSERT_GT(MyActionInput::GetHorizontalInput(0), 0);
    ASSERT_TRUE(MyActionInput::GetKeyDownB(0, KKeyRemappable::Block));

    UITouchControllerParent::DisableTouch(DisableTouchSource::Loading);
    UITouchControllerParent::DisableTouch(DisableTouchSource::SetMouse);
    UITouchControllerParent::EnableTouch(DisableTouchSource::Loading);
    RunSteps(2);
    EXPECT_FALSE(Shows("Attack"));
    EXPECT_EQ(MyActionInput::GetHorizontalInput(0), 0);
    EXPECT_FALSE(MyActionInput::GetKeyDownB(0, KKeyRemappable::Block));
    UITouchControllerParent::EnableTouch(DisableTouchSource::SetMouse);
    EXPECT_TRUE(Shows("Attack"));
}

TEST_F(TouchControlsTest, ThePauseButtonPausesOnceAndGivesWayToTheMenu) {
    Enter();
    VirtualFinger::Down(0, Control("Start").CanvasPosition());
    RunFrames(10);
    EXPECT_TRUE(LevelSettings::IsPaused());
    EXPECT_FALSE(Shows("Start"));
    VirtualFinger::Up(0, Control("Start").CanvasPosition());
    LevelSettings::SetPaused(false);
    RunFrames(10);
    EXPECT_FALSE(LevelSettings::IsPaused());
    Tap("Start");
    EXPECT_TRUE(LevelSettings::IsPaused());
}

TEST_F(TouchControlsTest, TheMenuScalesTheControlsAndFixesTheStick) {
    Enter();
    const Vec2 size = Control("Jump").Size();
    const Vec2 position = Control("Jump").AnchoredPosition();
    Tap("MenuToggle");
    const Vec2 larger = Control("Larger").CanvasBounds().Center();
    VirtualFinger::Down(0, larger);
    RunSteps(31);
    VirtualFinger::Up(0, larger);
    RunSteps(10);
    EXPECT_NEAR(Persistence::GetGameOptionsExt().touchScale, 1.1, 0.001);
    EXPECT_NEAR(Control("Jump").Size().x, size.x * 1.1, 0.1);
    EXPECT_NEAR(Control("Jump").AnchoredPosition().y, position.y * 1.1, 0.1);

    EXPECT_FALSE(Shows("Underlay"));
    Tap("StickType");
    ASSERT_TRUE(Shows("Underlay"));
    VirtualFinger::Down(0, Control("Underlay").CanvasPosition() - Vec2(50, 0));
    RunSteps(2);
    EXPECT_LT(MyActionInput::GetHorizontalInput(0), 0) << "a fixed stick tilts toward the finger at once";
}

class ButtonListener : public Component {
public:
    std::vector<int> clicks;

    static void Describe(TypeInfo<ButtonListener>& type) { type.Handlers(MEMBER(OnClick)); }
    void OnClick(const ZubEvent& event) { clicks.push_back(event.button->buttonNumber); }
};
REGISTER_COMPONENT(ButtonListener);

class ZubButtonTest : public PlayerTest {
protected:
    ZubButtonTest() {
        Enter(R"(
base: kits/screen
beside:
  - name: Choices
    RectTransform: {}
    Canvas: {}
    ButtonListener: {}
    children:
      - name: Choice
        at: [100, 50, 0]
        RectTransform: {anchor: BottomLeft, size: [64, 16]}
        Text: {color: "#102030"}
        ZubButton: {buttonNumber: 7, objToReceiveEvent: "@Choices", EventOnClick: OnClick, ColorReactToHighlight: true}
)");
        button = Find<ZubButton>("Choice");
    }

    Ref<ZubButton> button;
};

TEST_F(ZubButtonTest, TheMirrorCoversTheButtonOnAnyScreen) {
    const struct {
        int width, height;
        float scale;
        Vec2 corner, size;
    } cases[] = {
        {1920, 1080, 1, {375, 187.5}, {240, 60}},
        {1920, 1080, 0.7f, {550.5, 455.25}, {168, 42}},
        {2340, 1080, 1, {585, 187.5}, {240, 60}},
        {1600, 1200, 1, {312.5, 306.25}, {200, 50}},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        Persistence::GetGameOptionsExt().scale = c.scale;
        RunFrames(2);
        const Rect mirror = button->GetChildTransform()->CanvasBounds();
        EXPECT_LT(Length(mirror.min - c.corner) + Length(mirror.Size() - c.size), 1)
            << c.width << " at " << c.scale;
    }
}

TEST_F(ZubButtonTest, ItIsClickedAndHighlightedOnlyWhileEnabled) {
    const Ref<Text> text = Find<Text>("Choice");
    const Color usual = text->color;
    const Vec2 place = button->GetChildTransform()->CanvasBounds().Center();
    LevelSettings::EnableMouseCursor(true, 100);
    VirtualMouse::Click(place);
    RunFrames(1);
    EXPECT_EQ(text->color, QarnResources::GetColor(SpecialColor::MenuHighlighted));

    button->SetEnabled(false);
    EXPECT_EQ(text->color, usual);
    VirtualFinger::Tap(place);
    RunFrames(1);
    button->SetEnabled(true);
    ZubButton::Reinitialize();
    VirtualFinger::Tap(place);
    RunFrames(1);
    EXPECT_THAT(Find<ButtonListener>("Choices")->clicks, testing::ElementsAre(7, 7));
}

}  // namespace
