/*
 * Sets up the interface driver and runs its per-frame countdowns. Describe names what content may
 * fill in, OnCreate publishes Instance, binds the parts and hides what should not show at the
 * start, and OnFrame counts down the popup's input lock, the arrow flashes and a delayed button
 * refresh. Validate checks for the descendants the driver needs.
 */
#include "ui/gui_driver.h"

#include "core/dialogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "players/zub_button.h"
#include "ui/pause_pane.h"
#include "ui/player_display.h"
#include "ui/ui_adrenaline_bar.h"
#include "ui/ui_full_help.h"
#include "ui/ui_lifebar.h"
#include "ui/ui_options_ingame.h"
#include "ui/ui_popup.h"
#include "ui/widgets.h"

// Defined here and not in the header, where PausePane and PlayerDisplay are only declared:
// destroying the unique_ptr members needs the full types.
GUIDriver::GUIDriver() = default;
GUIDriver::~GUIDriver() = default;

void GUIDriver::Describe(TypeInfo<GUIDriver>& type) {
    // State kept while running, such as popupActive, CustomPopup and panes, is left out.
    type.Fields(MEMBER(Popups), MEMBER(Captions), MEMBER(CaptionsAvatar), MEMBER(DialogueOptionTextPrefab));
    type.Fields(MEMBER(LeftHelp), MEMBER(LeftJournal), MEMBER(LeftSkillTree), MEMBER(LeftInventory),
                MEMBER(LeftMenu), MEMBER(LeftDovireziz), MEMBER(RightHelp), MEMBER(RightSkillTree),
                MEMBER(RightInventory), MEMBER(RightMenu), MEMBER(RightVozadirize), MEMBER(LeftMenuTitle),
                MEMBER(RightMenuTitle), MEMBER(LeftSmallIcons), MEMBER(RightSmallIcons),
                MEMBER(LeftIconsToTheRight), MEMBER(LeftCloseIcon), MEMBER(RightSmallIcon),
                MEMBER(LeftAuxCloseIcon), MEMBER(smallIconActiveColor), MEMBER(smallIconInactiveColor),
                MEMBER(smallIconActiveHighlightedColor), MEMBER(smallIconInactiveHighlightedColor),
                MEMBER(coinsText), MEMBER(inventoryDiamondDeco), MEMBER(currencies), MEMBER(currenciesImg),
                MEMBER(RightPaneElements), MEMBER(RightPanePlaceholder), MEMBER(RLButtons),
                MEMBER(optionsObject), MEMBER(fullhelpObject));
    type.Fields(MEMBER(Player1Hint), MEMBER(Player2Hint), MEMBER(LoadingMenu), MEMBER(LoadingTip),
                MEMBER(LevelCompletedText), MEMBER(p1Equipment), MEMBER(p2Equipment));
    type.Fields(MEMBER(DisablePlayersUIOverride), MEMBER(screenspaceOvertext), MEMBER(screenspaceOvertext_P2),
                MEMBER(p1Lifebar), MEMBER(p2Lifebar), MEMBER(p1EnemyLifebar), MEMBER(p2EnemyLifebar),
                MEMBER(p1Adrenal), MEMBER(p2Adrenal), MEMBER(p1DovirezizBar), MEMBER(p2DovirezizBar),
                MEMBER(p1DovirezizBegin), MEMBER(p2DovirezizBegin), MEMBER(p1SpellSprite),
                MEMBER(p2SpellSprite), MEMBER(p1Wheel), MEMBER(p2Wheel), MEMBER(manaStaminaSprite),
                MEMBER(arrowStaminaSprite), MEMBER(eagleIcon), MEMBER(statusPrefabs),
                MEMBER(blinkingSwordSound));
    type.Handlers(MEMBER(OnBtnClick), MEMBER(OnBtnEnter), MEMBER(OnBtnLeave), MEMBER(OnBtnScroll),
                  MEMBER(OnBtnBeginDrag), MEMBER(OnBtnDrag), MEMBER(OnBtnEndDrag));
}
REGISTER_COMPONENT(GUIDriver);

void GUIDriver::OnCreate() {
    // Comes before HideHints below, a static operation that works on Instance.
    Instance = this;
    BindPanes();
    BindDisplays();
    PrepareDialogueWindow();
    CaptionsAvatar->SetEnabled(false);
    // Popups holds the popup and note panels; hidden, they match popupActive, which starts as
    // NO_POPUP.
    for (const Ref<UIPopup>& panel : Popups) ShowObject(panel, false);
    HideHints();
    LoadingMenu->SetActive(false);
}

void GUIDriver::OnFrame() {
    CountDownPopupLock();
    CountDownArrowFlashes();
    // From 2, the counter drops to 1 on one frame and to 0 on the next, where the refresh runs
    // once; at 0 the first test keeps it from going negative.
    if (nextFrameUpdateMirror > 0 && --nextFrameUpdateMirror == 0) ZubButton::Reinitialize();
}

void GUIDriver::Validate() const {
    // None of these is a field in Describe, so renaming one in content brings this complaint.
    for (const char* name : {"PauseMenuParent", "HorizontalLines", "DialogueOptions", "GoSprite"}) {
        if (!Object().FindDescendant(name)) Complain(fmt::format("needs a descendant named {}", name));
    }
}
