#pragma once

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"
#include "items/char_class.h"
#include "menus/menu_key_slots.h"

class Fireplace;
class Image;
struct PersData;
class RectTransform;
class SpriteRenderer;
class Text;
enum class LocMID : int;
struct ZubEvent;

// clang-format off
NAMED_ENUM(MMMode,
    Initial,  ///< The press-start screen; also the dead menu while a game loads.
    Title,
    NewGame,
    Load,
    Load2,  ///< Waits for player 2 of a two-player save.
    Options,
    CharSelectDifficulty,
    CharSelect0,  ///< The number of players.
    CharSelect1,  ///< The heroes.
    SpeedSelect,
    LangSelect,
    AdventureModeSelect,
    AdventureModeNew,   ///< The finished story to copy,
    AdventureModeNew2,  ///< and the slot for the copy.
    AdventureModeContinue,
    AdventureModeFromScratch,
    ArenaModeSelect,
    FunModes,
    Empty,  ///< The camera is on its way to or from the heroes.
    OverwriteQuestion);  ///< Over a slot list: may a new game replace the chosen slot's?
// clang-format on

enum class MMTransition { FORWARD, BACK };

/// The main menu: a panel for each mode, and the setting up of the chosen game.
class MainMenuScript : public Component {
public:
    MMMode currentMode = MMMode::Initial;
    int menuPosition = 0;

    static void Describe(TypeInfo<MainMenuScript>& type);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Buttons below 500 are the lines of the current menu; 500 takes the highlighted one and 501 goes back.
    void OnBtnEnter(const ZubEvent& evt);
    void OnBtnClick(const ZubEvent& evt);
    void OnTouchInit();

    /// The hero at whom this player points.
    CharClass ClassOf(int player) const;

private:
    /// What is being set up in place of a story or an adventure.
    enum class Arena { None, Ordinary, Endless, Illusion };
    enum class Player2 { NotWanted, Awaited, Joined };
    /// What happens once a slot has been chosen and everybody is there.
    enum class SlotUse { LoadStory, LoadAdventure, CopyStory };

    /// The lines of a mode, and the bar that follows the selected one if it has such.
    struct ListMenu {
        const std::vector<Ref<Text>>* lines = nullptr;
        Ref<RectTransform> highlight;
    };

    // Modes and input
    void GotoMode(MMMode mode);
    void ShowPanel();
    void MoveCamera(Vec2 target, float seconds, int evtOnDone);
    Ref<GameObject> PanelOf(MMMode mode) const;
    ListMenu CurrentList() const;
    int LineCount() const;
    void UpdateKeys();
    void HandleKeys();
    void MoveSelection(int step);
    void ChangeValue(int step);
    void Redraw();
    void ShowHint();
    void ShowSpeed();

    // What choices lead to
    void Transition(int line, MMTransition trans);
    void GoForward(int line);
    void GoBack(int line);
    void TransitionFromTitle(int line);
    void TransitionFromLangSelect(int line);
    void ReturnToPressStart();
    void StartGame();
    void LoadGame();
    Routine LoadAfterFade();

    // Slots
    static bool IsSlotList(MMMode mode);
    /// The list on show, also under the question.
    MMMode SlotListMode() const;
    void ShowSlots();
    void RefreshSlots(bool advMode);
    void TransitionFromSlots(int line);
    /// Tells that the chosen save leads to no scene, and leaves it be.
    void RefuseToContinue(int line, const PersData& record);
    void AskBeforeReplacing(int line);
    void AnswerOverwrite(int line);
    void ReturnToSlots();
    /// Goes on from the list `mode` to what a new game in this slot needs.
    void ReplaceSlot(MMMode mode, int line);
    void UseSlotWhenComplete(SlotUse use, int numberOfPlayers);
    void UseSlot();
    void CreateNewAdvSlot();

    // Heroes
    void GoToHeroes();
    void LeaveHeroes();
    Routine GotoModeAfterMove(MMMode mode);
    void AwaitPlayer2();
    void BeginHeroSelection();
    void HandleHeroKeys();
    void PointAtHero(int position, bool clicked);
    void UpdateCharSelect();

    Ref<GameObject> pressStartButton, mainMenuTitle, mainMenuSlots, mainMenuOptions, charSelect0, charSelect1;
    Ref<GameObject> speedSelect, charSelectDifficulty, langSelectMenu, adventureModeSelect, arenaModeSelect;
    Ref<GameObject> funModeSelect, logoModel;
    Vec2 pressStartPos, menuPos, playerSelectPos;
    Color activeColor, nonActiveColor;

    // A highlight is laid out level with its menu's first line.
    std::vector<Ref<Text>> titleMenuItems, langSelectItems, charSelectItems, charSelectDifficultyItems;
    std::vector<Ref<Text>> advSelectItems, arenaSelectItems, funModesSelectItems;
    Ref<RectTransform> highlight, langSelectHighlight, charSelectHighlight, difficultyHighlight;
    Ref<RectTransform> advSelectHighlight, arenaSelectHighlight, funModesSelectHighlight;
    Ref<Text> difficultyHint, advHint, arenaHint, funModesHint;

    std::vector<Ref<Text>> slotsMenuItems;
    Ref<Text> slotsTitle, slotsPopupText, slotsPopupTextRed;
    Ref<GameObject> slotsPopup;
    /// The question before a new game replaces a saved one: no, then yes, and what the slot holds.
    Ref<GameObject> overwritePopup;
    std::vector<Ref<Text>> overwriteItems;
    Ref<RectTransform> overwriteHighlight;
    Ref<Text> overwriteMessage, overwriteRecord;
    /// In place of the lines while player 2 is awaited.
    Ref<GameObject> slotsWaiting;
    std::vector<Ref<Text>> optionsMenuItems, optionsMenuValues;
    Ref<Text> optionsHintText;
    Ref<Text> gameSpeedVal, p1ControlVal;
    Ref<Image> arrowLeft, arrowRight;

    Ref<Fireplace> fireplace;
    Ref<RectTransform> p1Indicator, p2Indicator;
    // By class.
    std::vector<Vec2> indicatorPositions;
    std::vector<Ref<SpriteRenderer>> highlightSprites;
    Ref<Image> player1Icon, player2Icon;
    Ref<Text> player1Name, player1Desc, player1Class, player2Name, player2Desc, player2Class;
    Ref<GameObject> player2Menu, player2PressEnter;

    /// Start has been pressed.
    bool proced = false;
    /// While the camera leaves the press-start view no panel shows and the mode stays.
    float transitionTimer = 0;
    MenuKeySlots keys, keysP2;
    Player2 player2ControllerReadyForAssign = Player2::NotWanted;
    Arena ArenaMode = Arena::None;
    bool AdventureModeFromScratch = false;
    SlotUse advModeLoad = SlotUse::LoadStory;
    /// The slot to load or to copy, and the one that receives the copy.
    int Load2Slot = 0, Load2Slot2 = 0;
    /// The list and the line whose saved game the question is about.
    MMMode askedFrom = MMMode::NewGame;
    int askedSlot = 0;
    /// Real time: a refusal is told again only once the last one has gone from the notification line.
    float refusalToldUntil = 0;
    int numOfPlayers = 1;
    /// Places at the fire, from the left.
    int player1Selected = 0, player2Selected = 1;
    /// Clicks on player 1's hero since he was selected.
    int player1SelectedSpam = 0;
};
