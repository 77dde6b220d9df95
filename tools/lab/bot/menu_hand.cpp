#include "lab/bot/menu_hand.h"

#include "menus/ls_death_screen.h"

#include "ai/ai_game_manager.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "items/perks_data.h"
#include "lab/bot/dovireziz_points.h"
#include "lab/bot/outfit.h"
#include "menus/equipment_list.h"
#include "menus/main_menu_script.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "menus/ui_skill_tree.h"
#include "players/my_action_input.h"
#include "ui/gui_driver.h"
#include "ui/perk_icon.h"

namespace {

void Converse(Bot& bot, Route& route) {
    const GUIDriver& gui = *GUIDriver::Instance;
    if (bot.player != gui.CurrentDlgHandler) return;
    bot.pad.Tap(gui.SelectedOption() == route.Choose(gui.DialogueOptions()) ? PadElement::A
                                                                            : PadElement::DPadDown);
}

/// Takes the new piece, or asks to discard it and then says yes where it is to be left and may be. A weapon
/// is always taken: one that pierces no armour can never bring an armoured enemy down.
PadElement AnswerNewPiece(const Bot& bot, bool leaveGear) {
    const GUIDriver& gui = *GUIDriver::Instance;
    const Ref<UIEquipmentSelectWithReplace>& dialog = bot.player == 0 ? gui.p1Equipment : gui.p2Equipment;
    const bool leaves = leaveGear && dialog && dialog->Object().ActiveSelf() && dialog->AllowsDiscard() &&
                        dialog->NewObject() &&
                        PieceSummary::Of(*dialog->NewObject()).kind != EquipmentKind::Weapon &&
                        dialog->status == UIEquipmentSelectWithReplace::Status::ChooseSlot;
    return leaves ? PadElement::B : PadElement::A;
}

std::optional<Perks> WantedPerk(int player) {
    return player < Persistence::GetNumPlayers() ? NextPerkToBuy(*Persistence::GetPData(player))
                                                 : std::nullopt;
}

/// Perks, or in Adventure Mode Dov'Ireziz points, that it would spend.
bool HasPointsToSpend(int player) {
    return WantedPerk(player) ||
           (player < Persistence::GetNumPlayers() && NextDovirezizSkill(*Persistence::GetPData(player)));
}

bool IsTimeToSpendPoints(const Bot& bot, Route& route) {
    if (!bot.Hero() || bot.Hero()->IsDead() || AIGameManager::IsFighting() || LevelSettings::IsScriptActive())
        return false;
    if (LevelSettings::IsFinishing() || LevelSettings::Instance->DisablePaused) return false;
    // One opens the menu for both: a second Start would close it again.
    return bot.player == 0 && (HasPointsToSpend(0) || HasPointsToSpend(1)) && route.MaySpendPoints();
}

PadElement KeyToward(Perks selected, Perks wanted) {
    const PerkDesc& from = PerksData::GetDesc(selected);
    const PerkDesc& to = PerksData::GetDesc(wanted);
    if (from.level != to.level) return from.level < to.level ? PadElement::DPadRight : PadElement::DPadLeft;
    if (selected == wanted) return PadElement::A;
    return std::pair(from.tree, selected) < std::pair(to.tree, wanted) ? PadElement::DPadDown
                                                                       : PadElement::DPadUp;
}

/// The bots only ever pause to buy perks, and then Dov'Ireziz skills on the page further on.
void WorkPauseMenu(Bot& bot) {
    Ref<UISkillTree> page;
    for (const Ref<UISkillTree>& shown : World::FindComponents<UISkillTree>()) {
        if (shown->Player() == bot.player) page = shown;
    }
    if (page && page->IsAsking()) {
        bot.pad.Tap(PadElement::A);
    } else if (const std::optional<Perks> wanted = WantedPerk(bot.player)) {
        bot.pad.Tap(page ? KeyToward(page->Selected().perk, *wanted) : PadElement::RightShoulder);
    } else if (WorkDovirezizPage(bot)) {
    } else if (bot.player == 0 && !HasPointsToSpend(1)) {
        bot.pad.Tap(PadElement::Start);
    }
}

}  // namespace

bool MenuHand::Work(Bot& bot, Route& route) {
    if (World::SceneName() == "MainMenuScene") {
        WorkMainMenu(bot);
    } else if (GUIDriver::IsLoadingShown()) {
        // Start would only take away the pause that the loading screen holds.
    } else if (const Ref<LS_DeathScreen> death = World::FindComponent<LS_DeathScreen>()) {
        // It goes on as it was asked to play, on the same difficulty.
        bot.pad.Tap(death->IsAsking()         ? PadElement::B
                    : death->GoesOnAsBefore() ? PadElement::A
                                              : PadElement::DPadUp);
    } else if (GUIDriver::IsEquipmentActive()) {
        bot.pad.Tap(AnswerNewPiece(bot, choice.leaveGear));
    } else if (LevelSettings::Instance && LevelSettings::Instance->inputInterrupter) {
        // The camp's loadout picker takes the kit as it is.
        if (!route.WorkInterrupter(bot)) bot.pad.Tap(PadElement::A);
    } else if (GUIDriver::IsPopupActive()) {
        if (!route.WorkPopup(bot)) bot.pad.Tap(route.AcceptsPopup() ? PadElement::A : PadElement::B);
    } else if (GUIDriver::IsDialogueActive()) {
        Converse(bot, route);
    } else if (LevelSettings::IsPaused()) {
        WorkPauseMenu(bot);
    } else if (IsTimeToSpendPoints(bot, route)) {
        bot.pad.Tap(PadElement::Start);
    } else {
        return false;
    }
    return true;
}

/// The story or the Adventure in the first slot, or one of the arena's modes, at the usual speed.
void MenuHand::WorkMainMenu(Bot& bot) const {
    constexpr int CONTINUE_LINE = 0;
    constexpr int NEW_GAME_LINE = 1;
    constexpr int ADVENTURE_LINE = 2;
    constexpr int FUN_MODES_LINE = 3;
    constexpr int ARENA_LINE = 4;
    constexpr int CONTINUE_ADVENTURE_LINE = 0;
    constexpr int ADVENTURE_FROM_STORY_LINE = 1;
    constexpr int NEW_ADVENTURE_LINE = 2;
    const MainMenuScript& menu = *World::FindComponent<MainMenuScript>();
    if (menu.currentMode == MMMode::CharSelect1) return ChooseHero(bot, menu);
    if (menu.currentMode == MMMode::Load2 && bot.player == 1) return bot.pad.Tap(PadElement::Start);
    if (bot.player != 0 || menu.currentMode == MMMode::Load2 || menu.currentMode == MMMode::Empty) return;
    if (!MyActionInput::PlayerHasController(0)) return bot.pad.Tap(PadElement::Start);

    int line = 0;
    if (menu.currentMode == MMMode::LangSelect) line = choice.russian ? 1 : 0;
    if (menu.currentMode == MMMode::Title) {
        switch (choice.mode) {
            case PlayMode::Story: line = choice.resume ? CONTINUE_LINE : NEW_GAME_LINE; break;
            case PlayMode::Adventure: line = ADVENTURE_LINE; break;
            case PlayMode::Arena:
            case PlayMode::Endless: line = ARENA_LINE; break;
            case PlayMode::Practice: line = FUN_MODES_LINE; break;
        }
    }
    if (menu.currentMode == MMMode::AdventureModeSelect) {
        line = choice.resume      ? CONTINUE_ADVENTURE_LINE
               : choice.fromStory ? ADVENTURE_FROM_STORY_LINE
                                  : NEW_ADVENTURE_LINE;
    }
    if (menu.currentMode == MMMode::ArenaModeSelect) line = choice.mode == PlayMode::Endless ? 1 : 0;
    if (menu.currentMode == MMMode::CharSelectDifficulty) line = choice.difficulty;
    if (menu.currentMode == MMMode::CharSelect0) line = choice.players - 1;
    // The bot's story always takes the first slot, over whatever an earlier run left there; so does the
    // copy of a finished story, which comes from the first story slot.
    if (menu.currentMode == MMMode::OverwriteQuestion) line = 1;
    const bool hasLines = menu.currentMode != MMMode::Initial && menu.currentMode != MMMode::SpeedSelect;
    bot.pad.Tap(hasLines && menu.menuPosition != line ? PadElement::DPadDown : PadElement::A);
}

void MenuHand::ChooseHero(Bot& bot, const MainMenuScript& menu) const {
    if (!MyActionInput::PlayerHasController(bot.player)) return bot.pad.Tap(PadElement::Start);
    const auto hasChosen = [&](int player) {
        return player >= choice.players || (MyActionInput::PlayerHasController(player) &&
                                            menu.ClassOf(player) == choice.classes.at(player));
    };
    // They walk round the fire opposite ways, so that neither stays for ever on the hero whom the other
    // wants.
    if (!hasChosen(bot.player))
        return bot.pad.Tap(bot.player == 0 ? PadElement::DPadRight : PadElement::DPadLeft);
    if (bot.player == 0 && hasChosen(1)) bot.pad.Tap(PadElement::A);
}
