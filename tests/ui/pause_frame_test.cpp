/*
 * Drives the pause menu with keys, taps and buttons made on the spot, and reads the outcome from
 * pane titles, stored options and the pause state. A test enters a scene and pauses it through the
 * fixture, or pauses by hand when something has to be set up first, such as swapping a page for
 * UnsavedPage. That page shows how a refused move is kept: OnDeactivated turns it down, and
 * UserInput later has GUIDriver carry it out.
 */
#include "engine/ui/image.h"
#include "menus/ui_pause_menu.h"
#include "players/zub_button.h"
#include "ui/interface_test.h"
#include "ui/ui_full_help.h"
#include "ui/ui_overtext_icon.h"

using enum MenuKey;

namespace {

/// Refuses to be left until its player accepts.
class UnsavedPage : public UIPauseMenu {
public:
    int player = 0;
    bool unsaved = true;

    static void Describe(TypeInfo<UnsavedPage>& type) { type.Handlers(MEMBER(UserInput)); }
    bool OnDeactivated() override { return !unsaved; }
    // Clears the flag before the kept move is carried out, so that OnDeactivated already agrees if
    // the move asks it again.
    void UserInput() {
        unsaved = false;
        GUIDriver::PerformScheduledAction(player);
    }
};
REGISTER_COMPONENT(UnsavedPage);

class PauseFrameTest : public InterfaceTest {
protected:
    void EnterPaused() {
        Enter();
        LevelSettings::SetPause(true);
    }
    static std::string Title(int player = 0) {
        return TextOf(player == 0 ? "LeftPane/Title" : "RightPane/Title").text;
    }
    // UnsavedPage is itself a UIPauseMenu, so the page's own component goes before the new one is
    // added. The returned reference lets a test set unsaved again later.
    static Ref<UnsavedPage> MakeUnsaved(std::string_view name, int player) {
        const Ref<GameObject> object = Part(name);
        World::DestroyComponent(object->GetComponent<UIPauseMenu>());
        const Ref<UnsavedPage> page = object->AddComponent<UnsavedPage>();
        page->player = player;
        return page;
    }
};

TEST_F(PauseFrameTest, EachPaneWrapsThroughThePagesOfTheMode) {
    AddSecondPlayer(CharClass::Mage);
    EnterPaused();
    Press({PrevTab});
    Press({NextTab}, 1);
    EXPECT_EQ(Title(0), "CONTROLS");
    EXPECT_EQ(Title(1), "CHARACTER");
    EXPECT_FALSE(Shown("LeftTab5") || Shown("Contents"));

    // Read before the mode changes. Challenges puts DOV'IREZIZ between CONTROLS and MENU, and the
    // row of tabs then starts 13 further left than here.
    const float x = RectOf("LeftTab1").AnchoredPosition().x;
    Persistence::Instance->gameMode = GameMode::Challenges;
    Press({NextTab});
    EXPECT_EQ(Title(), "DOV'IREZIZ");
    Press({NextTab});
    EXPECT_EQ(Title(), "MENU");
    EXPECT_EQ(RectOf("LeftTab1").AnchoredPosition().x, x - 13);
}

TEST_F(PauseFrameTest, AShortcutOpensThePaneOfWhoeverHasTheKeyboard) {
    AddSecondPlayer(CharClass::Rogue);
    GiveKeyboard(1);
    Enter();
    // Player 1 holds the keyboard, so the right pane takes the shortcut and the left one stays on
    // MENU.
    LevelSettings::SetPaused(true, DirectMenu::Inventory);
    EXPECT_EQ(Title(0), "MENU");
    EXPECT_EQ(Title(1), "INVENTORY");
}

TEST_F(PauseFrameTest, RefusedMovesHappenOnceThePagesHaveTheirAnswers) {
    AddSecondPlayer(CharClass::Rogue);
    Enter();
    const Ref<UnsavedPage> left = MakeUnsaved("LeftHelp", 0);
    const Ref<UnsavedPage> right = MakeUnsaved("RightHelp", 1);
    RunFrames(1);
    LevelSettings::SetPause(true);

    // The left page refuses, so the title stays put. Accept then clears the flag and the same move
    // goes through to JOURNAL.
    Press({NextTab});
    EXPECT_EQ(Title(), "MENU");
    Press({Accept});
    EXPECT_EQ(Title(), "JOURNAL");

    Press({PrevTab});
    left->unsaved = true;
    EXPECT_FALSE(GUIDriver::TryToCloseMenu(0));
    // Player 0's answer is not enough to close the menu: the right page still has the flag it was
    // made with, and the pause ends with player 1's answer.
    Press({Accept});
    EXPECT_TRUE(LevelSettings::IsPaused());
    Press({Accept}, 1);
    EXPECT_FALSE(LevelSettings::IsPaused());

    // Player 2 answers while a popup has come over the menu: the game stays paused for the popup.
    LevelSettings::SetPause(true);
    // The left page has answered and stays willing, so the next attempt to close waits on the
    // right page alone.
    right->unsaved = true;
    EXPECT_FALSE(GUIDriver::TryToCloseMenu(0));
    GUIDriver::OpenPopup(LocMID::MM_Empty, "Well?", PopupType::AcceptOnly, nullptr, -1, -1);
    Press({Accept}, 1);
    EXPECT_TRUE(LevelSettings::IsPaused());
    // Outlasts the popup's lock, so that the following accept closes the popup. The pause menu
    // must still be up behind it.
    RunSeconds(1.1f);
    Press({Accept});
    EXPECT_TRUE(LevelSettings::IsPaused());
    EXPECT_TRUE(Shown("PauseMenuParent"));
}

TEST_F(PauseFrameTest, TouchWorksTabsOptionsAndHelp) {
    GiveTouch();
    EnterPaused();
    Tap("Entry1/Button");
    EXPECT_EQ(Title(), "JOURNAL");

    GUIDriver::OpenOptions();
    Tap("Music/Less");
    EXPECT_EQ(Persistence::GetGameOptions().MusicVolume, 90);
    // Leaving the options takes two taps, Close and then the accept button.
    Tap("Contents/Close");
    Tap("accept_button");
    EXPECT_FALSE(GUIDriver::IsOptionsActive());

    GUIDriver::OpenFullhelp();
    Tap("Bullet7");
    Tap("Onward");
    Tap("Onward");
    EXPECT_EQ(Find<UIFullHelp>("HowToPlay")->currentPage, 8);
    Tap("HowToPlay/Panel/Close");
    EXPECT_TRUE(LevelSettings::IsPaused());
    Tap("Contents/Close");
    EXPECT_FALSE(LevelSettings::IsPaused());
}

TEST_F(PauseFrameTest, OptionsStopOrCycleAtTheirEndsAndAreSaved) {
    EnterPaused();
    GUIDriver::OpenOptions();
    // The three presses of Up cut this run into four groups of Left or Right, one for each option
    // checked below: double tap, scale, clock speed and video filter.
    Press({Right, Right, Right, Up, Left, Left, Left, Left, Left, Left, Left, Up, Left, Up, Right});
    EXPECT_EQ(TextOf("DoubleTap/Value").text, "medium");
    EXPECT_EQ(TextOf("Scale/Value").text, "70%");
    Press({Back});
    // The chosen speed is read from the clock after the pause has ended, since a pause has its own
    // hold on the clock.
    LevelSettings::SetPause(false);
    EXPECT_FLOAT_EQ(Clock::Scale(), 1.3f);

    // With the options in memory wiped, the values below can come only from what was saved.
    Persistence::GetGameOptionsExt() = {};
    Persistence::Instance->LoadOptions();
    EXPECT_EQ(Persistence::GetGameOptionsExt().videoFilter, 3);
    EXPECT_EQ(Persistence::GetGameOptionsExt().scale, 0.7f);
}

TEST_F(PauseFrameTest, ButtonsOfNothingThatIsOpenAreIgnored) {
    GiveKeyboard(0);
    EnterPaused();
    const Ref<ZubButton> button = World::CreateObject("Stray")->AddComponent<ZubButton>();
    // Reuses one button, renumbered before it is pointed at and clicked. The first list is sent
    // with just the pause menu open, 4620 with the help open and 4019 with the options open.
    const auto work = [&](std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            button->buttonNumber = number;
            Driver().OnBtnEnter({button});
            Driver().OnBtnClick({button});
        }
    };
    work(
        {101, 521, 1005, 1010, 1021, 2000, 2200, 2300, 3000, 3600, 4020, 4600, 5000, 5010, 6000, 6100, 6600});
    // No second player was added, so this key has no pane to turn.
    Press({NextTab}, 1);
    GUIDriver::OpenFullhelp();
    work({4620});
    Press({Back});
    GUIDriver::OpenOptions();
    work({4019});
    EXPECT_EQ(Title(), "MENU");
    EXPECT_TRUE(LevelSettings::IsPaused());
    EXPECT_EQ(Find<UIFullHelp>("HowToPlay")->currentPage, 0);
}

TEST_F(PauseFrameTest, ATabLitByThePointerIsDarkWhenThePauseComesBack) {
    GiveKeyboard(0);
    EnterPaused();
    // Takes both colours as a pair: the hover has to change at least one of them, while after the
    // second pause both must be back.
    const auto colours = [] {
        return std::pair{Part("LeftTab3")->GetComponent<Image>()->color,
                         Part("Entry3")->GetComponent<Image>()->color};
    };
    const auto dark = colours();
    const Ref<ZubButton> tab = World::CreateObject("InventoryTab")->AddComponent<ZubButton>();
    tab->buttonNumber = 1003;
    Driver().OnBtnEnter({tab});
    EXPECT_NE(colours(), dark);

    // The pointer moves off while the menu is hidden, where the tab cannot hear it leave.
    LevelSettings::SetPause(false);
    LevelSettings::SetPause(true);
    EXPECT_EQ(colours(), dark);
}

}  // namespace

TEST_F(PauseFrameTest, TheMapGuideShowsTheKeyboardsKeyToAKeyboardPlayer) {
    GiveKeyboard(0);
    EnterPaused();
    GUIDriver::OpenFullhelp();
    UIFullHelp& help = *Find<UIFullHelp>("HowToPlay");
    // Looks for the first page holding such an icon, inactive objects included, because the pages
    // that are not on view would be missed otherwise.
    const auto map = std::ranges::find_if(help.pages, [](const Ref<GameObject>& page) {
        return !page->GetComponentsInChildren<UIOvertextIcon>(Search::IncludeInactive).empty();
    });
    // Stops the test here, as the end iterator would give an index past the last page and is
    // dereferenced below.
    ASSERT_NE(map, help.pages.end());
    help.DirectSelect(static_cast<int>(map - help.pages.begin()));
    RunFrames(2);
    EXPECT_EQ((*map)->GetComponentInChildren<UIOvertextIcon>()->GetComponent<Image>()->sprite.Path(),
              "ui/key_keyboard");
}
