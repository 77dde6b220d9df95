/*
 * Runs a conversation as a chain of numbered events. WeaverEvent opens the script and leads to the
 * main menu; each menu offers options whose numbers name the handler that answers, and each answer
 * plays its lines and then names the event to go on with, which is a menu or the farewell. The
 * talk ends through Event399, or through the help option, and both close the script that
 * WeaverEvent opened. The reset branch also changes the players' saved levels.
 */
#include <fmt/format.h>
#include "characters/char_controller.h"

#include "core/g.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "modes/challenges/ls_zeru_camp.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

// The Weaver lets the heroes into the Adventure, tells what the camp has to offer, and can send them back to
// the start of their stage.

namespace {

// Handed to every answer; the greeting alone passes 0.
constexpr float LINE_DELAY = 0.1f;

// These numbers pair with the digits in the handler names, so a number and its handler have to
// change together.
constexpr int MAIN_MENU = 300;
constexpr int ABOUT_ZERU = 302;
constexpr int ABOUT_DOVIREZIZ = 310;
constexpr int RESET = 320;
constexpr int RESET_ACCEPTED = 321;
constexpr int RESET_DECLINED = 322;
constexpr int HELP = 330;
constexpr int OTHER_QUESTIONS = 398;
constexpr int FAREWELL = 399;

// Shared by both submenus as their way back: 398 does nothing but show the main menu again.
const DialogueOptionData OtherQuestions{OTHER_QUESTIONS, LocMID::MM_TOWN_WEAVER_Q003,
                                        "I have other questions..."};

// The sentence holds two numbers, so it is put together here and has no text id of its own. With
// the English texts, level 37 and a stage start of 34 give "Reset my level from 37 to 34".
std::string ResetLabel(int level, int stageStart) {
    return fmt::format("{} {} {} {}", G::Loc(LocMID::MM_TOWN_WEAVER_Q010_1, "Reset my level from"), level,
                       G::Loc(LocMID::MM_TOWN_WEAVER_Q010_2, "to"), stageStart);
}

}  // namespace

void LS_ZeruCamp::DescribeWeaver(TypeInfo<LS_ZeruCamp>& type) {
    // The DlgEvent handlers answer an option picked in a menu. The Event ones are reached after a
    // played line, from a popup's buttons or by a direct call.
    type.Handlers(MEMBER(WeaverEvent), MEMBER(Event300), MEMBER(DlgEvent301), MEMBER(Event302),
                  MEMBER(DlgEvent303), MEMBER(DlgEvent304), MEMBER(DlgEvent305), MEMBER(DlgEvent306),
                  MEMBER(DlgEvent307), MEMBER(DlgEvent308), MEMBER(DlgEvent309), MEMBER(Event310),
                  MEMBER(DlgEvent311), MEMBER(DlgEvent320), MEMBER(Event321), MEMBER(Event322),
                  MEMBER(DlgEvent330), MEMBER(DlgEvent398), MEMBER(Event399));
}

// Meeting him is what the map table asks for, even if the heroes walk away at once.
void LS_ZeruCamp::WeaverEvent() {
    Persistence::SetVar(VarSpokeToWeaver, 1);
    // Every way out of the talk has to reach an EndScript: Event399 has one, and DlgEvent330 has
    // its own.
    LevelSettings::BeginScript(true);
    PlayLine(LocMID::MM_TOWN_WEAVER_000, 0, MAIN_MENU);
}

// The list is built anew at each visit, so the reset option and its label follow the level of the
// moment.
void LS_ZeruCamp::Event300() {
    std::vector<DialogueOptionData> options{
        {301, LocMID::MM_TOWN_WEAVER_Q000, "Who are you?  (lore)"},
        {308, LocMID::MM_TOWN_WEAVER_Q007, "How am I doing? I feel different after the fight.  (tutorial)"},
        {305, LocMID::MM_TOWN_WEAVER_Q004, "Is there anything useful in this camp?  (tutorial)"},
        {306, LocMID::MM_TOWN_WEAVER_Q005, "What should I do now?  (tutorial)"},
        {HELP, LocMID::MM_TOWN_WEAVER_Q011, "( show Adventure Mode help )"}};
    // Only player 1's level decides whether there is anything to reset.
    const int level = Persistence::GetPData(0)->charLevel;
    // At the very start of a stage there is nothing to give up, and the option is left out.
    if (level != StageStartLevel())
        options.push_back({RESET, LocMID::MM_Empty, ResetLabel(level, StageStartLevel())});
    // Added after the optional reset so that leaving stays the last entry either way.
    options.push_back({307, LocMID::MM_TOWN_WEAVER_Q006, "I need to go."});
    GUIDriver::ShowDialogue(options, "");
}

// Shown after 301, 303 and 304, so follow-up questions can go on until the heroes pick the way
// back.
void LS_ZeruCamp::Event302() {
    GUIDriver::ShowDialogue({{303, LocMID::MM_TOWN_WEAVER_Q001, "Why is Zeru that important?"},
                             {304, LocMID::MM_TOWN_WEAVER_Q002, "How are you going to stop them?"},
                             OtherQuestions},
                            "");
}

// The same pattern for the second topic, shown after 308, 309 and 311.
void LS_ZeruCamp::Event310() {
    GUIDriver::ShowDialogue({{311, LocMID::MM_TOWN_WEAVER_Q008, "What is DovIreziz exactly?"},
                             {309, LocMID::MM_TOWN_WEAVER_Q009, "How can I develop my Dov'Ireziz abilities?"},
                             OtherQuestions},
                            "");
}

void LS_ZeruCamp::DlgEvent301() {
    PlayLines({LocMID::MM_TOWN_WEAVER_001, LocMID::MM_TOWN_WEAVER_002}, LINE_DELAY, ABOUT_ZERU);
}

void LS_ZeruCamp::DlgEvent303() {
    PlayLines({LocMID::MM_TOWN_WEAVER_003, LocMID::MM_TOWN_WEAVER_004, LocMID::MM_TOWN_WEAVER_005},
              LINE_DELAY, ABOUT_ZERU);
}

void LS_ZeruCamp::DlgEvent304() {
    PlayLines({LocMID::MM_TOWN_WEAVER_006, LocMID::MM_TOWN_WEAVER_007, LocMID::MM_TOWN_WEAVER_008,
               LocMID::MM_TOWN_WEAVER_009},
              LINE_DELAY, ABOUT_ZERU);
}

// This answer has no submenu of its own, so it returns straight to the main menu, as 306 does.
void LS_ZeruCamp::DlgEvent305() {
    PlayLines({LocMID::MM_TOWN_WEAVER_010, LocMID::MM_TOWN_WEAVER_011, LocMID::MM_TOWN_WEAVER_012,
               LocMID::MM_TOWN_WEAVER_012_2, LocMID::MM_TOWN_WEAVER_013},
              LINE_DELAY, MAIN_MENU);
}

void LS_ZeruCamp::DlgEvent306() {
    PlayLine(LocMID::MM_TOWN_WEAVER_014, LINE_DELAY, MAIN_MENU);
}

// The parting line comes first; the script ends only when FAREWELL is reached.
void LS_ZeruCamp::DlgEvent307() {
    PlayLine(LocMID::MM_TOWN_WEAVER_015, LINE_DELAY, FAREWELL);
}

void LS_ZeruCamp::DlgEvent308() {
    PlayLines({LocMID::MM_TOWN_WEAVER_016, LocMID::MM_TOWN_WEAVER_017, LocMID::MM_TOWN_WEAVER_018},
              LINE_DELAY, ABOUT_DOVIREZIZ);
}

void LS_ZeruCamp::DlgEvent309() {
    PlayLines({LocMID::MM_TOWN_WEAVER_019, LocMID::MM_TOWN_WEAVER_020, LocMID::MM_TOWN_WEAVER_021},
              LINE_DELAY, ABOUT_DOVIREZIZ);
}

void LS_ZeruCamp::DlgEvent311() {
    PlayLines({LocMID::MM_TOWN_WEAVER_022, LocMID::MM_TOWN_WEAVER_023}, LINE_DELAY, ABOUT_DOVIREZIZ);
}

void LS_ZeruCamp::DlgEvent398() {
    // Waiting a frame lets the handler of the picked option return before the next menu is put up.
    NextFrameEvent([this] { Event300(); });
}

// The help pages are no part of the talk: the heroes may walk about as soon as they close them.
void LS_ZeruCamp::DlgEvent330() {
    // This path never comes to Event399, so the script is closed here, before the help opens.
    LevelSettings::EndScript();
    NextFrameEvent([this] { OpenHelp(); });
}

void LS_ZeruCamp::DlgEvent320() {
    // Nothing is changed yet: the popup's answer comes back to this object as 321 or 322.
    TimeEvent(0.1f, [this] {
        GUIDriver::OpenPopup(
            LocMID::MM_CGM_DiscardLevelAreYouSure,
            "You are about to reset your leveling progress in the current stage! You will keep "
            "all your skills and Dov'Ireziz tree, you will only lose your levels, which will "
            "allow you to go through ordinary missions again and make your character more "
            "powerful.\n\nWould you like to proceed?",
            PopupType::AcceptNDecline, &Object(), RESET_ACCEPTED, RESET_DECLINED);
    });
}

// Only the level number goes back: experience, skills, gear, coins and gems all stay.
void LS_ZeruCamp::Event321() {
    // Player 1's level decided whether the option was offered, but the reset reaches every hero
    // present.
    for (const Ref<CharController>& cc : PlayerSpawnpoint::GetExistingCharControllers())
        if (cc) Persistence::GetPData(cc->GetPlayerID())->charLevel = StageStartLevel();
    // Saved once, after the loop, so that the file holds the new level of each hero.
    Persistence::Instance->Save(SaveFlags::AdvSave);
    NextFrameEvent([this] { Event399(); });
}

// Declining leaves the levels alone and ends the talk just as accepting does, without going back
// to the menu.
void LS_ZeruCamp::Event322() {
    NextFrameEvent([this] { Event399(); });
}

void LS_ZeruCamp::Event399() {
    LevelSettings::EndScript();
}
