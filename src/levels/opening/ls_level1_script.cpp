/*
 * Runs the village level as chains of numbered events: a walk, run or timer is given a number, and
 * the handler of that number starts the next step. The opening goes through 20, 21, 22 and 1, the
 * crows repeat 500, and the Vererud's death leads to 100. OnStep moves the crows beside all this.
 * Both ways of losing the village meet in EndInLightning, where `ended` lets just the first one
 * through.
 */
#include "levels/opening/ls_level1_script.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/pixel_snap.h"
#include "camera_fx/sprite_animation_controller.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/ui_custom_popup.h"

namespace {

// Where the opening's actors go, along the street.
constexpr float PLAYERS_X = -30;
constexpr float VILLAGERS_X = -46;
// He stops 8 units beyond the heroes, and Zeveda strikes from 2 units behind him.
constexpr float STRONGMAN_X = -22;
constexpr float TEACHER_STRIKE_X = -20;
constexpr float TEACHER_EXIT_X = -15;

// Paid for each of two cleared areas. Sent once each, they make 50 + 50 + 100 = 200 together with
// the Vererud.
constexpr int STREET_EXP = 50;
constexpr int VERERUD_EXP = 100;

/// From the victim to somewhere beyond the screen's right edge.
constexpr Vec3 LIGHTNING_REACH{20, 2, 0};
// A world height, unlike the local positions the crows are moved by.
constexpr float CROWS_GONE_HEIGHT = 18;

void ShowClassTip(const CharController& player) {
    // Passing the player's own ID lets two heroes of different classes each get their own tip.
    const auto show = [&](LocMID id, const char* text) {
        LevelScript::ShowHintForSeconds(id, text, 10, player.GetPlayerID());
    };
    switch (player.CharacterClass) {
        case CharClass::Warrior:
            return show(LocMID::MM_Hint_WarriorHint,
                        "Don't forget to block enemy attacks to build up your stamina! During Mighty Strike "
                        "you're almost invincible.");
        case CharClass::Rogue:
            return show(LocMID::MM_Hint_RogueHint,
                        "Don't forget to use your mid-air strikes to build up stamina!");
        case CharClass::Mage:
            return show(LocMID::MM_Hint_MageHint,
                        "Don't forget that you can increase manna restoration rate by unlocking specific "
                        "skills in your Character Menu!");
        case CharClass::Archer:
            return show(LocMID::MM_Hint_ArcherHunt,
                        "Don't forget that you can retrieve arrows from alive and dead enemies by using "
                        "TACKLE! Falcon can bring arrows too.");
        default: return;
    }
}

}  // namespace

void LS_Level1_Script::Describe(TypeInfo<LS_Level1_Script>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(vererud), MEMBER(blockWaypoint0), MEMBER(newItemPS), MEMBER(crows),
                MEMBER(crowsTrigger), MEMBER(beginningGirsRun), MEMBER(beginningStrongman),
                MEMBER(beginningTeacher), MEMBER(evilLaugh), MEMBER(bloodDecal), MEMBER(adrenalineHintObj));
    type.Handlers(MEMBER(Event000), MEMBER(Event20), MEMBER(Event21), MEMBER(Event22), MEMBER(Event1),
                  MEMBER(EventTip), MEMBER(ReachedNewWpn), MEMBER(ScriptEvent1), MEMBER(AdrenalineHelpEvent),
                  MEMBER(CrowsFlyEvent), MEMBER(Event500), MEMBER(Event002), MEMBER(Event003),
                  MEMBER(ScriptEvent666), MEMBER(Event100));
}
REGISTER_COMPONENT(LS_Level1_Script);

void LS_Level1_Script::OnStep() {
    StoryScript::OnStep();
    StaggerCrows();
    if (crowsMoving) FlyCrows();
}

// ---- The opening ----

// The heroes reach the village gate as the last villagers flee through it, a strongman at their heels.
void LS_Level1_Script::Event000() {
    SetJournalEntry(LocMID::MM_JRN_Entry1);
    for (const Ref<CharController>& player : Players()) {
        // Added here for the whole level, so a death in any later scene ends it.
        player->OnDie.Add(this, &LS_Level1_Script::OnPlayerDie);
        WalkToX(player, PLAYERS_X);
    }
    // He is watched from the start, so that his death counts even if the heroes never set off
    // ScriptEvent666.
    WatchVererud();
    for (const Ref<ScriptController>& villager : beginningGirsRun) RunToX(villager, VILLAGERS_X, 20);
    beginningTeacher->Object().SetActive(false);
    WalkToX(beginningStrongman, STRONGMAN_X, 21);
    TimeEvent(0.5f, [this] { LevelSettings::PlaySound(evilLaugh, 0.2f); });
    LevelSettings::BeginScript(true);
}

// The villagers have got away.
void LS_Level1_Script::Event20() {
    // Each villager's run is given event 20. The first call empties the list, so a later one finds
    // nothing left to destroy.
    for (const Ref<ScriptController>& villager : std::exchange(beginningGirsRun, {})) {
        World::Destroy(&villager->Object());
    }
}

// The strongman shows the heroes what he can do, and Zeveda comes up behind him.
void LS_Level1_Script::Event21() {
    beginningStrongman->Strike(AttackId::Superstrike);
    TimeEvent(2, [this] {
        beginningTeacher->Object().SetActive(true);
        TakeControl(beginningTeacher);
        // The strongman's own depth is used, so that Zeveda ends up in line with him wherever he
        // stopped.
        RunTo(beginningTeacher, {TEACHER_STRIKE_X, 0, beginningStrongman->Object().LocalPosition().z}, 22);
    });
}

// Zeveda cuts him down and runs back into the village.
void LS_Level1_Script::Event22() {
    // The three timers here all count from the start of this event: the strike at 0.1 seconds, the
    // fall at 1.2 and the run at 2. Changing one does not shift the others.
    TimeEvent(0.1f, [this] { beginningTeacher->Strike(AttackId::Superstrike); });
    TimeEvent(1.2f, [this] {
        const Ref<CharController> strongman = beginningStrongman->GetComponent<CharController>();
        // His life is set by hand, so he dies on cue whether or not the strike lands.
        strongman->CurrentLife = 0;
        strongman->DeathScream();
        bloodDecal->SetActive(true);
    });
    TimeEvent(2, [this] { RunToX(beginningTeacher, TEACHER_EXIT_X, 1); });
}

// The heroes are on their own.
void LS_Level1_Script::Event1() {
    beginningTeacher->Object().SetActive(false);
    LevelSettings::EndScript();
    NextFrameEvent([] {
        ShowHintForSeconds(LocMID::MM_Hint_Level0FirstHint,
                           "You're fighting against superior enemy forces. Chance for win is very small.\n"
                           "Try to last as long as possible!",
                           15, 0);
    });
}

// ---- The streets ----

void LS_Level1_Script::EventTip() {
    for (const Ref<CharController>& player : Players()) ShowClassTip(*player);
}

void LS_Level1_Script::ReachedNewWpn() {
    // The marker doubles as the flag for an unsearched pile: the popup can come back on each visit
    // until ScriptEvent1 turns the marker off.
    if (!newItemPS->ActiveSelf()) return;
    GUIDriver::OpenPopup(LocMID::MM_LVL0_000,
                         "You won't go far with a training stick.\n"
                         "Search through this pile of rubble, maybe you'll find something better there!",
                         PopupType::AcceptOnly, &Object());
    NextFrameEvent([] {
        ShowHintForSeconds(LocMID::MM_Hint_PickupItem, "To pick up an item, stand over it and press {A}", 5,
                           0);
    });
}

// The rubble holds a real weapon for every class.
void LS_Level1_Script::ScriptEvent1() {
    RollNewWeapon({}, true,
                  {{WeaponSkin::Sword, 1},
                   {WeaponSkin::Boomerang, 1},
                   {WeaponSkin::Staff, 0},
                   {WeaponSkin::Longbow, 0}});
    NextFrameEvent([] {
        PlayNewWeaponAnimations();
        PlayerSpawnpoint::UpdateAllCharacters();
    });
    blockWaypoint0->ScriptBlocked = false;
    newItemPS->SetActive(false);
}

void LS_Level1_Script::AdrenalineHelpEvent() {
    GUIDriver::OpenCustomPopup(adrenalineHintObj, 2.5f);
}

// The market is cleared.
void LS_Level1_Script::Event002() {
    Persistence::AddExpAll(STREET_EXP);
}

// The way to the square is cleared.
void LS_Level1_Script::Event003() {
    Persistence::AddExpAll(STREET_EXP);
}

// ---- The crows ----

void LS_Level1_Script::CrowsFlyEvent() {
    // With its trigger off, the flock is not sent up a second time.
    crowsTrigger->SetActive(false);
    crowsCounter = 0;
    crowsMoving = true;
    // The flock begins to move at once, while the wings follow one crow at a time: four crows
    // start theirs at about 0.1, 0.6, 1.1 and 1.6 seconds.
    TimeEvent(0.1f, 500);
}

// The next crow spreads its wings.
void LS_Level1_Script::Event500() {
    // FlyCrows may have emptied the list since this event was timed, which also ends the chain
    // here.
    if (crowsCounter >= crows.size()) return;
    crows[crowsCounter]->SetAnimation(PBAnimationEnum::Run);
    crows[crowsCounter]->Rotate(1);
    if (++crowsCounter < crows.size()) TimeEvent(0.5f, 500);
}

/// Holds two thirds of the flock still for the level's first steps, so that they do not all move in time.
void LS_Level1_Script::StaggerCrows() {
    constexpr int RESUME_STEP = 15;
    constexpr int STEPS_PER_GROUP = 10;
    // The count stops at 15, so this costs nothing for the rest of the level.
    if (frameNumber >= RESUME_STEP) return;
    ++frameNumber;
    for (int i = 0; i < std::ssize(crows); ++i) {
        if (frameNumber == RESUME_STEP) {
            // Every crow is released, including the third group, which was never held.
            crows[i]->AnimPause(0);
        } else if (i % 3 == frameNumber / STEPS_PER_GROUP) {
            // The group is the step divided by 10, rounded down. Crows 0, 3 and 6 are held from
            // step 1, crows 1, 4 and 7 from step 10, and crows 2, 5 and 8 not at all, so each
            // group resumes at a different point of its animation.
            crows[i]->AnimPause(1);
        }
    }
}

/// They rise first and then fan out: the first crow steepest, the last one fastest.
void LS_Level1_Script::FlyCrows() {
    crowsTimer += Clock::STEP;
    // Starts after one second and is full after three, while the climb is full after two. At two
    // seconds the first crow moves at (4, 8) and the second at (5, 6).
    const float sideways = Clamp01((crowsTimer - 1) * 0.5f);
    const float upward = Clamp01(crowsTimer * 0.5f);
    for (int i = 0; i < std::ssize(crows); ++i) {
        GameObject& crow = crows[i]->Object();
        // The climb shrinks by 2 with each crow, so it is 0 for a fifth one and downward for those
        // after it.
        const Vec3 velocity{sideways * static_cast<float>(8 + 2 * i), upward * static_cast<float>(8 - 2 * i),
                            0};
        crow.SetLocalPosition(crow.LocalPosition() + velocity * Clock::STEP);
        crow.SetPosition(PixelSnap::Nearest(crow.Position()));
        // The first crow to pass this height ends the flight for the whole flock.
        if (crow.Position().y > CROWS_GONE_HEIGHT) crowsMoving = false;
    }
    if (crowsMoving) return;
    // Emptying the list leaves nothing for Event500 to animate.
    for (const Ref<SpriteAnimationController>& crow : std::exchange(crows, {}))
        crow->Object().SetActive(false);
}

// ---- The Vererud ----

// The heroes enter the square.
void LS_Level1_Script::ScriptEvent666() {
    WatchVererud();
}

void LS_Level1_Script::WatchVererud() {
    // Both Event000 and ScriptEvent666 come here. The flag keeps the handler from being added
    // twice, which could pay the reward twice.
    if (!std::exchange(watchingVererud, true)) vererud->OnDie.Add(this, &LS_Level1_Script::OnVererudDie);
}

void LS_Level1_Script::OnVererudDie() {
    // Once the lightning has struck, his death earns nothing and starts no second ending.
    if (ended) return;
    Log::Debug("VererudDied");
    TimeEvent(2, 100);
    Persistence::SteamSetAchievment(SteamAchievments::DefeatZuzodiLevel1);
    Persistence::AddExpAll(VERERUD_EXP);
    LevelSettings::BeginScript(true);
}

// He was not the only mage in the village.
void LS_Level1_Script::Event100() {
    EndInLightning();
}

void LS_Level1_Script::OnPlayerDie() {
    // EndInLightning sets `ended` before it kills anyone, so deaths it causes stop here.
    if (ended) return;
    LevelSettings::BeginScript(true);
    EndInLightning();
}

void LS_Level1_Script::EndInLightning() {
    // A player may die in the seconds between the Vererud's death and the lightning.
    if (std::exchange(ended, true)) return;
    for (const Ref<CharController>& player : Players()) KillPlayer(player);
    QarnResources::PlaySound(LibSoundEffect::LightningStrike, 0.4f);
    LevelSettings::FinishLevelG();
    // Either ending passes this point once, so the story moves on by one step whoever fell first.
    Persistence::IncGameProgress();
}

void LS_Level1_Script::KillPlayer(Ref<CharController> playerChar) {
    // A hero who is already down, such as the one whose death brought the lightning, gets no bolt.
    if (playerChar->IsDead()) return;
    const Vec3 position = playerChar->Object().LocalPosition();
    // For a hero at x = 5 the bolt runs between x = 5 and x = 25, rising by 2.
    SpawnLightning(position, position + LIGHTNING_REACH, 0.7f);
    KnockOut(playerChar, vererud);
    playerChar->CurrentLife = 0;
    CameraParentBehavior::ShakeCamera(0.2f);
}
