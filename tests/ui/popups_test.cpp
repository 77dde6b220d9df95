/*
 * Checks popups, dialogue choices and notifications by what the player sees and by what the asker
 * hears. AnswerRecorder sits on the object that LevelSettings::SPT() returns; popups and choices
 * call its handlers, and a test collects the words they left with Heard. Popups ignore input
 * during a lock after opening, so most popup tests run for LOCK before they answer. Choices have
 * no such wait here, and CurrentDlgHandler says which player may answer them.
 */
#include "core/dialogue.h"
#include "engine/ui/font.h"
#include "menus/screen_checks.h"
#include "players/zub_button.h"
#include "ui/generic_custom_popup.h"
#include "ui/interface_test.h"
#include "ui/persistent_ui.h"

using enum MenuKey;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Turns handler calls into words so that a test can compare both the answers and their order. Two
// of the handlers also note the state at the moment of the call, which tells whether the game had
// resumed, or the dialogue had closed, before the answer was delivered.
class AnswerRecorder : public Component {
public:
    std::vector<std::string> heard;

    static void Describe(TypeInfo<AnswerRecorder>& type) {
        type.Handlers(MEMBER(Event1), MEMBER(Event2), MEMBER(DlgEvent1), MEMBER(DlgEvent2));
    }
    void Event1() { heard.push_back(LevelSettings::IsPaused() ? "yes, paused" : "yes"); }
    void Event2() { heard.push_back("no"); }
    void DlgEvent1() { heard.push_back("first"); }
    void DlgEvent2() { heard.push_back(GUIDriver::IsDialogueActive() ? "last, still open" : "last"); }
};
REGISTER_COMPONENT(AnswerRecorder);

class PopupTest : public InterfaceTest {
protected:
    // Seconds that outlast the lock of a popup.
    static constexpr float LOCK = 1.1f;

    void EnterListening() { Enter("{base: kits/yard, AnswerRecorder: {}}"); }
    // Empties the list as it returns it, so a second call in the same test reports just the
    // answers given since the first.
    static std::vector<std::string> Heard() {
        return std::exchange(LevelSettings::SPT()->GetComponent<AnswerRecorder>()->heard, {});
    }
    // The last two numbers pick the handlers: accepting calls Event1, heard as "yes", and
    // declining calls Event2, heard as "no".
    static void Ask(PopupType type) {
        GUIDriver::OpenPopup(LocMID::MM_Empty, "Well?", type, LevelSettings::SPT(), 1, 2);
    }
    // The first two rows both answer 1 and the last answers 2, so "first" does not tell the upper
    // two apart. Their texts are the same but their ids differ: under MM_Empty "{A}" is shown as
    // "A", under MM_Override it stays as written.
    static void Offer(const std::string& intro) {
        GUIDriver::ShowDialogue(
            {{1, LocMID::MM_Empty, "{A}"}, {1, LocMID::MM_Override, "{A}"}, {2, LocMID::MM_Empty, "Bye"}},
            intro);
    }
    /// The answer rows of the open choice, in order.
    static std::vector<Ref<Text>> Rows() {
        std::vector<Ref<Text>> rows;
        for (const Ref<ZubButton>& row : Driver().GetDialogueWindow()->GetComponentsInChildren<ZubButton>())
            rows.push_back(row->GetComponent<Text>());
        return rows;
    }
};

TEST_F(PopupTest, OnlyPlayerOneAnswersAndOnlyAfterTheLock) {
    EnterListening();
    Ask(PopupType::AcceptOnly);
    EXPECT_TRUE(LevelSettings::IsPaused());
    EXPECT_FALSE(Shown("PauseMenuParent"));
    // Still inside the lock, so the accept that follows is dropped and the prompt stays blank.
    // Four more frames are enough for the prompt to appear.
    RunFrames(58);
    Press({Accept});
    EXPECT_EQ(TextOf("Popup/Accept").text, "");
    RunFrames(4);
    EXPECT_EQ(TextOf("Popup/Accept").text, "A - accept");
    Press({Accept}, 1);
    // A popup that can just be accepted ignores these keys. The empty list below also covers the
    // accept during the lock and the one from player 1.
    Press({Back, NextTab});
    EXPECT_THAT(Heard(), IsEmpty());
    Press({Accept});
    EXPECT_THAT(Heard(), ElementsAre("yes"));
    EXPECT_FALSE(Shown("Popup"));
}

TEST_F(PopupTest, TheRightHalfOfTheButtonDeclinesAQuestion) {
    GiveTouch();
    EnterListening();
    // Taps at 0.4 and 0.6 of the width fall on either side of the middle. Without a decline to
    // offer, the right half accepts as well.
    for (const auto& [type, across] : {std::pair{PopupType::AcceptNDecline, 0.4f},
                                       {PopupType::AcceptNDecline, 0.6f},
                                       {PopupType::AcceptOnly, 0.6f}}) {
        Ask(type);
        RunSeconds(LOCK);
        Tap("Popup/Accept", across);
    }
    EXPECT_THAT(Heard(), ElementsAre("yes", "no", "yes"));
}

TEST_F(PopupTest, ClosingResumesOnlyAGameThatPopupsPaused) {
    EnterListening();
    GUIDriver::OpenNote(LocMID::MM_Empty, "Earlier", PopupType::AcceptOnly);
    // The question takes the place of the note, and one accept then resumes the game although two
    // popups were opened.
    Ask(PopupType::AcceptOnly);
    EXPECT_FALSE(Shown("Note"));
    RunSeconds(LOCK);
    Press({Accept});

    // This time the game was paused before the popup came, so the answer is heard as "yes,
    // paused".
    LevelSettings::SetPause(true);
    Ask(PopupType::AcceptOnly);
    RunSeconds(LOCK);
    Press({Accept});
    EXPECT_THAT(Heard(), ElementsAre("yes", "yes, paused"));
}

TEST_F(PopupTest, KeysReachAPopupThatCouldNotPause) {
    EnterListening();
    // The popup opens without a pause, and the pad's B must still reach it and decline.
    LevelSettings::Instance->DisablePaused = true;
    Ask(PopupType::AcceptNDecline);
    RunSeconds(LOCK);
    pad.Tap(PadElement::B);
    RunFrames(3);
    EXPECT_THAT(Heard(), ElementsAre("no"));
}

TEST_F(PopupTest, AnInformationPanelWaitsForItsLockOnlyOnce) {
    Enter("{base: kits/yard, with: {Interface: {children: [{name: Info, base: ui/help/adrenaline}]}}}");
    GUIDriver::OpenCustomPopup(Find<GenericCustomPopup>("Info"), 1);
    Press({Back});
    EXPECT_TRUE(Shown("Info"));
    RunSeconds(LOCK);
    Press({Back});
    EXPECT_FALSE(Shown("Info"));
    // The same panel opened again can be closed at once, with no second wait.
    GUIDriver::OpenCustomPopup(Find<GenericCustomPopup>("Info"), 1);
    Press({Accept});
    EXPECT_FALSE(GUIDriver::IsPopupActive() || LevelSettings::IsPaused());
}

TEST_F(PopupTest, ChoicesAreLaidOutAndAnsweredByTheirHandler) {
    AddSecondPlayer(CharClass::Rogue);
    EnterListening();
    Offer("One\nTwo");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The two lines of the intro take 36, which shows both in the window's height, 94 + 36 = 130,
    // and in the last row's offset, -66 - 36 = -102.
    EXPECT_EQ(RectOf("DialogueOptions").Size(), Vec2(200, 94 + 36));
    EXPECT_EQ(rows[2]->Transform().AnchoredPosition(), Vec2(0, -66 - 36));
    EXPECT_EQ(rows[0]->text + rows[1]->text, "A{A}");

    // Hands the choice to player 1, so the keys of player 0 do nothing. For player 1, Up from the
    // first row wraps to the last, which answers 2 while the dialogue is still open.
    Driver().CurrentDlgHandler = 1;
    Press({NextTab, Down, Accept});
    Press({Back, Up, Accept}, 1);
    EXPECT_THAT(Heard(), ElementsAre("last, still open"));
    EXPECT_FALSE(GUIDriver::IsDialogueActive());

    // Player 1's stray keys have not worked the hidden pause menu.
    LevelSettings::SetPause(true);
    EXPECT_EQ(TextOf("LeftPane/Title").text, "MENU");
}

// A row keeps the room of its trailing blanks on its right, so that a picture can stand there; a row
// without any is as wide as its words, as ever.
TEST_F(PopupTest, AChoiceKeepsTheRoomOfItsTrailingBlanks) {
    EnterListening();
    GUIDriver::ShowDialogue(
        {{1, LocMID::MM_Override, "Improve for 1"}, {2, LocMID::MM_Override, "Improve for 1    "}}, "");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const Text &plain = *rows[0], &padded = *rows[1];
    // The second row ends in four blanks, so its box is wider than the plain one by four advances
    // of a blank.
    const float blanks = 4.f * plain.font->GlyphOf(U' ', plain.font->Size()).advance;
    EXPECT_EQ(plain.Transform().Size().x, plain.PreferredWidth());
    EXPECT_EQ(padded.Transform().Size().x, plain.PreferredWidth() + blanks);
    // The window is 40 wider than its widest row, and rows narrower than 160 count as 160, which
    // makes 200 the least width.
    EXPECT_EQ(RectOf("DialogueOptions").Size().x, std::max(160.f, padded.PreferredWidthWithBlanks()) + 40);
    // Both rows stand in the middle, the room of the blanks on the right of the words.
    EXPECT_NEAR(DrawnBounds(plain).min.x - DrawnBounds(padded).min.x, blanks / 2, 1);
}

// Showing the pointer for a choice, the system reports it where it rests, over some row. That row is not
// chosen for a player on the keys; once the mouse moves, the row under it is.
TEST_F(PopupTest, AChoiceOpensOnItsFirstRowUnderAPointerThatHasNotMoved) {
    GiveKeyboard(0);
    EnterListening();
    Offer("");
    RunFrames(2);
    const Rect last = Rows().back()->Transform().CanvasBounds();
    // Rows are measured in picture units and the mouse in screen units, hence the scaling.
    const Vec2 overLast = last.Center() * Screen::Size() / Picture::SIZE;
    VirtualMouse::MoveTo(overLast);
    RunFrames(2);
    // This first choice served to find the last row and rest the pointer there. Killing it sends
    // no answer, as the list heard later holds just "first".
    Driver().KillDialogue();
    RunFrames(2);

    Offer("");
    RunFrames(2);
    for (int report = 0; report < 3; ++report) {
        VirtualMouse::MoveTo(overLast);
        RunFrames(1);
    }
    EXPECT_EQ(Driver().SelectedOption(), 0);
    Press({Accept});
    EXPECT_THAT(Heard(), ElementsAre("first"));

    Offer("");
    RunFrames(2);
    // A report of the same place leaves the selection alone; the shift by 2 below counts as
    // movement and selects the last row, index 2.
    VirtualMouse::MoveTo(overLast);
    RunFrames(1);
    VirtualMouse::MoveTo(overLast + Vec2(2, 0));
    RunFrames(1);
    EXPECT_EQ(Driver().SelectedOption(), 2);
}

TEST_F(PopupTest, AChoiceCanBeTapped) {
    GiveTouch();
    EnterListening();
    Offer("");
    Tap(Driver().GetDialogueWindow()->GetComponentsInChildren<Text>().back()->Transform());
    EXPECT_THAT(Heard(), ElementsAre("last, still open"));
}

// The game waits on a choice, even one of a single line, so the key that answers it is always shown.
TEST_F(PopupTest, AChoiceShowsTheKeyThatAnswersItUnderItsWindow) {
    GiveKeyboard(0);
    EnterListening();
    GUIDriver::ShowDialogue({{2, LocMID::MM_Override, "Daziv, how can I help you?"}}, "");
    RunFrames(2);
    ASSERT_TRUE(Shown("DialogueOptions/Prompt"));
    const Text& prompt = TextOf("DialogueOptions/Prompt");
    EXPECT_EQ(prompt.text, "Space - accept");
    // The y axis points up, so the prompt's top lying at or under the window's bottom edge means
    // it stands below the window.
    EXPECT_LE(DrawnBounds(prompt).max.y, RectOf("DialogueOptions").CanvasBounds().min.y);
    Press({Accept});
    EXPECT_THAT(Heard(), ElementsAre("last, still open"));
    EXPECT_FALSE(Shown("DialogueOptions/Prompt"));
}

// When the second player is the one asked, the prompt names his key, not the first player's.
TEST_F(PopupTest, AChoiceForTheSecondPlayerNamesHisKey) {
    AddSecondPlayer(CharClass::Rogue);
    GiveKeyboard(1);
    EnterListening();
    for (const int asked : {1, 0}) {
        GUIDriver::Instance->CurrentDlgHandler = asked;
        GUIDriver::ShowDialogue({{2, LocMID::MM_Override, "Which one?"}}, "");
        RunFrames(2);
        // Comparing the two truth values checks both rounds at once: the keyboard's key is named
        // when player 1 is asked and not when player 0 is.
        EXPECT_EQ(TextOf("DialogueOptions/Prompt").text == "Space - accept", asked == 1) << asked;
        GUIDriver::Instance->KillDialogue();
    }
}

TEST_F(PopupTest, NotificationsQueueInGameTimeAndAcrossScenes) {
    Enter();
    PersistentUI::ShowNotification(LocMID::MM_Empty, "one", 1);
    PersistentUI::ShowNotification(LocMID::MM_Empty, "two", 2);
    const Ref<Text> line = PersistentUI::Instance->NotificationText;
    // Stops just short of the end of the first notification's one second. The two paused seconds
    // must not use up the rest, but entering the next scene does.
    RunSteps(48);
    LevelSettings::SetPause(true);
    RunSeconds(2);
    EXPECT_EQ(line->text, "one");
    LevelSettings::SetPause(false);
    Enter();
    EXPECT_EQ(line->text, "two");
    // The notification display outlives the change of scene and is not doubled by it, which also
    // keeps the line reference good.
    EXPECT_EQ(World::FindComponents<PersistentUI>().size(), 1u);
    RunSteps(100);
    EXPECT_FALSE(line->Enabled());
}

}  // namespace
