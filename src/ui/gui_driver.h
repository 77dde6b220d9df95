#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/direct_menu.h"
#include "ui/popup_type.h"

class AudioClip;
class Camera;
class CharController;
class Image;
class Sprite;
class Text;
class UIAdrenalineBar;
class UICustomPopup;
class UIEquipmentSelectWithReplace;
class UIFullHelp;
class UILifebar;
class UIOptionsIngame;
class UIPopup;
enum class HeroesEnum;
enum class LocMID : int;
enum class MenuKey;
enum class PopupReturnCode;
struct AbstractFullDesc;
struct DialogueOptionData;
struct PausePane;
class PlayerDisplay;
struct ZubEvent;

/// A pause-menu move that waits while a page asks whether its changes stay.
enum class ScheduledAction {
    None,
    TabRight,
    TabLeft,
    MenuQuit,
    MenuSkilltree,
    MenuInventory,
    MenuHelp,
    MenuControls,
    MenuJournal,
    MenuDovireziz,
};

/// The interface of a scene: popups, conversations, hints, the pause menu's frame and the players' displays,
/// and the one entry for their keys and pointer buttons. The static operations act on `Instance`; in a scene
/// without a driver the Is... questions answer false. Players are numbered 0 and 1.
class GUIDriver : public Component {
public:
    static inline Ref<GUIDriver> Instance;

    /// The player who answers dialogue choices.
    int CurrentDlgHandler = 0;
    /// Keeps the players' displays hidden for the whole scene.
    bool DisablePlayersUIOverride = false;
    Ref<UIEquipmentSelectWithReplace> p1Equipment, p2Equipment;

    GUIDriver();
    ~GUIDriver() override;
    static void Describe(TypeInfo<GUIDriver>& type);
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void Validate() const override;

    // Popups pause the game. The answer is the message "Event<number>" to `sender`, unless that is absent or
    // the number negative. A popup opened over another takes its place.
    static void OpenPopup(LocMID mid, const std::string& txt, PopupType type, Ref<GameObject> sender = {},
                          int eventIDAccept = -1, int eventIDDecline = -1);
    static void OpenNote(LocMID mid, const std::string& txt, PopupType type, Ref<GameObject> sender = {},
                         int eventIDAccept = -1, int eventIDDecline = -1);
    static void OpenNote(const Asset<Sprite>& sprite, PopupType type, Ref<GameObject> sender = {},
                         int eventIDAccept = -1, int eventIDDecline = -1);
    static void OpenPopupPrefab(Ref<GameObject> prefab, PopupType type, Ref<GameObject> sender = {},
                                int eventIDAccept = -1, int eventIDDecline = -1);
    /// `timerOverride` is the input lock in seconds.
    static void OpenCustomPopup(Ref<UICustomPopup> currentlyExistingObject, float timerOverride);
    static bool IsPopupActive();

    /// The choice goes to the level root as "DlgEvent<number>" while the menu is still open, so a follow-up
    /// menu has to wait for a timer.
    static void ShowDialogue(const std::vector<DialogueOptionData>& options, const std::string& introtext);
    static bool IsDialogueActive();
    /// An empty text hides the caption.
    static void SetCaptions(const std::string& txt, HeroesEnum hero);
    Ref<GameObject> GetDialogueWindow() const { return dialogueOptions; }
    const std::vector<DialogueOptionData>& DialogueOptions() const { return dialogueOptionsSaved; }
    int SelectedOption() const { return dialogueSelected; }
    void RefreshDialogue();
    void KillDialogue();

    void OnPause(bool param, DirectMenu menu);
    void RefreshPauseMenu(int id);
    void UpdateSmallButtons(int id);
    void PauseMenuSelect(int id, int offset, ScheduledAction actionOverride);
    void ScheduleAction(ScheduledAction act, int playerid);
    /// Whether every player's page agrees; the caller then unpauses.
    static bool TryToCloseMenu(int id);
    /// For a page that refused to be left, once its question is answered.
    static void PerformScheduledAction(int playerID);
    static void PauseMenuSelectDirect(int playerid, int menu);
    static void OpenOptions();
    static void OpenFullhelp();
    static bool IsOptionsActive();
    static bool IsFullhelpActive();

    /// Offers a menu key to the first screen that is open for this player.
    void UserInput(int playerID, MenuKey key);
    static void UserInputStatic(int playerID, MenuKey key);
    void OnBtnClick(const ZubEvent& evt);
    void OnBtnEnter(const ZubEvent& evt);
    void OnBtnLeave(const ZubEvent& evt);
    void OnBtnScroll(const ZubEvent& evt);
    void OnBtnBeginDrag(const ZubEvent& evt);
    void OnBtnDrag(const ZubEvent& evt);
    void OnBtnEndDrag() {}

    /// An empty list means everybody who plays.
    static void ShowHint(LocMID mid, const std::string& txt, const std::vector<int>& players = {});
    static void HideHint(int id);
    static void HideHints();
    static void ShowLoading(bool status, const std::string& tip = "", LocMID mid = {});
    /// Words the loading screen's tip again, in the language just chosen.
    static void RewordLoadingTip();
    static bool IsLoadingShown() {
        return Instance && Instance->LoadingMenu && Instance->LoadingMenu->ActiveSelf();
    }
    static void ShowLevelCompleted(bool status, int expGained, int healthExp, int shieldsExp);

    /// Pauses, and offers `dsc[i]` to player `playerIndices[i]`.
    static void AddNewItemDialog(const std::vector<int>& playerIndices,
                                 const std::vector<std::shared_ptr<AbstractFullDesc>>& dsc,
                                 bool allowDiscard);
    static void NewItemReady();
    static void KillNewItemDialog();
    static bool IsEquipmentActive();

    /// The letterbox of script mode, which hides the players' displays.
    static void ShowLines(bool set);
    /// A bubble that follows the player; `type` 0 adds the icon of the action key.
    static void ShowPlayerTip(int type, int id, LocMID mid, const std::string& text);
    static void HidePlayerTip(int id);
    static void UpdateScreenSpaceUI();
    /// Shows or hides a mage's spell wheel.
    static void ProcessUtilityButton(int playerID, bool status);
    static void BlinkSound();
    static void BlinkGoSprite();
    static void BlinkGoSpriteReverse();
    /// The pawn of the global map, which player 0's tip follows there.
    static void SetMapController(Ref<Component> mc) { mapCC = mc; }
    static void SetGameCamera(Ref<Camera> cam) { gameCamera = cam; }
    static Ref<Camera> GetGameCamera() { return gameCamera; }
    void RedrawForPlayer(int index, Ref<CharController> playerCC);
    void DisableForPlayer(int index);

private:
    static constexpr int NO_POPUP = -1, POPUP_SLOT = 0, NOTE_SLOT = 1, CUSTOM_SLOT = 2;

    static int PointerPlayer();

    void BeginPopup(int slot, float lockSeconds);
    UIPopup& BeginStandardPopup(int slot, Ref<GameObject> sender, int eventIDAccept, int eventIDDecline);
    void HidePopup();
    void ClosePopup();
    void CountDownPopupLock();
    void PopupKey(MenuKey key);
    void PopupClick(const ZubEvent& evt);
    void AnswerPopup(bool accepted);
    void CustomPopupButton(const ZubEvent& evt, PopupReturnCode (UICustomPopup::*operation)(const ZubEvent&));

    void PrepareDialogueWindow();
    void ShowAnsweringKey();
    void AddDialogueRow(const DialogueOptionData& option);
    void LayOutDialogue(const std::string& introtext);
    void DialogueKey(MenuKey key);
    bool MayChoose(int player, int option) const;
    void ChooseOption(int option);

    void BindPanes();
    bool IsPaneOpen(int id) const;
    PausePane& Pane(int id) const { return *panes.at(id); }
    bool IsMenuCovered() const { return popupActive != NO_POPUP || optionsActive || fullhelpActive; }
    bool JumpToDirectPage(DirectMenu menu);
    void ShowCurrencies();
    Color TabColor(const PausePane& pane, int tab) const;
    void CloseOptions();
    void CloseFullhelp();
    void PauseMenuKey(int playerID, MenuKey key);
    void CountDownArrowFlashes();
    void ClickPauseFrame(int number, int player);
    void ClickPausePage(int number, int player);
    void ClickOverlay(int number);
    void HighlightTab(int number, int player, bool entered);
    void ScrollJournal(int number, int lines);
    template <class Page>
    Ref<Page> ShownPage(int player) const;

    Ref<UIEquipmentSelectWithReplace> OpenEquipment(int playerID) const;
    void EquipmentKey(int playerID, MenuKey key);
    void ClickEquipment(int number, int player);

    void BindDisplays();
    PlayerDisplay& Display(int index) const { return *displays[index == 0 ? 0 : 1]; }
    void OnCameraSnapped() { UpdateScreenSpaceUI(); }
    void PlaceTip(int index, const Vec3& world, Vec2 offset);
    void StartBlink(bool reverse);
    Routine Blink(bool reverse);

    static inline Ref<Component> mapCC;
    static inline Ref<Camera> gameCamera;

    // Popups
    std::array<Ref<UIPopup>, 2> Popups;
    Ref<UICustomPopup> CustomPopup;
    int popupActive = NO_POPUP;
    Ref<GameObject> popupEvtReciever;
    int popupEvtAccept = 0, popupEvtDecline = 0;
    float popupTimer = 0;
    bool popupStoppedTimer = false;

    // Conversations
    Ref<Text> Captions;
    Ref<Image> CaptionsAvatar;
    Template DialogueOptionTextPrefab;
    Ref<GameObject> dialogueOptions;
    Ref<Text> dialogueIntroText;
    Ref<Image> dialogueIntroImg;
    Color dialogueActiveColor, dialogueInactiveColor;
    bool dialogueActive = false;
    int dialogueSelected = 0;
    std::vector<DialogueOptionData> dialogueOptionsSaved;
    std::vector<Ref<Text>> dialogueOptionsTexts;

    // Pause menu
    Ref<GameObject> pauseMenuParent;
    Ref<GameObject> LeftHelp, LeftJournal, LeftSkillTree, LeftInventory, LeftMenu, LeftDovireziz;
    Ref<GameObject> RightHelp, RightSkillTree, RightInventory, RightMenu, RightVozadirize;
    Ref<Text> LeftMenuTitle, RightMenuTitle;
    std::vector<Ref<Image>> LeftSmallIcons, RightSmallIcons, LeftIconsToTheRight;
    Ref<GameObject> LeftCloseIcon, RightSmallIcon, LeftAuxCloseIcon;
    Color smallIconActiveColor = Colors::Black, smallIconActiveHighlightedColor = Colors::Black;
    Color smallIconInactiveColor, smallIconInactiveHighlightedColor;
    Ref<Text> coinsText;
    Ref<Image> inventoryDiamondDeco;
    std::array<Ref<Text>, 3> currencies;
    std::array<Ref<Image>, 3> currenciesImg;
    std::vector<Ref<GameObject>> RightPaneElements;
    Ref<GameObject> RightPanePlaceholder;
    /// The flashes of the tab arrows: previous and next of player 0, then of player 1.
    std::array<Ref<GameObject>, 4> RLButtons;
    std::array<float, 4> RLButtonsTimeouts{};
    std::array<std::unique_ptr<PausePane>, 2> panes;
    Ref<UIOptionsIngame> optionsObject;
    Ref<UIFullHelp> fullhelpObject;
    bool optionsActive = false, fullhelpActive = false;
    float lastDragTrigger = 0;

    // Notices and the new-item dialogs
    Ref<Image> Player1Hint, Player2Hint;
    Ref<GameObject> LoadingMenu, LevelCompletedText;
    Ref<Text> LoadingTip;
    LocMID shownTipId{};
    std::string shownTip;
    bool equipmentActive = false;
    int NewItemReadyNum = 0;
    int nextFrameUpdateMirror = 0;

    // The players' displays
    Ref<Image> screenspaceOvertext, screenspaceOvertext_P2;
    Ref<UILifebar> p1Lifebar, p2Lifebar, p1EnemyLifebar, p2EnemyLifebar;
    Ref<UIAdrenalineBar> p1Adrenal, p2Adrenal, p1DovirezizBar, p2DovirezizBar;
    Ref<Image> p1DovirezizBegin, p2DovirezizBegin, p1SpellSprite, p2SpellSprite;
    Ref<GameObject> p1Wheel, p2Wheel;
    Asset<Sprite> manaStaminaSprite, arrowStaminaSprite, eagleIcon;
    std::array<Template, 5> statusPrefabs;
    Asset<AudioClip> blinkingSwordSound;
    std::array<std::unique_ptr<PlayerDisplay>, 2> displays;
    Ref<GameObject> horizontalLines;
    Ref<Image> goSprite;
    bool cameraSnapInited = false;
    bool nowBlinking = false;
};
