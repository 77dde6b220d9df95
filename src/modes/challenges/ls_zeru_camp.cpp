/*
 * Runs the camp between missions: it settles what the last mission left behind, guards the way to
 * the mission board and opens the equipment chest. On arrival, timers hand over retained
 * experience, save the game and, on a first visit, open the help. The map table leads through
 * `GoToMissionEvent` to the board, and `StartMission` then writes the record, clears the mission's
 * counters and ends the level. The chest's two handlers form a pair: the first pauses the game and
 * the second must run to release it.
 */
#include "modes/challenges/ls_zeru_camp.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "items/weapon_full_desc.h"
#include "menus/ui_equipment_select.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/cgm_mission_record.h"
#include "modes/challenges/ui_cgm_mission_control.h"
#include "players/keys.h"
#include "players/my_action_input.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/ui_full_help.h"

void LS_ZeruCamp::Describe(TypeInfo<LS_ZeruCamp>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(missionInterface), MEMBER(uiES), MEMBER(blackBG), MEMBER(firstTimeInit));
    type.Handlers(MEMBER(TransferExp), MEMBER(GoToMissionEvent), MEMBER(EquipmentChestOpen),
                  MEMBER(UIEquipmentSelectEvent));
    DescribeWeaver(type);
}
REGISTER_COMPONENT(LS_ZeruCamp);

int LS_ZeruCamp::CurrentStage() {
    // A record that never had a stage written is in the first one.
    return std::max(1, RoundToInt(Persistence::GetVar(CGM::VarStage)));
}

// The first stage starts at `LEVELS_PER_STAGE`, not at 0, because stages count from 1.
int LS_ZeruCamp::StageStartLevel() {
    return CurrentStage() * CGM::LEVELS_PER_STAGE;
}

void LS_ZeruCamp::OnStart() {
    StoryScript::OnStart();
    TimeEvent(TRANSFER_DELAY, [this] { TransferExp(); });
    if (Persistence::GetVar(VarFirstTime) <= 0) {
        // Set at once rather than when the help opens: `TransferExp` saves after 1 second and the
        // help comes after 1.5, so the saved file already knows about the visit.
        Persistence::SetVar(VarFirstTime, 1);
        TimeEvent(FIRST_HELP_DELAY, [this] { OpenHelp(); });
    }
}

void LS_ZeruCamp::OpenHelp() {
    if (!firstTimeInit) return;
    GUIDriver::OpenCustomPopup(firstTimeInit, POPUP_INPUT_LOCK);
    firstTimeInit->OnActivated();
}

// A lost mission keeps half of what it taught; everything else it gave went with the reload.
void LS_ZeruCamp::TransferExp() {
    Persistence& persistence = *Persistence::Instance;
    bool learned = false;
    if (persistence.CGMTransferExp > 0) {
        // Half, rounded to a whole number: 120 points earned give 60 back. The counter is then
        // cleared so that the next arrival does not pay them out again.
        Persistence::AddExp(0, RoundToInt(static_cast<float>(persistence.CGMTransferExp) * 0.5f));
        persistence.CGMTransferExp = 0;
        learned = true;
    }
    if (persistence.CGMTransferExp2 > 0) {
        Persistence::AddExp(1, RoundToInt(static_cast<float>(persistence.CGMTransferExp2) * 0.5f));
        persistence.CGMTransferExp2 = 0;
        learned = true;
    }
    if (learned) {
        GUIDriver::OpenPopup(
            LocMID::MM_CGM_YouveLearned,
            "You've been defeated, but you've learned on your mistakes. You've retained half "
            "of the earned xp!",
            PopupType::AcceptOnly);
    } else if (persistence.CGMBeatenByBoss) {
        // Reached only when no experience was handed over. Otherwise the flag is left set here and
        // the advice waits, so that two popups do not open at once.
        persistence.CGMBeatenByBoss = false;
        GUIDriver::OpenPopup(
            LocMID::MM_CGM_BeatenByBoss,
            "If you're having difficulties with Boss - you can always resort to resetting your "
            "level by talking to Weaver and selecting such option.\n\nIf you reset your level - "
            "you will keep all your equipment and skills and be able to build more powerful "
            "character by completing ordinary missions!",
            PopupType::AcceptOnly);
    }
    // Saves on every arrival, with or without a popup, and after the counters have been cleared.
    persistence.Save(SaveFlags::AdvSave);
}

// Each player must pass, and both attributes must be non-zero on the weapon in use. No weapon, or
// one without rolled parameters, counts as unfit.
bool LS_ZeruCamp::WeaponsAreFit() {
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        const std::shared_ptr<WeaponFullDesc> weapon = Persistence::GetPData(player)->GetCurrentWeaponDesc();
        const auto pierces = [&](WeaponAttribute attr) {
            return weapon && weapon->RollableParams && weapon->RollableParams->Get(attr) != 0;
        };
        if (!pierces(WeaponAttribute::DmgToArmor) || !pierces(WeaponAttribute::DmgToShields)) return false;
    }
    return true;
}

void LS_ZeruCamp::GoToMissionEvent() {
    if (Persistence::GetVar(VarSpokeToWeaver) <= 0) {
        GUIDriver::OpenPopup(LocMID::MM_CGM_YouShouldSpeakToWeaverFirst,
                             "You should speak to Weaver first! He's standing next to the gates.",
                             PopupType::AcceptOnly);
        return;
    }
    if (WeaponsAreFit()) {
        if (missionInterface) GUIDriver::OpenCustomPopup(missionInterface, POPUP_INPUT_LOCK);
        return;
    }
    // Enough coins for one gamble at the Cutter, so that nobody is stuck without a fit weapon.
    const int price = Persistence::GetNumPlayers() * WEAPON_GAMBLE_PRICE;
    // Only the shortfall is added. Two players need 2 * 60 = 120: with 50 coins they receive 70,
    // with 150 nothing. Asking again without spending therefore earns nothing more.
    const int coins = Persistence::GetPData(0)->coins;
    if (coins < price) Persistence::AddMoney(price - coins);
    GUIDriver::OpenPopup(
        LocMID::MM_CGM_YouNeedToGetWeapon,
        "You need to get a proper weapon before going on a mission! You should ask Cutter, he's "
        "to the left from the Gates!",
        PopupType::AcceptOnly);
}

// The file written here is the one a defeat in the mission goes back to, so it holds nothing of the mission.
void LS_ZeruCamp::StartMission(const CGMMission& mission, std::optional<int> landscape) {
    const CGMMissionRecord record{.Index = mission.Index,
                                  .Level = mission.Level,
                                  .Challenges = mission.Challenges,
                                  .Landscape = landscape};
    record.SetOut(SaveFlags::AdvSave);
    Persistence& persistence = *Persistence::Instance;
    persistence.CGMBoss = false;
    // Experience counts from zero for each mission, and leftovers waiting to be transferred are
    // dropped, so a later defeat pays only for its own mission.
    persistence.CGMExp = persistence.CGMExp2 = 0;
    persistence.CGMTransferExp = persistence.CGMTransferExp2 = 0;
    // Has to be in place before `FinishLevelG` ends the camp.
    LevelSettings::Instance->NextLevelPath = mission.Levelname;
    LevelSettings::FinishLevelG();
    LevelSettings::BeginScript(true);
}

// Does nothing without a hero or a screen, so the game is never paused with no screen to close.
// The player's number and the filters are set before `Reset` and before the screen is shown.
void LS_ZeruCamp::EquipmentChestOpen(Ref<CharController> cc) {
    if (!cc || !uiES) return;
    // Kept for `UIEquipmentSelectEvent`, which is given only a key and has to know whose character
    // to update.
    currentEquipmentClient = cc;
    if (MyActionInput::IsPlayerKeyboard(cc->GetPlayerID())) LevelSettings::EnableMouseCursor(true, -1);
    LevelSettings::Instance->inputInterrupter = &uiES->Object();
    LevelSettings::SetPausedNoMenu(true);
    uiES->needShields = false;
    uiES->needArmor = false;
    uiES->DifficultyID.clear();
    uiES->PlayerID = cc->GetPlayerID();
    uiES->Reset();
    uiES->Object().SetActive(true);
    if (blackBG) blackBG->SetActive(true);
}

// Only Accept refreshes the hero, but whatever the key, the screen closes and the pause, the input
// interrupter and the cursor are undone. Leaving out any of these would carry the chest's state
// over into the camp.
void LS_ZeruCamp::UIEquipmentSelectEvent(MenuKey key) {
    if (key == MenuKey::Accept && currentEquipmentClient)
        PlayerSpawnpoint::UpdateCharacter(currentEquipmentClient->GetPlayerID(), true);
    if (uiES) uiES->Object().SetActive(false);
    if (blackBG) blackBG->SetActive(false);
    LevelSettings::Instance->inputInterrupter = {};
    LevelSettings::SetPausedNoMenu(false);
    LevelSettings::EnableMouseCursor(false, -1);
}
