/*
 * Stages the meeting with the old hunter as a chain of numbered events that share arriveCount,
 * lastEnemiesSpawned and the finalEncounter flag. FinalSceneEvent takes control of the actors and
 * sends the heroes running; their arrivals lead through Event5 and its spoken line to Event500,
 * which sends them back, and the second arrivals lead to Event6, which lets the fight loose. From
 * then on OnStep watches the fight until EndFight breaks it up, and the laugh leads to Event501,
 * which ends the mission. The wounded on the path and the side room stand apart from this chain.
 */
#include "modes/scalable/ls_old_dude_scalable.h"

#include <cmath>

#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/script_controller.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/audio/audio_source.h"
#include "levels/story_script.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "text/loc_mid.h"

namespace {

// These numbers tie the chain together: the first two go with the heroes' runs and the last two
// with the spoken lines, and the handlers Event5, Event6, Event500 and Event501 bear the same
// numbers. Change a number and its handler together.
constexpr int GREETED = 5;
constexpr int STEPPED_BACK = 6;
constexpr int GREETING_SAID = 500;
constexpr int LAUGHED = 501;

}  // namespace

void LS_OldDudeScalable::Describe(TypeInfo<LS_OldDudeScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(oldDude), MEMBER(lastSceneAO), MEMBER(lastSceneTarget), MEMBER(lastSpawnPoints),
                MEMBER(specEvent01Spawns), MEMBER(specEvent02Spawns), MEMBER(hurtWalkAnim), MEMBER(faroSFX),
                MEMBER(secretLevelSpawn), MEMBER(secretLevelReturn), MEMBER(archLine));
    type.Handlers(MEMBER(Event000), MEMBER(OnEnterSecret), MEMBER(OnEnterBack), MEMBER(SpecEvent01),
                  MEMBER(SpecEvent02), MEMBER(FinalSceneEvent), MEMBER(Event5), MEMBER(Event6),
                  MEMBER(Event500), MEMBER(Event501));
}
REGISTER_COMPONENT(LS_OldDudeScalable);

// The sizes asked for here follow from what is spawned later: SpecEvent01 sends one footman,
// SpecEvent02 two, and the troop may be as large as the largest pack.
void LS_OldDudeScalable::Validate() const {
    ScalableLevelScript::Validate();
    if (lastSpawnPoints.size() < ScalableEnemyPackRolls::LARGEST_PACK)
        Complain("the troop at the hut needs a place for each of its four");
    if (specEvent01Spawns.empty() || specEvent02Spawns.size() < 2)
        Complain("the wounded need a place each: one on the path, then two");
}

int LS_OldDudeScalable::TroopWave(int level) {
    return Wave(level, TROOP_CLASS);
}

// The list is built on the first call and kept from then on, so the returned reference stays valid
// for callers.
const std::vector<ScalableNPC>& LS_OldDudeScalable::TroopExclusions() {
    static const std::vector<ScalableNPC> kinds{ScalableNPC::ZuzodiSupport, ScalableNPC::Vererud,
                                                ScalableNPC::CrystalGolemMage, ScalableNPC::GrenadierAcid,
                                                ScalableNPC::GrenadierFire};
    return kinds;
}

void LS_OldDudeScalable::Event000() {
    STANDARD_DIE_HANDLING();
}

// A refused entry changes nothing, the spray included. OnEnterBack mirrors this, so the spray is
// switched on going in and off coming out.
void LS_OldDudeScalable::OnEnterSecret() {
    if (LevelSettings::AnyAlive()) return;
    MoveToLayerWhenClear(SIDE_ROOM_LAYER, secretLevelSpawn);
    if (archLine) archLine->SetActive(true);
}

void LS_OldDudeScalable::OnEnterBack() {
    if (LevelSettings::AnyAlive()) return;
    MoveToLayerWhenClear(MAIN_LAYER, secretLevelReturn);
    if (archLine) archLine->SetActive(false);
}

// Soldiers whom the hunter has already dealt with, limping away from his hut. They still fight.
void LS_OldDudeScalable::SpecEvent01() {
    const Ref<GameObject> footman = QarnResources::GetScalableNPC(ScalableNPC::Footman);
    Wound(Waypoint::SpawnEnemies({footman}, specEvent01Spawns));
}

void LS_OldDudeScalable::SpecEvent02() {
    const Ref<GameObject> footman = QarnResources::GetScalableNPC(ScalableNPC::Footman);
    Wound(Waypoint::SpawnEnemies({footman, footman}, specEvent02Spawns));
}

// Cuts the life of freshly spawned soldiers and makes them limp, after a short delay. The list is
// captured by value because the caller's own is a temporary, gone by the time the delay is over.
void LS_OldDudeScalable::Wound(const std::vector<Ref<GameObject>>& soldiers) {
    TimeEvent(WOUNDED_AFTER, [this, soldiers] {
        for (const Ref<GameObject>& soldier : soldiers) {
            // A soldier may be gone when the delay ends, so each is looked up again and skipped if
            // nothing is left to wound.
            const Ref<CharController> cc = soldier ? soldier->GetComponent<CharController>() : nullptr;
            if (!cc) continue;
            // Rounding up keeps a living soldier alive: 7 points become 1.4 and then 2, and a
            // single point stays 1 instead of dropping to 0.
            cc->CurrentLife = static_cast<int>(std::ceil(cc->CurrentLife * WOUNDED_LIFE));
            cc->RunningNotAllowed = true;
            cc->WalkAnimationOverride = hurtWalkAnim;
            // Comes after the new walk clip is set, so that there is an override to apply.
            cc->ApplyAnimationsOverrides();
        }
    });
}

// At the hut: the heroes run in, and find him surrounded.
void LS_OldDudeScalable::FinalSceneEvent() {
    if (lastSceneAO) lastSceneAO->Object().SetActive(false);
    LevelSettings::BeginScript(true);
    const Vec3 target = lastSceneTarget->LocalPosition();
    for (const Ref<CharController>& hero : StoryScript::Players()) {
        // The first hero gets the exact spot and the other stands one unit off in x and z, so that
        // they don't run to the same point: with the target at (10, 0, 5) the second goes to (9,
        // 0, 4).
        const bool second = hero != StoryScript::Player(0);
        StoryScript::RunTo(hero, second ? target - Vec3(1, 0, 1) : target, GREETED);
        hero->CantBeTargetedByAI = true;
        hero->CantBeAttacked = true;
    }
    oldDude->Object().SetActive(true);
    oldDude->TurnedRight = false;
    StoryScript::TakeControl(oldDude);

    std::vector<Ref<GameObject>> templates;
    // Stops at the first roll that yields anybody. If all four come out empty, the scene goes on
    // with an empty troop.
    for (int attempt = 0; attempt < TROOP_TRIES && templates.empty(); ++attempt)
        templates = CGM::GenerateEnemiesArena(TroopWave(Level), false, -1, TroopExclusions());
    lastEnemiesSpawned = Waypoint::SpawnEnemies(templates, lastSpawnPoints);
    for (const Ref<GameObject>& enemy : lastEnemiesSpawned) {
        if (const auto cc = enemy->GetComponent<CharController>()) StoryScript::TakeControl(cc);
    }
}

void LS_OldDudeScalable::Event5() {
    // Each hero's arrival calls this, and just the last one goes on: with two heroes the first
    // call makes the count 1 and returns, the second makes it 2 and starts the greeting.
    if (++arriveCount != Persistence::GetNumPlayers()) return;
    oldDude->CalculatedLevel = Level + HUNTER_LEVEL_BONUS;
    PlayLine(LocMID::MM_OLDDUDE_OHHELLOTHEREWAITAMOMENT, 0, GREETING_SAID);
    TimeEvent(HORN_AFTER, [this] {
        if (const Ref<AudioSource> effects = LevelSettings::GetSfxAudioSource())
            effects->PlayOneShot(faroSFX, HORN_VOLUME);
    });
}

// He slips out of the ring, and the heroes step back to give him room.
void LS_OldDudeScalable::Event500() {
    oldDude->TurnedRight = true;
    oldDude->InputDodge();
    TimeEvent(SECOND_DODGE_AFTER, [this] { oldDude->InputDodge(); });
    // Event6 counts arrivals with the same counter, so it has to be back at 0 before the heroes
    // are sent off again; otherwise the count would already be past the number of players.
    arriveCount = 0;
    const float x = lastSceneTarget->LocalPosition().x - STEP_BACK;
    for (const Ref<CharController>& hero : StoryScript::Players()) {
        // Just x is shared. Each hero keeps his own y and z, so the two step back side by side: a
        // target at x 50 puts both at 40.5.
        const Vec3 own = hero->Object().LocalPosition();
        StoryScript::RunTo(hero, {x, own.y, own.z}, STEPPED_BACK);
    }
}

// Hands an actor from the script back to his AI by disabling the one controller and enabling the
// other. Either may be missing, but the actor himself must not be null.
void LS_OldDudeScalable::Unleash(const Ref<Component>& actor) {
    if (const auto puppet = actor->GetComponent<ScriptController>()) puppet->SetEnabled(false);
    if (const auto brain = actor->GetComponent<AIController>()) brain->SetEnabled(true);
}

// The heroes watch; he takes them all on.
void LS_OldDudeScalable::Event6() {
    if (++arriveCount != Persistence::GetNumPlayers()) return;
    TimeEvent(FACE_THE_FIGHT_AFTER, [] {
        for (const Ref<CharController>& hero : StoryScript::Players()) StoryScript::Puppet(hero)->Rotate(1);
    });
    Unleash(oldDude);
    for (const Ref<GameObject>& enemy : lastEnemiesSpawned) {
        if (enemy) Unleash(enemy->GetComponent<CharController>());
    }
    // Set last, once everyone has been let loose, since OnStep starts to time and judge the fight
    // from this flag.
    finalEncounter = true;
}

void LS_OldDudeScalable::OnStep() {
    ScalableLevelScript::OnStep();
    if (!finalEncounter) return;
    // Renewed at every step of the fight, so that his protection doesn't run out before the fight
    // does.
    oldDude->InvulnerableEvent(2);
    finalEncounterTimer += Clock::STEP;
    // Two ways out: the time limit, which leaves survivors for EndFight to chase off, or nobody
    // left alive, which ends the fight at once.
    if (finalEncounterTimer > FIGHT_LIMIT || !LevelSettings::AnyAlive()) EndFight();
}

// Whoever of the troop still stands takes to his heels, and the old man finds it all great fun.
void LS_OldDudeScalable::EndFight() {
    // With the flag down OnStep no longer gets here, so the laugh and the end of the mission are
    // queued once.
    finalEncounter = false;
    for (const Ref<GameObject>& enemy : lastEnemiesSpawned) {
        const Ref<CharController> cc = enemy ? enemy->GetComponent<CharController>() : nullptr;
        if (!cc || cc->IsDead()) continue;
        StoryScript::TakeControl(cc);
        // No event number goes with this run, unlike the heroes' runs, so nothing in the chain
        // waits for the fleeing to arrive.
        StoryScript::RunTo(cc, enemy->LocalPosition() + Vec3(FLEE_DISTANCE, 0, 0));
    }
    StoryScript::TakeControl(oldDude);
    TimeEvent(LAUGH_AFTER, [this] { PlayLine(LocMID::MM_OLDDUDE_HAHAHA, 0, LAUGHED); });
}

void LS_OldDudeScalable::Event501() {
    LevelSettings::EndScript();
    for (const Ref<GameObject>& enemy : lastEnemiesSpawned) {
        const Ref<CharController> cc = enemy ? enemy->GetComponent<CharController>() : nullptr;
        if (cc && !cc->IsDead()) StoryScript::TakeControl(cc);
    }
    StoryScript::TakeControl(oldDude);
    // OnStep stopped renewing his invulnerability when the fight ended, so this flag protects him
    // from here on.
    oldDude->CantBeAttacked = true;
    EndMission(LocMID::MM_CGM_OldDudeReward,
               "You've made sure, that old hunter has everything under control.");
}
