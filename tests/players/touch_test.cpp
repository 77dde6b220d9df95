/*
 * Puts virtual fingers and a virtual mouse on the interface and checks what shows, what reacts and
 * what reaches the player's input. The first group gives player 0 the touch controls and finds
 * each one by name on the touch canvas, so that its present place on the screen is where the
 * finger goes. Frames or steps run between a touch and its check, because visibility, layout and
 * input follow the state of the game with a delay. The second group builds menu buttons in a bare
 * scene and checks their clicks, highlights and receivers.
 */
#include <gmock/gmock.h>

#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "engine/platform/window.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/challenges/cgm.h"
#include "players/my_action_input.h"
#include "players/ui_touch_controller_parent.h"
#include "players/zub_button.h"
#include "support/player_test.h"

namespace {

class TouchControlsTest : public PlayerTest {
protected:
    TouchControlsTest() { GiveTouch(); }

    // Looks the control up at each call and finds hidden ones too, which Shows relies on. The
    // result belongs to the present scene, so do not keep it across Enter.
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
    // The buttons follow the hero in the level, so a new class and perk need a new hero before
    // they show.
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

    // Each source switches the controls off for itself. Loading lets go again, but SetMouse still
    // holds them off, so they stay hidden until it agrees too.
    UITouchControllerParent::DisableTouch(DisableTouchSource::Loading);
    UITouchControllerParent::DisableTouch(DisableTouchSource::SetMouse);
    UITouchControllerParent::EnableTouch(DisableTouchSource::Loading);
    RunSteps(2);
    EXPECT_FALSE(Shows("Attack"));
    // Both fingers are still down, so the zero comes from hiding the controls and not from letting
    // go.
    EXPECT_EQ(MyActionInput::GetHorizontalInput(0), 0);
    EXPECT_FALSE(MyActionInput::GetKeyDownB(0, KKeyRemappable::Block));
    UITouchControllerParent::EnableTouch(DisableTouchSource::SetMouse);
    EXPECT_TRUE(Shows("Attack"));
}

TEST_F(TouchControlsTest, ThePauseButtonPausesOnceAndGivesWayToTheMenu) {
    Enter();
    VirtualFinger::Down(0, Control("Start").CanvasPosition());
    // Held for ten frames, so a button that repeated would pause and resume in turn.
    RunFrames(10);
    EXPECT_TRUE(LevelSettings::IsPaused());
    EXPECT_FALSE(Shows("Start"));
    // The finger lifts where the hidden button was; neither that nor the end of the pause may
    // count as a new press.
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
    // Kept, so that the finger lifts where it went down even if the layout changes with the scale
    // meanwhile.
    const Vec2 larger = Control("Larger").CanvasBounds().Center();
    VirtualFinger::Down(0, larger);
    RunSteps(31);
    VirtualFinger::Up(0, larger);
    RunSteps(10);
    EXPECT_NEAR(Persistence::GetGameOptionsExt().touchScale, 1.1, 0.001);
    EXPECT_NEAR(Control("Jump").Size().x, size.x * 1.1, 0.1);
    // Distances from the anchor grow along with the sizes, so larger buttons do not crowd each
    // other.
    EXPECT_NEAR(Control("Jump").AnchoredPosition().y, position.y * 1.1, 0.1);

    EXPECT_FALSE(Shows("Underlay"));
    Tap("StickType");
    ASSERT_TRUE(Shows("Underlay"));
    // The finger only goes down and never moves. A free stick would take that point as its centre
    // and read zero.
    VirtualFinger::Down(0, Control("Underlay").CanvasPosition() - Vec2(50, 0));
    RunSteps(2);
    EXPECT_LT(MyActionInput::GetHorizontalInput(0), 0) << "a fixed stick tilts toward the finger at once";
}

TEST_F(TouchControlsTest, TheControlsKeepTheirShareOfAnyWindow) {
    // The zoom is the smaller of width / 1280 and height / 720. For 2048 by 1536 these are 1.6 and
    // 2.13, so 1.6 counts, and the attack button's centre lies 240 from the right edge and at 176
    // in y.
    const struct {
        Vec2 window;
        float zoom;
    } cases[] = {{{1280, 720}, 1}, {{3120, 1440}, 2}, {{2048, 1536}, 1.6f}, {{640, 360}, 0.5f}};
    Enter();
    for (const auto& [window, zoom] : cases) {
        SCOPED_TRACE(window.x);
        Screen::SetSize(RoundToInt(window.x), RoundToInt(window.y));
        RunSteps(3);
        const Rect attack = Control("Attack").CanvasBounds();
        EXPECT_NEAR(attack.Size().y, 130 * zoom, 1);
        EXPECT_LT(Length(attack.Center() - Vec2(window.x - 150 * zoom, 110 * zoom)), 1);

        VirtualFinger::Down(0, Vec2(200, 200) * zoom);
        VirtualFinger::MoveTo(0, Vec2(235, 200) * zoom);
        VirtualFinger::Down(1, attack.Center());
        RunSteps(3);
        EXPECT_THAT(MyActionInput::GetHorizontalInput(0), testing::AllOf(testing::Gt(0), testing::Lt(0.93f)))
            << "half a tilt walks";
        EXPECT_TRUE(MyActionInput::GetKeyDownB(0, KKeyRemappable::Attack));
        // Both fingers lift before the next window size, so each round starts with nothing held.
        VirtualFinger::Up(0, Vec2(235, 200) * zoom);
        VirtualFinger::Up(1, attack.Center());
    }
}

TEST_F(TouchControlsTest, TheSuperstrikeButtonOffersAPowerOnceItCanBePaidFor) {
    // Fetched anew at each call, since the picture changes while the button stays.
    const auto icon = [] { return Control("Superstrike").Object().FindChild("Icon")->GetComponent<Image>(); };
    Persistence::Instance->gameMode = GameMode::Challenges;
    Record().proc.DovirezizSkills.at(ToInt(CGM::VezidevudaSkills::MagATK)) = 1;
    Record().proc.DovirezizSkills.at(ToInt(CGM::VezidevudaSkills::MagAOE)) = 1;
    Enter();
    // One short of the price of 40, so the button has to stay hidden even though both skills are
    // there.
    Hero().DovirezizBar = 39;
    VirtualFinger::Down(0, {200, 200});
    VirtualFinger::MoveTo(0, {300, 200});
    ASSERT_TRUE(Reaches(CharController::AnimationHash_Run));
    RunSteps(2);
    EXPECT_FALSE(Shows("Superstrike"));

    Hero().DovirezizBar = 40;
    RunSteps(1);
    EXPECT_TRUE(Shows("Superstrike"));
    EXPECT_EQ(icon()->sprite.Path(), "Touch/possess");
    VirtualFinger::Down(1, Control("Jump").CanvasPosition());
    // By now he is in the air, where the same button offers the other power.
    RunSteps(15);
    EXPECT_EQ(icon()->sprite.Path(), "Touch/storm");
    VirtualFinger::Down(2, Control("Superstrike").CanvasPosition());
    EXPECT_TRUE(Reaches("DovirezizAir"));
}

TEST_F(TouchControlsTest, SwitchersSwapPartsOfTheScene) {
    // The scene starts with Keys on and Thumbs off, so in the touch round the switcher has to
    // change both. Desktop and Phone start the wrong way round for this platform and must be
    // swapped in either round, whatever the controller.
    for (const bool touch : {true, false}) {
        if (!touch) GiveKeyboard(0);
        Enter(R"(
base: kits/yard
TouchSwitcher: {gameObjects: ["@Keys"], touchObjects: ["@Thumbs"], ordComponents: ["@Lamp"]}
PlatformSwitcher: {pcObjects: ["@Desktop"], androidObjects: ["@Phone"]}
children:
  - {name: Keys}
  - {name: Thumbs, active: false}
  - {name: Lamp, Light: {}}
  - {name: Desktop}
  - {name: Phone, active: false}
)");
        const auto shown = [](const char* name) {
            // Asks for the object's own switch, which is what the switchers set, and not for that
            // of its parents.
            return LevelSettings::SPT()->FindChild(name)->ActiveSelf();
        };
        EXPECT_EQ(shown("Thumbs"), touch);
        EXPECT_NE(shown("Keys"), touch);
        EXPECT_NE(Find<Light>("Lamp")->Enabled(), touch);
        EXPECT_TRUE(shown("Phone") && !shown("Desktop"));
    }
}

class ButtonListener : public Component {
public:
    std::vector<int> clicks;

    // The scene names this handler in EventOnClick, so the two names have to match.
    static void Describe(TypeInfo<ButtonListener>& type) { type.Handlers(MEMBER(OnClick)); }
    void OnClick(const ZubEvent& event) { clicks.push_back(event.button->buttonNumber); }
};
REGISTER_COMPONENT(ButtonListener);

class ZubButtonTest : public PlayerTest {
protected:
    // Choice sends its clicks to the canvas object that holds it. Zones has no handler and serves
    // only for highlighting its three texts.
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
      - name: Zones
        at: [200, 100, 0]
        RectTransform: {anchor: BottomLeft, size: [90, 16]}
        Text: {color: "#102030"}
        ZubButton: {ColorReactToHighlight: true, ZonedHighlight: true, zoneTexts: ["@Zone0", "@Zone1", "@Zone2"]}
        children: [{name: Zone0, Text: {}}, {name: Zone1, Text: {}}, {name: Zone2, Text: {}}]
)");
        button = Find<ZubButton>("Choice");
    }

    Ref<ZubButton> button;
};

TEST_F(ZubButtonTest, TheMirrorCoversTheButtonOnAnyScreen) {
    // The interface is a 512 by 288 picture fitted into the screen and centred. At 1600 by 1200
    // the factor is 3.125, so x is 100 * 3.125 = 312.5 and y is 50 * 3.125 plus 150 of margin. The
    // scale option then shrinks it toward the middle in x and the upper end in y: 1080 - 892.5 *
    // 0.7 = 455.25.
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
    // The pointer still rests on the button after the click, so it stays highlighted.
    EXPECT_EQ(text->color, QarnResources::GetColor(SpecialColor::MenuHighlighted));

    button->SetEnabled(false);
    // The colour returns at once, with no frame in between.
    EXPECT_EQ(text->color, usual);
    VirtualFinger::Tap(place);
    RunFrames(1);
    button->SetEnabled(true);
    ZubButton::Reinitialize();
    VirtualFinger::Tap(place);
    RunFrames(1);
    // Two clicks from three tries: the mouse and the last tap. The tap on the disabled button is
    // lost and is not made up for later.
    EXPECT_THAT(Find<ButtonListener>("Choices")->clicks, testing::ElementsAre(7, 7));
}

TEST_F(ZubButtonTest, OnlyTheZoneUnderThePointerLightsUp) {
    const Rect bounds = Find<ZubButton>("Zones")->GetChildTransform()->CanvasBounds();
    const Color lit = QarnResources::GetColor(SpecialColor::MenuHighlighted);
    LevelSettings::EnableMouseCursor(true, 100);
    // The width is divided into equal thirds: 0.4 * 3 = 1.2 falls into zone 1 and 0.99 * 3 into
    // zone 2. At 1.2 the pointer is past the edge, so the zone lit before must go dark.
    for (const auto& [across, litZone] : {std::pair{0.4f, 1}, {0.99f, 2}, {0.1f, 0}, {1.2f, -1}}) {
        VirtualMouse::MoveTo(bounds.min + bounds.Size() * Vec2(across, 0.5f));
        RunFrames(2);
        for (int zone = 0; zone < 3; ++zone)
            EXPECT_EQ(Find<Text>(fmt::format("Zone{}", zone))->color == lit, zone == litZone) << across;
    }
}

TEST_F(ZubButtonTest, AButtonMadeWithoutAReceiverSendsToTheInterfaceWhileItIsOn) {
    // Both are fetched while the interface is on; the reference is then used to switch it off and
    // on again.
    const Ref<GameObject> interface = World::Find("Interface");
    const Ref<GameObject> choices = World::Find("Choices");
    for (const bool on : {true, false, true}) {
        interface->SetActive(on);
        const Ref<GameObject> made = World::CreateObject("Made", choices);
        made->AddComponent<RectTransform>();
        // The receiver is chosen as the component is added, so it depends on the state of the
        // interface at that moment.
        EXPECT_EQ(made->AddComponent<ZubButton>()->objToReceiveEvent, on ? interface : nullptr) << on;
    }
}

}  // namespace
