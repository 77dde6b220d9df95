/*
 * Runs the level as a chain of events: a TimeEvent or a walk is given a number and leads to the
 * EventN of that number, while the named handlers start each chain. Two small state machines run
 * beside the chain from OnStep, waveRotation for the enemy waves and columnFight for the golems.
 * Both wait on LevelSettings::AnyAlive and then lift the script block of a waypoint, so which
 * characters are registered with the level decides when the heroes may go on. Scenes that take
 * control away do so with BeginScript, and a later event or timer must give it back with
 * EndScript.
 */
#include "levels/later/ls_zeru01.h"

#include "ai/ai_controller.h"
#include "ai/bosses/special_vererud.h"
#include "ai/special_die_if_offscreen.h"
#include "camera_fx/background_camera.h"
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/lightning.h"
#include "camera_fx/special_mana_column_script.h"
#include "camera_fx/special_zeru_army_controller.h"
#include "characters/char_controller.h"
#include "characters/fighter_layers.h"
#include "combat_data/attack_id.h"
#include "combat_data/hit_flags.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/script_healing_station.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"

namespace {

/// The background camera starts a little further on and travels much further, so that the armies stay in
/// sight along the whole assault.
constexpr float BACKGROUND_START_SHIFT = 7;
constexpr float BACKGROUND_END_SHIFT = 40;
constexpr float HORN_VOLUME = 0.2f;
constexpr float CLASH_DELAY = 1.5f;
/// The second clash meets at this x, the enemy mirrored about it from where the friends last met.
constexpr float SECOND_CLASH_X = 50;
constexpr float FRIENDS_FALLEN = 0.4f;

constexpr float ARCHER_WALK = 4;
/// The mage's two landings at the column, in this scene.
constexpr float MAGE_FIRST_X = 83;
constexpr float MAGE_SECOND_X = 103;
/// The mage's teleport clip; mages that teleport at the story's bidding do it with this strike.
constexpr int TELEPORT_STRIKE = AttackId::Strike1;
constexpr float GOLEM_BOLT_HEIGHT = 10;
constexpr float EFFECT_VOLUME = 0.2f;

constexpr float STRIKE_RADIUS = 0.3f;
constexpr int COLUMN_WEAPON = 5;
constexpr int COLUMN_ATTACK = 1;
constexpr float BOLT_SECONDS = 0.5f;

constexpr float HEALING_SHAKE = 0.3f;
constexpr float HEALING_SECONDS = 3.4f;
constexpr Vec3 CLOSING_WALK{-6, 0, 0};

}  // namespace

void LS_Zeru01::Describe(TypeInfo<LS_Zeru01>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(archerSC), MEMBER(afterBridgeSpawnPoints), MEMBER(afterBridgeRot0),
                MEMBER(afterBridgeRot1), MEMBER(afterBridgeWP), MEMBER(afterbridgeBlocker), MEMBER(golem0),
                MEMBER(golem1), MEMBER(lightningFX), MEMBER(newlightningFX), MEMBER(subtleLightningFX),
                MEMBER(vererudColumn), MEMBER(columnWP), MEMBER(column), MEMBER(manaColumnScript),
                MEMBER(lastZuzodi), MEMBER(lastKnight0), MEMBER(lastKnight1), MEMBER(healingStation));
    type.Handlers(MEMBER(Event000), MEMBER(EventClash), MEMBER(Event100), MEMBER(EventClash2),
                  MEMBER(BridgeEvent), MEMBER(Event1), MEMBER(OnAfterBridge), MEMBER(OnColumnReach),
                  MEMBER(Event2), MEMBER(Event3), MEMBER(Event4), MEMBER(EventHealingStation),
                  MEMBER(EventEnd), MEMBER(Event5), MEMBER(FinishLevel));
}
REGISTER_COMPONENT(LS_Zeru01);

void LS_Zeru01::OnStep() {
    StoryScript::OnStep();
    StepRotations();
    StepColumnFight();
}

// The first army found is the city's, the second the Empire's.
void LS_Zeru01::OnBackgroundLoaded(Ref<BackgroundCamera> camera) {
    // The shifts are added to the positions the camera came with, so they move its path rather
    // than set it.
    camera->startPos.x += BACKGROUND_START_SHIFT;
    camera->endPos.x += BACKGROUND_END_SHIFT;
    // With fewer than two armies both references stay null, and Event100 and EventClash2 then do
    // nothing.
    const auto armies = World::FindComponents<Special_ZeruArmyController>(Search::IncludeInactive);
    if (armies.size() < 2) {
        Log::Error("The battle behind Zeru needs two armies, and has {}", armies.size());
        return;
    }
    armyFriends = armies[0];
    armyEnemy = armies[1];
    // This switches on the armies' objects only; the controllers' own SetActive waits for
    // Event100.
    armyFriends->Object().SetActive(true);
    armyEnemy->Object().SetActive(true);
}

void LS_Zeru01::Event000() {
    STANDARD_DIE_HANDLING();
}

void LS_Zeru01::EventClash() {
    TimeEvent(CLASH_DELAY, 100);
    QarnResources::PlaySound(LibSoundEffect::Warhorn, HORN_VOLUME);
}

void LS_Zeru01::Event100() {
    if (!armyFriends || !armyEnemy) return;
    armyFriends->SetActive(true);
    armyEnemy->SetActive(true);
}

// The friends fall back with losses, and the enemy comes on to meet them.
void LS_Zeru01::EventClash2() {
    if (!armyFriends || !armyEnemy) return;
    // Must be read before coordPoint is overwritten, as both armies are placed from the old
    // meeting point.
    const float lastMeeting = armyFriends->coordPoint.x;
    armyFriends->coordPoint.x = SECOND_CLASH_X;
    armyEnemy->coordPoint.x = SECOND_CLASH_X;
    armyFriends->Teleport(lastMeeting);
    armyFriends->SetActive(true);
    armyFriends->KillRatio(FRIENDS_FALLEN);
    // With a last meeting at 30 this gives 50 - 30 + 50 = 70, so both sides start 20 away from the
    // new meeting point.
    armyEnemy->Teleport(SECOND_CLASH_X - lastMeeting + SECOND_CLASH_X);
    armyEnemy->SetActive(true);
}

void LS_Zeru01::BridgeEvent() {
    LevelSettings::BeginScript(true);
    WalkTo(archerSC, archerSC->Object().LocalPosition() + Vec3(-ARCHER_WALK, 0, 0), 1);
}

void LS_Zeru01::Event1() {
    LevelSettings::EndScript();
    archerSC->Object().AddComponent<Special_DieIfOffscreen>();
}

void LS_Zeru01::OnAfterBridge() {
    waveRotation = 0;
}

// The second wave waits until nothing that the level counts is alive, whichever gate it came from.
void LS_Zeru01::StepRotations() {
    if (waveRotation < 0) return;
    if (!LevelSettings::AnyAlive()) {
        const int rotation = waveRotation++;
        if (rotation == 0) {
            afterbridgeBlocker->SetActive(false);
            Waypoint::SpawnEnemies(afterBridgeRot0, afterBridgeSpawnPoints);
        } else if (rotation == 1) {
            Waypoint::SpawnEnemies(afterBridgeRot1, afterBridgeSpawnPoints);
        }
    }
    // The count reaches 2 in the step that spawns the second wave, so the block is lifted then and
    // not when that wave has fallen.
    if (waveRotation == 2) {
        waveRotation = -1;
        afterBridgeWP->ScriptBlocked = false;
    }
}

void LS_Zeru01::OnColumnReach() {
    LevelSettings::BeginScript(true);
    vererudColumn->Object().SetActive(true);
    TakeControl(vererudColumn);
    // He takes his range from the scene as he starts, which would undo the landing given now.
    NextFrameEvent([this] { TeleportMage(MAGE_FIRST_X); });
    TimeEvent(4, 2);
}

void LS_Zeru01::TeleportMage(float x) {
    // The landing is set before the strike that carries him there.
    vererudColumn->GetComponent<Special_Vererud>()->SetTeleportMarker(x);
    Puppet(vererudColumn)->Strike(TELEPORT_STRIKE);
}

void LS_Zeru01::WakeGolem(CharController& golem) {
    golem.Object().SetActive(true);
    const Vec3 at = golem.Object().LocalPosition();
    ::SpawnLightning(lightningFX, {at + Vec3(0, GOLEM_BOLT_HEIGHT, 0), at, 3, 1, 0.5f});
}

void LS_Zeru01::Event2() {
    WakeGolem(*golem0);
    WakeGolem(*golem1);
    vererudColumn->ForcePlayAnimation("Special_ZuzodiCastv2");
    QarnResources::PlaySound(LibSoundEffect::ElectricityCrackle, EFFECT_VOLUME);
    TimeEvent(5, 3);
}

void LS_Zeru01::Event3() {
    TeleportMage(MAGE_SECOND_X);
    TimeEvent(2, 4);
}

// The golems are registered before columnFight goes on, because StepColumnFight ends the fight in
// the first step that finds nothing alive. The mage is taken off the count, so that the end of the
// fight does not hang on him once he is switched off.
void LS_Zeru01::Event4() {
    vererudColumn->Object().SetActive(false);
    for (const Ref<CharController>& golem : {golem0, golem1}) {
        golem->GetComponent<AIController>()->ParentCharacterIsHurt();
        LevelSettings::RegisterSpawnedCharacter(golem);
    }
    LevelSettings::UnregisterSpawnedCharacter(vererudColumn);
    columnFight = true;
    LevelSettings::EndScript();
}

void LS_Zeru01::StepColumnFight() {
    if (!columnFight) return;
    if (!LevelSettings::AnyAlive()) {
        // Cleared first, which also cancels a bolt that has been announced but not yet struck.
        columnFight = false;
        columnWP->ScriptBlocked = false;
        manaColumnScript->StartFade();
        return;
    }
    // The timer starts full, so the first warning comes about 5 seconds into the fight and its
    // bolt at about 8, the next at 10 and 13. The interval is longer than the warning, so two
    // warnings never overlap.
    lightningTimer -= Clock::STEP;
    if (lightningTimer < 0) AnnounceStrike();
}

void LS_Zeru01::AnnounceStrike() {
    lightningTimer = STRIKE_INTERVAL;
    const std::vector<Ref<CharController>> players = Players();
    const Ref<CharController> target = players[Random::Range(0, static_cast<int>(players.size()))];
    const Vec3 from = LevelPositionOf(*column);
    const Vec3 toward = Normalized(LevelPositionOf(target->Object()) - from);
    // The line has a fixed length, however near the player is. From a column at (100, 0, 0) to a
    // player at (94, 0, 8) the direction is (-0.6, 0, 0.8), and the line ends at (88, 0, 16).
    const Vec3 to = from + STRIKE_LENGTH * toward;
    ::SpawnLightning(subtleLightningFX, {from, to, STRIKE_WARNING, 1, 0.5f});
    // Both ends are captured by value, so the bolt keeps to the announced line and a player who
    // moves off it in time is missed. The golems may fall during the warning, hence the second
    // look at columnFight.
    TimeEvent(STRIKE_WARNING, [this, from, to] {
        if (columnFight) Strike(from, to);
    });
}

// It strikes whatever stands on the line, the golems too. The bolt keeps its look's own jag, which sets it
// apart from the even warning before it.
void LS_Zeru01::Strike(const Vec3& from, const Vec3& to) {
    SpawnPlainLightning(newlightningFX, from, to, BOLT_SECONDS);
    QarnResources::PlaySound(LibSoundEffect::LightningStrike, EFFECT_VOLUME);
    // The sign is opposite to the bolt's travel along x: from 100 to 88 gives 1, and so does a
    // bolt with no travel along x.
    const float side = to.x > from.x ? -1.f : 1.f;
    // The bolt is drawn in the level's frame but the cast runs in the world's, so the origin is
    // the column's world position and the direction is converted.
    const Vec3 origin = column->Position();
    for (const CastHit& hit : Physics::SphereCast(origin, STRIKE_RADIUS, LevelToWorld(to - from),
                                                  STRIKE_LENGTH, FighterLayers::Fighters())) {
        const Ref<CharController> victim = hit.collider->GetComponent<CharController>();
        if (!victim) continue;
        // Declared inside the loop so that each victim starts from a plain Hit.
        HitReaction reaction = HitReaction::Hit;
        victim->ReceiveHit({}, COLUMN_WEAPON, COLUMN_ATTACK, UNNUMBERED_HIT, side,
                           HitFlags::Projectile | HitFlags::Magic, reaction);
    }
}

void LS_Zeru01::EventHealingStation() {
    LevelSettings::BeginScript(true);
    healingStation->PlayCinematic();
    CameraParentBehavior::ShakeCamera(HEALING_SHAKE);
    // Control comes back by the clock, not on a signal from the station.
    TimeEvent(HEALING_SECONDS, [] { LevelSettings::EndScript(); });
}

// Only the walk of lastZuzodi carries an event number, so his arrival alone leads to Event5 and
// gives control back. The knights walk by the same offset, which keeps the three in formation.
void LS_Zeru01::EventEnd() {
    LevelSettings::BeginScript(true);
    WalkTo(lastZuzodi, lastZuzodi->Object().LocalPosition() + CLOSING_WALK, 5);
    for (const Ref<ScriptController>& knight : {lastKnight0, lastKnight1})
        WalkTo(knight, knight->Object().LocalPosition() + CLOSING_WALK);
}

void LS_Zeru01::Event5() {
    LevelSettings::EndScript();
}

void LS_Zeru01::FinishLevel() {
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}
