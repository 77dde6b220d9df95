/*
 * Drives the main menu as a set of modes, each with a panel and perhaps a list of lines. OnFrame
 * reads the keys, and HandleKeys, the hover and the click turn input into a move of
 * `menuPosition`, a changed value or a call of Transition. GotoMode swaps the panels. Redraw
 * paints the lines and the hint from `currentMode` and `menuPosition`, so it has to follow a
 * change to either. While the camera travels to the menu, `transitionTimer` holds the new panel
 * back and further changes of mode are dropped.
 */
#include "menus/main_menu_script.h"

#include "camera_fx/camera_parent_behavior.h"
#include "core/g.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/fireplace.h"
#include "menus/menu_helpers.h"
#include "players/my_action_input.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "text/ui_localize.h"
#include "ui/option_rows.h"
#include "ui/widgets.h"

namespace {

// Buttons from here up are no lines: 500 itself goes forward, and higher numbers go back.
constexpr int ACCEPT_BUTTON = 500;
// The difficulties are listed easiest first.
constexpr int HARD_LINE = ToInt(Difficulty::Hard);
constexpr float CAMERA_SECONDS = 1;
// Still a tween, so that the event at its end is sent as after a long move.
constexpr float CAMERA_JUMP_SECONDS = 0.01f;
// Answered by LS_MainMenu.
constexpr int MENU_VIEW_EVENT = 100;
constexpr int PRESS_START_VIEW_EVENT = 101;

struct Hint {
    LocMID id;
    const char* english;
};

// Indexed by `menuPosition`, as are the tables below, so each must keep the order of the lines on
// its panel.
constexpr std::array<Hint, 3> DIFFICULTY_HINTS = {{
    {LocMID::MM_EasyDifficultyHint, "perfect mode for beginners"},
    {LocMID::MM_NormalDifficultyHint, "challenging mode for veterans"},
    {LocMID::MM_HardDifficultyHint, "hardcore mode for those who seek real challenge"},
}};
constexpr std::array<Hint, 3> ADVENTURE_HINTS = {{
    {LocMID::MM_AdvMode_ContinueGameHint, "Continue previously started Adventure Mode"},
    {LocMID::MM_AdvMode_NewAdvModeHint,
     "Start new Adventure Mode from the savegame of a completed Story Mode"},
    {LocMID::MM_AdvMode_NewAdvModeScratchHint, "Start new Adventure Mode from scratch"},
}};
constexpr std::array<Hint, 2> ARENA_HINTS = {{
    {LocMID::MM_NormalArenaHint, "ordinary Arena. 30 rounds with standard items and character progression"},
    {LocMID::MM_EndlessArenaHint,
     "endless Arena. Infinite amount of random rounds, adventure mode items and progression"},
}};
constexpr std::array<Hint, 2> FUN_HINTS = {{
    {LocMID::MM_FunModes_IllusionHint,
     "Choose any gear and fight any enemies in this training Illusion mode!"},
    {LocMID::MM_FunModes_SpaceHunterHint, "<color=red>Coming soon!</color>"},
}};
// The rows also have to follow OptionRow, to which Redraw and ChangeValue cast the same index.
constexpr std::array<Hint, 7> OPTION_HINTS = {{
    {LocMID::MM_Opts_Hint_Language, "game language"},
    {LocMID::MM_Opts_Hint_GameSpeed, "speed of the game, change with caution"},
    {LocMID::MM_Opts_Hint_MasterVolume, "master volume"},
    {LocMID::MM_Opts_Hint_VoiceVolume, "volume of voice dialogues"},
    {LocMID::MM_Opts_Hint_MusicVolume, "volume of in-game music"},
    {LocMID::MM_Opts_Hint_Doubletap, "time interval for doubletapping"},
    {LocMID::MM_Opts_Videofilter, "video filter"},
}};

std::string DeviceOfPlayer1() {
    if (MyActionInput::IsPlayerKeyboard(0)) return G::Loc(LocMID::MM_Device_Keyboard, "keyboard");
    if (MyActionInput::IsPlayerTouch(0)) return G::Loc(LocMID::MM_Device_Touch, "touch ");
    return G::Loc(LocMID::MM_Device_Gamepad, "gamepad");
}

}  // namespace

void MainMenuScript::Describe(TypeInfo<MainMenuScript>& type) {
    type.Fields(MEMBER(pressStartButton), MEMBER(mainMenuTitle), MEMBER(mainMenuSlots),
                MEMBER(mainMenuOptions), MEMBER(charSelect0), MEMBER(charSelect1), MEMBER(speedSelect),
                MEMBER(charSelectDifficulty), MEMBER(langSelectMenu), MEMBER(adventureModeSelect),
                MEMBER(arenaModeSelect), MEMBER(funModeSelect), MEMBER(logoModel), MEMBER(pressStartPos),
                MEMBER(menuPos), MEMBER(playerSelectPos), MEMBER(activeColor), MEMBER(nonActiveColor));
    type.Fields(MEMBER(titleMenuItems), MEMBER(langSelectItems), MEMBER(charSelectItems),
                MEMBER(charSelectDifficultyItems), MEMBER(advSelectItems), MEMBER(arenaSelectItems),
                MEMBER(funModesSelectItems), MEMBER(highlight), MEMBER(langSelectHighlight),
                MEMBER(charSelectHighlight), MEMBER(difficultyHighlight), MEMBER(advSelectHighlight),
                MEMBER(arenaSelectHighlight), MEMBER(funModesSelectHighlight), MEMBER(difficultyHint),
                MEMBER(advHint), MEMBER(arenaHint), MEMBER(funModesHint));
    type.Fields(MEMBER(slotsMenuItems), MEMBER(slotsTitle), MEMBER(slotsPopup), MEMBER(slotsWaiting),
                MEMBER(slotsPopupText), MEMBER(slotsPopupTextRed), MEMBER(overwritePopup),
                MEMBER(overwriteItems), MEMBER(overwriteHighlight), MEMBER(overwriteMessage),
                MEMBER(overwriteRecord), MEMBER(optionsMenuItems), MEMBER(optionsMenuValues),
                MEMBER(optionsHintText), MEMBER(gameSpeedVal), MEMBER(p1ControlVal), MEMBER(arrowLeft),
                MEMBER(arrowRight));
    type.Fields(MEMBER(fireplace), MEMBER(p1Indicator), MEMBER(p2Indicator), MEMBER(indicatorPositions),
                MEMBER(highlightSprites), MEMBER(player1Icon), MEMBER(player1Name), MEMBER(player1Desc),
                MEMBER(player1Class), MEMBER(player2Icon), MEMBER(player2Name), MEMBER(player2Desc),
                MEMBER(player2Class), MEMBER(player2Menu), MEMBER(player2PressEnter));
    type.Handlers(MEMBER(OnBtnEnter), MEMBER(OnBtnClick), MEMBER(OnTouchInit));
}
REGISTER_COMPONENT(MainMenuScript);

void MainMenuScript::OnCreate() {
    // Inactive buttons are included because those on a hidden panel would otherwise not get this
    // object as their receiver.
    for (const Ref<ZubButton>& button :
         Object().GetComponentsInChildren<ZubButton>(Search::IncludeInactive)) {
        button->objToReceiveEvent = &Object();
    }
}

void MainMenuScript::OnStart() {
    GotoMode(MMMode::Initial);
    MoveCamera(pressStartPos, CAMERA_JUMP_SECONDS, PRESS_START_VIEW_EVENT);
    MyActionInput::ResetInputControllers();
}

void MainMenuScript::MoveCamera(Vec2 target, float seconds, int evtOnDone) {
    CameraParentBehavior& rig = *CameraParentBehavior::Instance;
    // The tween starts from where the camera is now, so a move that cuts off another does not
    // jump.
    rig.Tween(seconds, Vec2(rig.Object().Position()), target, evtOnDone);
}

Ref<GameObject> MainMenuScript::PanelOf(MMMode mode) const {
    switch (mode) {
        case MMMode::Initial: return pressStartButton;
        case MMMode::Title: return mainMenuTitle;
        case MMMode::Options: return mainMenuOptions;
        case MMMode::CharSelectDifficulty: return charSelectDifficulty;
        case MMMode::CharSelect0: return charSelect0;
        case MMMode::CharSelect1: return charSelect1;
        case MMMode::SpeedSelect: return speedSelect;
        case MMMode::LangSelect: return langSelectMenu;
        case MMMode::AdventureModeSelect: return adventureModeSelect;
        case MMMode::ArenaModeSelect: return arenaModeSelect;
        case MMMode::FunModes: return funModeSelect;
        case MMMode::Empty: return nullptr;
        // Modes without a case, such as Load and OverwriteQuestion, share the slots panel. A new
        // mode with a panel of its own needs a case here, or GotoMode treats it as a slot mode.
        default: return mainMenuSlots;
    }
}

// Gives the lines of the current mode and the bar that marks the chosen one. The lines are null
// where there is nothing to move through, and the highlight is null where colour alone marks the
// line.
MainMenuScript::ListMenu MainMenuScript::CurrentList() const {
    switch (currentMode) {
        case MMMode::Title: return {&titleMenuItems, highlight};
        case MMMode::LangSelect: return {&langSelectItems, langSelectHighlight};
        case MMMode::CharSelect0: return {&charSelectItems, charSelectHighlight};
        case MMMode::CharSelectDifficulty: return {&charSelectDifficultyItems, difficultyHighlight};
        case MMMode::AdventureModeSelect: return {&advSelectItems, advSelectHighlight};
        case MMMode::ArenaModeSelect: return {&arenaSelectItems, arenaSelectHighlight};
        case MMMode::FunModes: return {&funModesSelectItems, funModesSelectHighlight};
        case MMMode::Options: return {&optionsMenuItems, nullptr};
        case MMMode::OverwriteQuestion: return {&overwriteItems, overwriteHighlight};
        default: return {IsSlotList(currentMode) ? &slotsMenuItems : nullptr, nullptr};
    }
}

int MainMenuScript::LineCount() const {
    // 0 for a mode without lines, which keeps keys, hover and clicks from choosing one.
    const ListMenu list = CurrentList();
    return list.lines ? static_cast<int>(list.lines->size()) : 0;
}

void MainMenuScript::GotoMode(MMMode mode) {
    if (transitionTimer > 0) return;
    if (currentMode != MMMode::Initial && mode == MMMode::Initial) {
        // Sent at once, so that the falcon is hidden as the way back begins; the event of the
        // camera move comes only on arrival.
        LevelScript::Instance->Object().Send("Event101");
        MoveCamera(pressStartPos, CAMERA_SECONDS, PRESS_START_VIEW_EVENT);
    } else if (currentMode == MMMode::Initial && mode != MMMode::Initial) {
        MoveCamera(menuPos, CAMERA_SECONDS, MENU_VIEW_EVENT);
        // Only the way to the menu waits; on the way back the start panel shows at once.
        transitionTimer = CAMERA_SECONDS;
    }

    // Comes before `currentMode` changes, as PanelOf has to name the old panel. Two slot modes
    // share one panel, which is hidden here and shown again below.
    ShowObject(PanelOf(currentMode), false);
    currentMode = mode;
    menuPosition = 0;
    if (mode == MMMode::Title) {
        // Back on the title, earlier choices of arena and adventure no longer hold, so the next
        // game does not inherit them.
        ArenaMode = Arena::None;
        AdventureModeFromScratch = false;
    }
    if (mode == MMMode::CharSelect0) logoModel->SetActive(true);
    if (mode == MMMode::CharSelect1) BeginHeroSelection();
    if (PanelOf(mode) == mainMenuSlots) ShowSlots();
    if (transitionTimer <= 0) ShowPanel();
}

void MainMenuScript::ShowPanel() {
    ShowObject(PanelOf(currentMode), true);
    Redraw();
}

void MainMenuScript::OnFrame() {
    if (LevelSettings::IsFinishing()) return;
    if (transitionTimer > 0) {
        transitionTimer -= Clock::Delta();
        if (transitionTimer <= 0) ShowPanel();
    }
    UpdateKeys();
    if (proced) {
        HandleKeys();
    } else if (keys.IsPressed(MMKeys::Enter)) {
        proced = true;
        GotoMode(Persistence::Instance->TapNewFileCreated() ? MMMode::LangSelect : MMMode::Title);
    }
}

void MainMenuScript::UpdateKeys() {
    if (!MyActionInput::PlayerHasController(0)) {
        keys.ForgetPresses();
        if (!MyActionInput::TryAssignControl(0)) return;
        UILocalize::UpdateLanguageAll();
        // The press that claims the controller is also the press of Start.
        keys.AbsorbKey(MMKeys::Enter, true);
        keys.AbsorbKey(MMKeys::Cross, true);
        // Read is skipped in this frame, and OnFrame goes on to find the absorbed Enter, so one
        // press both claims the controller and starts the menu.
        return;
    }
    // Escape pauses the play; here there is nothing to pause, and a keyboard player reaches for it to go
    // back.
    const bool escape = MyActionInput::GetKeyDownB(0, MenuKey::Quit);
    // A stray touch on the start screen gives player 1 the touch controls; the keyboard and the mouse, which
    // nobody has claimed then, can still go back there.
    const bool strayTouch =
        MyActionInput::IsPlayerTouch(0) && MyActionInput::IsBackHeldOnUnclaimedKeyboardOrMouse();
    keys.Read(0, escape || strayTouch);
    // A second controller is looked for only while player 2 is awaited. Once one is found, the
    // hero page is updated at once if it is showing.
    if (player2ControllerReadyForAssign == Player2::Joined) {
        keysP2.Read(1);
    } else if (player2ControllerReadyForAssign == Player2::Awaited && MyActionInput::TryAssignControl(1)) {
        player2ControllerReadyForAssign = Player2::Joined;
        keysP2 = {};
        if (currentMode == MMMode::CharSelect1) UpdateCharSelect();
    }
}

void MainMenuScript::HandleKeys() {
    // No key is needed here: the joining of player 2 is what uses the slot.
    if (currentMode == MMMode::Load2 && player2ControllerReadyForAssign == Player2::Joined) return UseSlot();
    if (currentMode == MMMode::CharSelect1) HandleHeroKeys();
    // The count is tested because Wrapped would have an empty range without lines. The move comes
    // before the accept below, so when both fall in one frame the new line is the one accepted.
    if (keys.LineStep() != 0 && LineCount() > 0) MoveSelection(keys.LineStep());

    // Back wins if both are pressed, and a step sideways counts only without either.
    if (keys.Back()) {
        Transition(menuPosition, MMTransition::BACK);
    } else if (keys.Accept()) {
        Transition(menuPosition, MMTransition::FORWARD);
    } else if (keys.SideStep() != 0) {
        ChangeValue(keys.SideStep());
    }
}

void MainMenuScript::MoveSelection(int step) {
    // Tested before the move, so the laugh comes on leaving the hard line, in either direction.
    if (currentMode == MMMode::CharSelectDifficulty && menuPosition == HARD_LINE) {
        ScreenSounds::Laugh();
    } else {
        ScreenSounds::Move();
    }
    menuPosition = Wrapped(menuPosition + step, LineCount());
    Redraw();
}

void MainMenuScript::ChangeValue(int step) {
    if (currentMode == MMMode::Options) {
        OptionRows::Change(static_cast<OptionRow>(menuPosition), step);
        Persistence::Instance->ApplyOptions();
    } else if (currentMode == MMMode::SpeedSelect) {
        OptionRows::StepGameSpeed(step);
    } else {
        return;
    }
    Redraw();
}

void MainMenuScript::OnBtnEnter(const ZubEvent& evt) {
    const int number = evt.button->buttonNumber;
    if (currentMode == MMMode::CharSelect1) return PointAtHero(number, false);
    if (number < 0 || number >= LineCount()) return;
    menuPosition = number;
    Redraw();
}

void MainMenuScript::OnBtnClick(const ZubEvent& evt) {
    const int number = evt.button->buttonNumber;
    if (LevelSettings::IsFinishing()) return;
    if (number >= ACCEPT_BUTTON) {
        // While Load2 is shown, any of these buttons returns to Load, whether it means forward or
        // back elsewhere.
        if (currentMode == MMMode::Load2) return GotoMode(MMMode::Load);
        return Transition(menuPosition, number == ACCEPT_BUTTON ? MMTransition::FORWARD : MMTransition::BACK);
    }
    if (currentMode == MMMode::CharSelect1) return PointAtHero(number, true);

    const bool onLine = number >= 0 && number < LineCount();
    // The speed page has no lines, so a click on any button below ACCEPT_BUTTON changes the speed
    // there.
    if (currentMode == MMMode::SpeedSelect || (currentMode == MMMode::Options && onLine)) {
        menuPosition = number;
        // The right half of the button steps up; the left half and the exact middle step down.
        ChangeValue(evt.button->FractionAcross(evt.data) > 0.5f ? 1 : -1);
    } else if (onLine) {
        Transition(number, MMTransition::FORWARD);
    }
}

void MainMenuScript::OnTouchInit() {
    // Sets the flag only while player 1 is without a controller, so a touch cannot take over from
    // one already in use.
    if (!MyActionInput::PlayerHasController(0)) MyActionInput::p1AssignTouch = true;
}

void MainMenuScript::Redraw() {
    // All that the test with a real window can see of the menu.
    Log::Debug("Main menu: {} {}", EnumName(currentMode), menuPosition);
    const ListMenu list = CurrentList();
    for (int i = 0; i < LineCount(); ++i) {
        Text& line = *(*list.lines)[i];
        line.color = i == menuPosition ? activeColor : nonActiveColor;
        if (i == menuPosition && list.highlight)
            list.highlight->SetAnchoredY(line.Transform().AnchoredPosition().y);
        if (IsSlotList(currentMode)) {
            // The line's picture takes its colour too, even while it is inactive, so that it is
            // right when shown.
            line.Object().GetComponentInChildren<Image>(Search::IncludeInactive)->color = line.color;
        } else if (currentMode == MMMode::Options) {
            // Throws if there are fewer values than lines, so the plain index after it stays in
            // range.
            optionsMenuValues.at(i)->color = line.color;
            optionsMenuValues[i]->text = OptionRows::ValueOf(static_cast<OptionRow>(i));
        }
    }
    if (currentMode == MMMode::SpeedSelect) ShowSpeed();
    ShowHint();
}

void MainMenuScript::ShowHint() {
    const auto show = [this](Ref<Text> label, const auto& hints) {
        // Throws when a panel has more lines than its table has hints.
        const Hint& hint = hints.at(menuPosition);
        label->text = G::Loc(hint.id, hint.english);
    };
    switch (currentMode) {
        case MMMode::CharSelectDifficulty: return show(difficultyHint, DIFFICULTY_HINTS);
        case MMMode::AdventureModeSelect: return show(advHint, ADVENTURE_HINTS);
        case MMMode::ArenaModeSelect: return show(arenaHint, ARENA_HINTS);
        case MMMode::FunModes: return show(funModesHint, FUN_HINTS);
        case MMMode::Options: return show(optionsHintText, OPTION_HINTS);
        default: return;
    }
}

void MainMenuScript::ShowSpeed() {
    const int speed = Persistence::GetGameOptions().GameSpeed;
    gameSpeedVal->text = OptionRows::ValueOf(OptionRow::GameSpeed);
    // An arrow goes out at its limit: at the lowest speed only the right one shows.
    arrowLeft->SetEnabled(speed > GameOptions::MIN_GAME_SPEED);
    arrowRight->SetEnabled(speed < GameOptions::MAX_GAME_SPEED);
    p1ControlVal->text = DeviceOfPlayer1();
}
