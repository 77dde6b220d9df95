/*
 * Opens the pause menu with the pause, switches the tabs of one or two player panes and shows the
 * options and full help screens. Tab moves and shortcuts end in a pane's current index, and
 * RefreshPauseMenu redraws the pane from it. A page may refuse to be left; the wanted move then
 * waits in the pane's scheduledAction until PerformScheduledAction repeats it. BindPanes has to
 * run first, because the other pane methods use the panes and pauseMenuParent without a check.
 */
#include "core/g.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/challenges/in_challenges.h"
#include "players/my_action_input.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/pause_pane.h"
#include "ui/ui_full_help.h"
#include "ui/ui_options_ingame.h"
#include "ui/widgets.h"

using enum ScheduledAction;

namespace {

constexpr float ARROW_FLASH_SECONDS = 0.1f;
constexpr float TAB_SOUND_VOLUME = 0.2f;
// Parallel to currencies and currenciesImg: ShowCurrencies uses one index for the three.
constexpr const char* CURRENCY_VARS[] = {"CGM.blue", "CGM.yellow", "CGM.red"};

bool TwoPlayers() {
    return Persistence::Instance && Persistence::GetNumPlayers() > 1;
}

std::string TitleOf(ScheduledAction page, int player) {
    switch (page) {
        case MenuJournal: return G::Loc(LocMID::MM_UI_Journal, "JOURNAL");
        case MenuSkilltree: return G::Loc(LocMID::MM_UI_Character, "CHARACTER");
        case MenuInventory: return G::Loc(LocMID::MM_UI_Inventory, "INVENTORY");
        case MenuControls: return G::Loc(LocMID::MM_UI_Controls, "CONTROLS");
        case MenuDovireziz: return G::Loc(LocMID::MM_UI_DovIreziz, "DOV'IREZIZ");
        default: break;
    }
    return player == 0 ? G::Loc(LocMID::MM_UI_Help, "MENU")
                       : G::Loc(LocMID::MM_UI_TwoPlayerMode, "TWO PLAYER MODE");
}

// DirectMenu::HowToPlay has no page of its own and falls to the help page, over which OnPause then
// opens the full help.
ScheduledAction PageOf(DirectMenu menu) {
    switch (menu) {
        case DirectMenu::Inventory: return MenuInventory;
        case DirectMenu::Skilltree: return MenuSkilltree;
        case DirectMenu::Controls: return MenuControls;
        default: return MenuHelp;
    }
}

}  // namespace

void GUIDriver::BindPanes() {
    // Order matters. The Dov'Ireziz tab stays last because TabCount drops the last tab outside
    // Challenges, and a tab's index also picks its icon. Without a journal the right pane's later
    // pages sit one lower: the inventory is tab 3 on the left and tab 2 on the right.
    panes[0].reset(new PausePane{{{MenuHelp, LeftHelp},
                                  {MenuJournal, LeftJournal},
                                  {MenuSkilltree, LeftSkillTree},
                                  {MenuInventory, LeftInventory},
                                  {MenuControls, LeftMenu},
                                  {MenuDovireziz, LeftDovireziz}},
                                 LeftSmallIcons,
                                 LeftMenuTitle,
                                 LeftCloseIcon});
    panes[1].reset(new PausePane{{{MenuHelp, RightHelp},
                                  {MenuSkilltree, RightSkillTree},
                                  {MenuInventory, RightInventory},
                                  {MenuControls, RightMenu},
                                  {MenuDovireziz, RightVozadirize}},
                                 RightSmallIcons,
                                 RightMenuTitle,
                                 RightSmallIcon});
    pauseMenuParent = Object().FindDescendant("PauseMenuParent");
    pauseMenuParent->SetActive(false);
}

// An id other than 0 and 1 gives false, which is what ends the loop in TryToCloseMenu.
bool GUIDriver::IsPaneOpen(int id) const {
    return pauseMenuParent->ActiveSelf() && (id == 0 || (id == 1 && TwoPlayers()));
}

void GUIDriver::OnPause(bool param, DirectMenu menu) {
    // These pause and resume the game by themselves, without the menu.
    if (IsMenuCovered() || equipmentActive) return;
    LevelSettings::EnableMouseCursor(param);
    pauseMenuParent->SetActive(param);
    // A hidden tab hears nothing of the pointer leaving it, so no tab stays lit from the last pause.
    for (const std::unique_ptr<PausePane>& pane : panes) pane->underPointer = PausePane::NO_TAB;
    if (!param) return;

    // Needs the parent active already, since the jump asks IsPaneOpen, and has to precede the
    // refresh, which shows whatever page is current by then.
    const bool jumped = JumpToDirectPage(menu);
    for (const Ref<GameObject>& element : RightPaneElements) element->SetActive(TwoPlayers());
    ShowObject(RightMenuTitle, TwoPlayers());
    RightPanePlaceholder->SetActive(!TwoPlayers());
    RefreshPauseMenu(0);
    if (TwoPlayers()) RefreshPauseMenu(1);
    if (jumped && menu == DirectMenu::HowToPlay) OpenFullhelp();
}

bool GUIDriver::JumpToDirectPage(DirectMenu menu) {
    if (menu == DirectMenu::None || !Persistence::Instance) return false;
    // The shortcuts are keys of the keyboard, so they open the pane of whoever has it.
    const int id = MyActionInput::IsPlayerKeyboard(0) ? 0 : 1;
    // With one player pane 1 is closed, and with two neither may have the keyboard; in both cases
    // the menu opens on the page it had last.
    if (!IsPaneOpen(id) || !MyActionInput::IsPlayerKeyboard(id)) return false;
    Pane(id).current = Pane(id).TabOf(PageOf(menu));
    return true;
}

void GUIDriver::RefreshPauseMenu(int id) {
    const PausePane& pane = Pane(id);
    const Ref<GameObject> page = pane.Page();
    for (const PausePane::Tab& tab : pane.tabs) tab.page->SetActive(tab.page == page);
    UpdateSmallButtons(id);
    const ScheduledAction kind = pane.tabs[pane.current].kind;
    pane.title->text = TitleOf(kind, id);
    page->Send("OnActivated", {}, Delivery::Optional);
    if (kind == MenuInventory) ShowCurrencies();
}

// Coins come from player 0's record, whichever pane shows the inventory.
void GUIDriver::ShowCurrencies() {
    coinsText->text = fmt::format("{}: {}", G::Loc(LocMID::MM_UI_Inventory_Coins, "coins"),
                                  Persistence::GetPData(0)->coins);
    inventoryDiamondDeco->SetEnabled(!InChallenges());
    for (size_t i = 0; i < currencies.size(); ++i) {
        currencies[i]->text = std::to_string(RoundToInt(Persistence::GetVar(CURRENCY_VARS[i])));
        currencies[i]->SetEnabled(InChallenges());
        currenciesImg[i]->SetEnabled(InChallenges());
    }
}

Color GUIDriver::TabColor(const PausePane& pane, int tab) const {
    if (tab == pane.underPointer) {
        return tab == pane.current ? smallIconActiveHighlightedColor : smallIconInactiveHighlightedColor;
    }
    return tab == pane.current ? smallIconActiveColor : smallIconInactiveColor;
}

void GUIDriver::UpdateSmallButtons(int id) {
    PausePane& pane = Pane(id);
    if (InChallenges()) pane.CloseUpIcons();
    for (int i = 0; i < std::ssize(pane.icons); ++i) {
        pane.icons[i]->color = TabColor(pane, i);
        // Outside Challenges the left pane has 6 tabs but a TabCount of 5, so the icon at index 5
        // is hidden.
        ShowObject(pane.icons[i], i < pane.TabCount());
    }
    ShowObject(pane.closeIcon, HasPointer(id));
    ShowObject(LeftAuxCloseIcon, HasPointer(id));

    // The labelled entries mirror the left pane's tabs and are updated for a lone player. Each
    // needs its Text in child 1.
    if (id != 0 || TwoPlayers()) return;
    for (int i = 0; i < std::ssize(LeftIconsToTheRight); ++i) {
        Image& entry = *LeftIconsToTheRight[i];
        entry.color = entry.Object().Child(1)->GetComponent<Text>()->color = TabColor(pane, i);
        entry.Object().SetActive(i < pane.TabCount());
    }
}

void GUIDriver::PauseMenuSelect(int id, int offset, ScheduledAction actionOverride) {
    if (IsMenuCovered()) return;
    PausePane& pane = Pane(id);
    // MayLeavePage runs the page's OnDeactivated, so it is asked once per attempt, before anything
    // changes. On refusal the move is kept as an action that PerformScheduledAction can repeat,
    // with the offset reduced to its direction.
    if (!pane.MayLeavePage()) {
        return ScheduleAction(actionOverride != None ? actionOverride : offset > 0 ? TabRight : TabLeft, id);
    }
    // None matches no tab, so a plain step arrives here as NO_TAB and uses the offset.
    int tab = pane.TabOf(actionOverride);
    if (tab == PausePane::NO_TAB) {
        tab = pane.current + offset;
        // Wraps at both ends: with 5 tabs, a step right from 4 gives 5 and becomes 0, a step left
        // from 0 gives -1 and becomes 4.
        tab = tab < 0 ? pane.TabCount() - 1 : tab < pane.TabCount() ? tab : 0;
    }
    pane.current = tab;
    RefreshPauseMenu(id);
}

// The index is checked against TabCount and not the size of tabs, so the Dov'Ireziz tab can't be
// picked here outside Challenges.
void GUIDriver::PauseMenuSelectDirect(int playerid, int menu) {
    const PausePane& pane = Instance->Pane(playerid);
    if (menu >= 0 && menu < pane.TabCount()) Instance->PauseMenuSelect(playerid, 0, pane.tabs[menu].kind);
}

void GUIDriver::ScheduleAction(ScheduledAction act, int playerid) {
    Pane(playerid).scheduledAction = act;
}

bool GUIDriver::TryToCloseMenu(int) {
    bool agreed = true;
    // Goes on after a refusal so that both players are asked at once, each refusing pane getting
    // its own MenuQuit. Without a driver or an open menu the answer is true.
    for (int id = 0; Instance && Instance->IsPaneOpen(id); ++id) {
        if (Instance->Pane(id).MayLeavePage()) continue;
        Instance->ScheduleAction(MenuQuit, id);
        agreed = false;
    }
    return agreed;
}

void GUIDriver::PerformScheduledAction(int playerID) {
    GUIDriver& driver = *Instance;
    // Cleared before acting: PauseMenuSelect may store a new move if the page refuses again, and
    // clearing later would lose it. It also lets two quits finish: the first player's slot is
    // empty by the time the second one answers.
    const ScheduledAction action = std::exchange(driver.Pane(playerID).scheduledAction, None);
    switch (action) {
        case None: return;
        case TabRight: return driver.PauseMenuSelect(playerID, 1, None);
        case TabLeft: return driver.PauseMenuSelect(playerID, -1, None);
        case MenuQuit:
            // A popup or a screen over the menu counts on the pause to outlast it, so the menu stays.
            if (driver.IsMenuCovered()) return;
            // While the other player is still being asked, it is his answer that closes the menu.
            if (driver.Pane(1 - playerID).scheduledAction != MenuQuit) LevelSettings::SetPause(false);
            return;
        default: return driver.PauseMenuSelect(playerID, 0, action);
    }
}

void GUIDriver::PauseMenuKey(int playerID, MenuKey key) {
    if (!IsPaneOpen(playerID)) return;
    if (key != MenuKey::PrevTab && key != MenuKey::NextTab) {
        Pane(playerID).Page()->Send("UserInput", key, Delivery::Optional);
        return;
    }
    const bool next = key == MenuKey::NextTab;
    // Two arrows per player: 0 and 1 are player 0's previous and next, 2 and 3 player 1's.
    const int arrow = 2 * playerID + (next ? 1 : 0);
    RLButtons[arrow]->SetActive(true);
    RLButtonsTimeouts[arrow] = ARROW_FLASH_SECONDS;
    QarnResources::PlaySound(LibSoundEffect::MenuPage, TAB_SOUND_VOLUME);
    PauseMenuSelect(playerID, next ? 1 : -1, None);
}

void GUIDriver::CountDownArrowFlashes() {
    for (size_t i = 0; i < RLButtons.size(); ++i) {
        if (RLButtonsTimeouts[i] <= 0) continue;
        RLButtonsTimeouts[i] -= Clock::RealDelta();
        if (RLButtonsTimeouts[i] <= 0) RLButtons[i]->SetActive(false);
    }
}

void GUIDriver::OpenOptions() {
    Instance->optionsObject->Object().SetActive(true);
    Instance->optionsActive = true;
    Instance->optionsObject->OnActivated();
}

void GUIDriver::CloseOptions() {
    optionsActive = false;
    optionsObject->Object().SetActive(false);
}

bool GUIDriver::IsOptionsActive() {
    return Instance && Instance->optionsActive;
}

void GUIDriver::OpenFullhelp() {
    Instance->fullhelpObject->Object().SetActive(true);
    Instance->fullhelpActive = true;
    Instance->fullhelpObject->OnActivated();
}

void GUIDriver::CloseFullhelp() {
    fullhelpActive = false;
    fullhelpObject->Object().SetActive(false);
}

bool GUIDriver::IsFullhelpActive() {
    return Instance && Instance->fullhelpActive;
}
