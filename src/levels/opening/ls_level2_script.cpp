/*
 * Leads the level through three scripted stages: taking the weapons, freeing the captives and
 * breaking the crystal. The first two open with BeginScript, run on through walks, lines and
 * timers that name the next event, and lift a waypoint's block before EndScript, so a broken link
 * in either chain would leave the script running. The last stage wears down the crystal's health
 * in OnCrystalHit and finishes the level instead of handing control back.
 */
#include "levels/opening/ls_level2_script.h"

#include "ai/ai_controller.h"
#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"

namespace {

/// The far end of the gangway.
constexpr Vec3 QUAY{79, 0, 13.49f};
constexpr float SECONDS_BETWEEN_CAPTIVES = 0.9f;
constexpr float SECONDS_TO_GANGWAY = 0.9f;
constexpr int COMPLETION_EXP = 100;

// The kind of blow alone decides. From a health of 100, a Superstrike breaks the crystal at once,
// Strike4 needs three hits (60, 20, 0) and all other attacks need five.
int CrystalDamage(int attackID) {
    switch (attackID) {
        case AttackId::Superstrike: return 100;
        case AttackId::Strike4: return 40;
        default: return 20;
    }
}

}  // namespace

void LS_Level2_Script::Describe(TypeInfo<LS_Level2_Script>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(firstWaypoint), MEMBER(wpnStandPS), MEMBER(slaveOne), MEMBER(slaveTwo), MEMBER(Smith),
                MEMBER(captives), MEMBER(SmithWaypoint), MEMBER(lastGuardOne), MEMBER(lastGuardTwo),
                MEMBER(crystal));
    type.Handlers(MEMBER(Event000), MEMBER(ScriptEvent1), MEMBER(Event100), MEMBER(Event1),
                  MEMBER(ScriptEvent100), MEMBER(Event3), MEMBER(Event4), MEMBER(ScriptEvent200),
                  MEMBER(OnCrystalHit));
}
REGISTER_COMPONENT(LS_Level2_Script);

// The heroes have climbed aboard at the bow.
void LS_Level2_Script::Event000() {
    STANDARD_DIE_HANDLING();
    // Both guards must be set in the scene, as they are used without a test here.
    for (const Ref<AIController>& guard : {slaveOne, slaveTwo}) {
        guard->GetComponent<CharController>()->OnDie.Add(this, &LS_Level2_Script::OnSlaveDied);
    }
}

// Player 1 is at the weapon rack.
void LS_Level2_Script::ScriptEvent1() {
    LevelSettings::BeginScript(true);
    // A lone player goes straight on. Otherwise player 2 first walks to a point 2 units lower in x
    // than player 1, and Event100 makes the same call when he arrives.
    if (!Player(1)) return AllInPlace();
    WalkTo(Player(1), Player()->Object().LocalPosition() - Vec3(2, 0, 0), 100);
}

// So is player 2.
void LS_Level2_Script::Event100() {
    AllInPlace();
}

void LS_Level2_Script::AllInPlace() {
    PlayNewWeaponAnimations();
    RollNewWeapon();
    AddNewWeaponLights();
    wpnStandPS->SetActive(false);
    NextFrameEvent(PlayerSpawnpoint::UpdateAllCharacters);
    // Both routes into this method meet here: Event1 ends the script that ScriptEvent1 began.
    TimeEvent(2.5f, 1);
}

// Armed with the enemy's own steel.
void LS_Level2_Script::Event1() {
    firstWaypoint->ScriptBlocked = false;
    LevelSettings::EndScript();
}

// The captives' guards turn round.
void LS_Level2_Script::ScriptEvent100() {
    TurnHostile({slaveOne, slaveTwo});
}

void LS_Level2_Script::OnSlaveDied() {
    // The first death returns here and the second goes on. A further call would count 3 and return
    // as well, so the scene starts only once.
    if (++slavesDead != 2) return;
    for (const Ref<AIController>& guard : {slaveOne, slaveTwo}) {
        // The Ref may be empty by the time the second guard falls.
        if (guard) guard->GetComponent<CharController>()->OnDie.Remove(this, &LS_Level2_Script::OnSlaveDied);
    }
    LevelSettings::BeginScript(true);
    SetFriendly(Smith, false);
    FreeCaptives();
    PlayLines({LocMID::MM_LVL2_000, LocMID::MM_LVL2_001, LocMID::MM_LVL2_002}, 0.2f, 3);
}

void LS_Level2_Script::FreeCaptives() {
    float delay = 0;
    // The delay adds up from captive to captive: the first starts at 0.9 seconds, the second at
    // 1.8, the third at 2.7. Each runs along x first and turns towards the quay itself 0.9 seconds
    // after his start. The lambdas keep their own copy of the Ref, because they run after the loop
    // has ended.
    for (const Ref<CharController>& captive : captives) {
        delay += SECONDS_BETWEEN_CAPTIVES;
        TimeEvent(delay, [captive] { RunToX(captive, QUAY.x); });
        TimeEvent(delay + SECONDS_TO_GANGWAY, [captive] { RunTo(captive, QUAY); });
    }
}

// The smith follows the others down the gangway.
void LS_Level2_Script::Event3() {
    WalkTo(Smith, QUAY, 4);
    SetJournalEntry(LocMID::MM_JRN_Entry3);
}

// Nobody is left aboard but the enemy.
void LS_Level2_Script::Event4() {
    // The smith's arrival leads here and nothing waits for the captives, so those still on their
    // way are hidden too.
    SmithWaypoint->ScriptBlocked = false;
    Smith->Object().SetActive(false);
    for (const Ref<CharController>& captive : captives) captive->Object().SetActive(false);
    LevelSettings::EndScript();
}

// Two knights stand before the crystal.
void LS_Level2_Script::ScriptEvent200() {
    TurnHostile({lastGuardOne, lastGuardTwo});
    ShowHintForSeconds(
        LocMID::MM_Hint_ArmoredKnights,
        "You cannot do any damage to armored knights yet. You have to think of something else.", 15, 0);
}

void LS_Level2_Script::OnCrystalHit(int attackID) {
    // Arrows still in flight keep landing after it has broken.
    if (crystal->CurrentHealth <= 0) return;
    QarnResources::PlaySound(LibSoundEffect::CrystalHit, 0.4f);
    // Stopping at 0 makes the test below exact: 10 left and a blow of 40 give 0, not -30. With the
    // early return above, this lets BreakCrystal run only once.
    crystal->CurrentHealth = std::max(crystal->CurrentHealth - CrystalDamage(attackID), 0);
    if (crystal->CurrentHealth == 0) BreakCrystal();
}

void LS_Level2_Script::BreakCrystal() {
    CompleteLevel(COMPLETION_EXP);
    LevelSettings::BeginScript(true);
    // The ship is won: whatever still lands before the picture fades must not send anybody to the death
    // screen.
    for (const Ref<CharController>& player : Players()) player->OnDie.Remove(this, &LevelScript::STD_ONDIE);
    for (const Ref<AIController>& guard : {lastGuardOne, lastGuardTwo}) {
        if (guard) guard->cc()->ForceKnockdown(1, 1);
    }
    for (const Ref<CharController>& player : Players()) player->ForceKnockdown(1, 1);
    QarnResources::PlaySound(LibSoundEffect::Explosion, 0.1f);
    CameraParentBehavior::ShakeCamera(4);
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}

Ref<GameObject> LS_Level2_Script::Thing(std::string_view name) const {
    // An unset crystal answers null here; the base class is asked about other names only.
    if (name == Fact::Crystal) return crystal ? &crystal->Object() : nullptr;
    return SceneFacts::Thing(name);
}
