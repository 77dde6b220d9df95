/*
 * Runs the siege as a set of counters and flags that OnStep polls. Handlers start a stage by
 * setting its counter or flag, and WatchWaves and WatchBoss move it on whenever
 * LevelSettings::AnyAlive finds the field empty. Anyone registered there therefore holds up
 * progress, which is why both berserkers are unregistered when they flee and the boss is
 * registered again on his return. His final defeat frees the captives and leads through Event1000,
 * Event1001 and Event1002 to the end of the level.
 */
#include "levels/opening/ls_tavern.h"

#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "core/objects/breakable_object.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/base/random.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr int WAVES = 3;
constexpr int LARGEST_WAVE = 3;
constexpr Vec3 FIRST_BERSERKERS_LEAP{5, 0, 0};
constexpr float BOSS_LEAP_STRENGTH = 3;
constexpr Vec3 CAPTIVES_WAY_OUT{-100, 0, 0};
// A berserker who has not reached his point by then leaves from where he is.
constexpr float FIRST_BERSERKERS_DEADLINE = 10;
constexpr float BOSS_DEADLINE = 7;
constexpr int COINS_PER_PLAYER = 50;
constexpr int COMPLETION_EXP = 100;

/// One for each enemy of a wave, with repetition.
Waypoint::Objects DrawForWave(const Waypoint::Objects& choice) {
    // Two enemies for a single player, three for more. Spawn points are drawn with the same
    // function, so both lists come out equally long.
    Waypoint::Objects drawn(Persistence::GetNumPlayers() > 1 ? LARGEST_WAVE : LARGEST_WAVE - 1);
    for (Ref<GameObject>& entry : drawn) entry = Random::Pick(choice);
    return drawn;
}

void SpawnScatteredWave(const Waypoint::Objects& enemies, const Waypoint::Objects& spawnPoints) {
    // The enemies are drawn in a statement of their own, which fixes the order of the random
    // draws; between two arguments of one call it would be unspecified. Points may repeat, so two
    // enemies can share one.
    const Waypoint::Objects wave = DrawForWave(enemies);
    Waypoint::SpawnEnemies(wave, DrawForWave(spawnPoints));
}

}  // namespace

void LS_Tavern::Describe(TypeInfo<LS_Tavern>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(VisBlocker), MEMBER(VisBlocker2), MEMBER(firstwavesWaypoint), MEMBER(firstwaveEnemies),
                MEMBER(firstwaveSpawnpoints), MEMBER(frontDoorWaypoint), MEMBER(doorObject),
                MEMBER(secondwavesWaypoint), MEMBER(secondwaveEnemies), MEMBER(secondwaveSpawnpoints),
                MEMBER(midDoorWaypoint), MEMBER(midDoorObject), MEMBER(captives), MEMBER(bersOne),
                MEMBER(bersOneJumpPoint), MEMBER(bersTwo), MEMBER(bersTwoJumpPoint), MEMBER(bersJumpPoint3),
                MEMBER(lastwaveEnemies), MEMBER(lastwaveSpawnpoints));
    type.Handlers(MEMBER(Event000), MEMBER(Event1), MEMBER(FrontDoorBroken), MEMBER(Event3), MEMBER(Event6),
                  MEMBER(MidDoorBroken), MEMBER(ActivateCaptives), MEMBER(BerserkHitEvent), MEMBER(Event3000),
                  MEMBER(Event3001), MEMBER(BossEvent), MEMBER(Event1003), MEMBER(Event1004),
                  MEMBER(Event1000), MEMBER(Event1001), MEMBER(Event1002), MEMBER(EventEnd));
}
REGISTER_COMPONENT(LS_Tavern);

void LS_Tavern::Validate() const {
    // These points are used in order, not drawn, so there must be one for each enemy of the
    // largest wave. The other lists are drawn from with repetition, and a single entry is enough.
    if (firstwaveSpawnpoints.size() < LARGEST_WAVE) Complain("needs three firstwaveSpawnpoints");
    // ActivateCaptives picks from both places of a pair. With 5 captives the last pair would be 4
    // and 5, and at(5) throws.
    if (captives.size() % 2 != 0) Complain("captives come in pairs");
    for (const auto* list : {&firstwaveEnemies, &secondwaveEnemies, &secondwaveSpawnpoints, &lastwaveEnemies,
                             &lastwaveSpawnpoints}) {
        if (list->empty()) Complain("every wave needs enemies and spawn points");
    }
}

void LS_Tavern::OnCreate() {
    StoryScript::OnCreate();
    // Both rooms start hidden, however the blockers were left in the scene.
    VisBlocker->SetActive(true);
    VisBlocker2->SetActive(true);
}

void LS_Tavern::OnStep() {
    StoryScript::OnStep();
    WatchWaves();
    WatchBoss();
}

void LS_Tavern::WatchWaves() {
    if (firstWaveRotation != NOT_RUNNING && !LevelSettings::AnyAlive()) {
        // The counter goes from 0 to 1, 2 and 3, with a wave each time the field is empty. When
        // the third wave has fallen it reaches 4, which stops the counting and opens the next
        // stage.
        if (++firstWaveRotation <= WAVES) {
            Waypoint::SpawnEnemies(DrawForWave(firstwaveEnemies), firstwaveSpawnpoints);
        } else {
            firstWaveRotation = NOT_RUNNING;
            firstwavesWaypoint->ScriptBlocked = false;
            doorObject->Active = true;
        }
    }
    if (secondWaveRotation != NOT_RUNNING && !LevelSettings::AnyAlive()) {
        if (++secondWaveRotation <= WAVES) {
            SpawnScatteredWave(secondwaveEnemies, secondwaveSpawnpoints);
        } else {
            secondWaveRotation = NOT_RUNNING;
            // Unlike the front door, the middle door is not made breakable here; Event6 does that.
            secondwavesWaypoint->ScriptBlocked = false;
        }
    }
}

void LS_Tavern::WatchBoss() {
    // This flag is set only once the boss has come back from an escape. It is cleared at once, so
    // that his defeat is handled on one step and not on every one after it.
    if (finalBossActive && !LevelSettings::AnyAlive()) {
        finalBossActive = false;
        FreeCaptives();
        TimeEvent(1, 1000);
    }
    // One request gives one wave. The check below runs in the same step, so AnyAlive must already
    // count the new men, or the boss would return at once.
    if (lastEncounterRound > 0) {
        lastEncounterRound = NOT_RUNNING;
        lastEncounterActive = true;
        SpawnScatteredWave(lastwaveEnemies, lastwaveSpawnpoints);
    }
    if (lastEncounterActive && !LevelSettings::AnyAlive()) {
        lastEncounterActive = false;
        Event1004();
    }
}

void LS_Tavern::FreeCaptives() {
    LevelSettings::BeginScript(true);
    for (const Ref<GameObject>& captive : captives) {
        // One captive of each pair was never shown and stays where he is.
        if (!captive->ActiveSelf()) continue;
        const Ref<CharController> villager = captive->GetComponent<CharController>();
        villager->SetFriendly(false);
        WalkTo(villager, captive->LocalPosition() + CAPTIVES_WAY_OUT);
    }
}

// The heroes come up the road.
void LS_Tavern::Event000() {
    STANDARD_DIE_HANDLING();
}

// The besiegers in the yard turn on them.
void LS_Tavern::Event1() {
    // Zero starts the counting. The first wave still waits until nobody registered is alive.
    firstWaveRotation = 0;
}

void LS_Tavern::FrontDoorBroken() {
    // Clearing the yard only made the door breakable. The view and the way into the room open
    // here, once it is down.
    VisBlocker->SetActive(false);
    frontDoorWaypoint->ScriptBlocked = false;
}

// The brawl in the taproom.
void LS_Tavern::Event3() {
    secondWaveRotation = 0;
}

// They come to the storeroom's door.
void LS_Tavern::Event6() {
    midDoorObject->Active = true;
}

void LS_Tavern::MidDoorBroken() {
    VisBlocker2->SetActive(false);
    midDoorWaypoint->ScriptBlocked = false;
}

void LS_Tavern::ActivateCaptives() {
    for (size_t pair = 0; pair < captives.size(); pair += 2) {
        const Ref<GameObject> captive = captives.at(pair + Random::Range(0, 2));
        captive->SetActive(true);
        captive->GetComponent<CharController>()->TurnedRight = false;
    }
}

// The first berserker has had enough.
void LS_Tavern::BerserkHitEvent() {
    LevelSettings::BeginScript(true);
    RunTo(bersOne, bersOneJumpPoint->LocalPosition(), 3000);
    // Event3001 is reached by the leap or by this deadline, whichever comes first. Should he get
    // stuck on the way, he vanishes after 10 seconds and the script still ends.
    TimeEvent(FIRST_BERSERKERS_DEADLINE, 3001);
}

// He leaps out of sight.
void LS_Tavern::Event3000() {
    RunTo(bersOne, bersOne->Object().LocalPosition() + FIRST_BERSERKERS_LEAP, 3001);
    bersOne->Jump();
}

// He is gone. His deadline may yet run out during the boss's escape, which it must not cut short.
void LS_Tavern::Event3001() {
    if (!LevelSettings::IsScriptActive() || !bersOne->Object().ActiveSelf()) return;
    bersOne->Object().SetActive(false);
    // Once hidden he can no longer be beaten, and if he stayed registered the field would never
    // count as empty.
    LevelSettings::UnregisterSpawnedCharacter(bersOne->GetComponent<CharController>());
    LevelSettings::EndScript();
}

// The boss has lost a life unit and makes for the rafters.
void LS_Tavern::BossEvent() {
    LevelSettings::BeginScript(true);
    // Cleared for each escape, so that Event1003 can run again.
    finalBossClicked = false;
    RunTo(bersTwo, bersTwoJumpPoint->LocalPosition(), 1003);
    // He leaves the count and the flag drops in the same call. With the flag still set, WatchBoss
    // would take the empty field for his defeat.
    LevelSettings::UnregisterSpawnedCharacter(bersTwo->GetComponent<CharController>());
    finalBossActive = false;
    TimeEvent(BOSS_DEADLINE, 1003);
}

// He leaps, and his men come in.
void LS_Tavern::Event1003() {
    // Both the end of his run and the deadline lead here, and the first to come wins. If he
    // arrives after 3 seconds he leaps then, and the call at 7 seconds finds the flag set and
    // returns.
    if (std::exchange(finalBossClicked, true)) return;
    if (bersTwo->Object().ActiveSelf()) bersTwo->Superjump(BOSS_LEAP_STRENGTH);
    TimeEvent(1, [this] {
        bersTwo->Object().SetActive(false);
        // His men are requested only after he is hidden, a second into the leap. The script ends
        // 0.6 seconds later, 1.6 after take-off.
        lastEncounterRound = 1;
        TimeEvent(0.6f, LevelSettings::EndScript);
    });
}

// His men are beaten, and he drops back in.
void LS_Tavern::Event1004() {
    const Ref<CharController> boss = bersTwo->GetComponent<CharController>();
    boss->Object().SetActive(true);
    // Control passes from the script back to his own AI, so that he fights again.
    boss->GetComponent<AIController>()->SetEnabled(true);
    bersTwo->SetEnabled(false);
    boss->Object().SetPosition(bersJumpPoint3->Position());
    // He was still rising when he was hidden.
    boss->physComp->Halt();
    // Both this and the flag must be in place before the next WatchBoss: the flag without the
    // registration would read as a defeat.
    LevelSettings::RegisterSpawnedCharacter(boss);
    finalBossActive = true;
}

// The villagers' thanks. A death between his two escapes is reported both by him and by WatchBoss.
void LS_Tavern::Event1000() {
    if (std::exchange(rewardOffered, true)) return;
    GUIDriver::OpenPopup(
        LocMID::MM_Popup_Tavern,
        "You've saved Ijmers, who barricaded themselves in a tavern.\nFor that they offer you a "
        "small gift as gratitude",
        PopupType::AcceptOnly, &Object(), 1001, NO_EVENT);
}

// Their gift.
void LS_Tavern::Event1001() {
    Persistence::AddMoney(COINS_PER_PLAYER);
    RollRandomReward();
    TimeEvent(1, 1002);
}

// Back to the map.
void LS_Tavern::Event1002() {
    CompleteLevel(COMPLETION_EXP);
    LevelSettings::FinishLevelG();
}

SceneFacts::Objects LS_Tavern::Things(std::string_view name) const {
    // The list has two entries, front door first, and an unset door leaves a null in its place, so
    // callers must test each entry.
    if (name == Fact::Doors)
        return Objects{doorObject ? &doorObject->Object() : nullptr,
                       midDoorObject ? &midDoorObject->Object() : nullptr};
    return SceneFacts::Things(name);
}
