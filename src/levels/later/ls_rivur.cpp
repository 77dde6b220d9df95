/*
 * Directs a town battle built around a mage who appears, raises a column and leaves a fight behind
 * him. VererudSequence plays his scenes on timers and then sets the state that OnStep acts on: a
 * repeating spell after each of the first three visits, or the duel at the mana column after the
 * last. The reinforcements and the crows are separate sequences, started by their own events and
 * also advanced from OnStep. currentEmitter is shared by the visits, the spells and the duel, so a
 * visit has to set it before the others can run.
 */
#include "levels/later/ls_rivur.h"

#include <numeric>

#include "ai/bosses/special_vererud.h"
#include "camera_fx/base_fx_script.h"
#include "camera_fx/lightning.h"
#include "camera_fx/pixel_snap.h"
#include "camera_fx/special_mana_column_script.h"
#include "camera_fx/sprite_animation_controller.h"
#include "camera_fx/test_fx_spawner.h"
#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/misc_utis.h"
#include "core/objects/active_object.h"
#include "core/props/special_activatable_column.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

// The moments of a visit, from his first teleport.
constexpr float CAST_AT = 4;
// He casts for five seconds, from 4 to 9, and then has two more to get away before the visit ends
// at 11.
constexpr float RETURN_AT = 9;
constexpr float VISIT_ENDS_AT = 11;
/// The teleport clip of the mage of the visits, and of the final mage, whose moveset differs.
constexpr int VISIT_TELEPORT = AttackId::Strike1;
constexpr int FINAL_TELEPORT = AttackId::Strike3;
const Name CAST_STATE("Special_ZuzodiCastv2");
constexpr float CRACKLE_VOLUME = 0.2f;

constexpr float HAND_LIGHTNING_SECONDS = 3;
constexpr float HAND_LIGHTNING_VARIATION = 0.2f;
constexpr float HAND_LIGHTNING_STEP = 0.4f;
constexpr float SCRIPT_LIGHTNING_STEP = 0.3f;
constexpr float SCRIPT_LIGHTNING_VARIATION = 0.2f;

constexpr float FIREBALL_VOLUME = 0.3f;
constexpr float FIREBALL_TRACE_SECONDS = 0.5f;
constexpr float COLUMN_BREAKS_VOLUME = 0.1f;
const FXParams SPELL_PARAMS{0, -1, {}};

constexpr float VIOLET_LIGHTNING_SECONDS = 0.2f;
/// The final mage's own effect that answers the column's link.
constexpr int LINK_EFFECT = 4;
constexpr float FINAL_COLUMN_BREAKS_VOLUME = 0.15f;
constexpr float CRACKLE_BEFORE_ROUND_VOLUME = 0.1f;
constexpr float ROUND_FLASH_SECONDS = 0.7f;

constexpr float CROWS_START_AFTER = 0.1f;
constexpr float NEXT_CROW_AFTER = 0.5f;
/// A crow is out of the picture above this height, and then the whole flock is.
constexpr float CROWS_GONE_HEIGHT = 18;

// These have to match Event1001 and Event1002.
constexpr int REWARD = 1001;
constexpr int LEAVING = 1002;
constexpr float LEAVE_AFTER_REWARD = 1;

const char* const HAND_SOCKETS[] = {"LeftHandSocket", "RightHandSocket"};

}  // namespace

void LS_Rivur::Describe(TypeInfo<LS_Rivur>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(sequenceVererud), MEMBER(sequenceVererudTeleportMarkers),
                MEMBER(sequenceVererudWaypoints), MEMBER(columns), MEMBER(specialEmitters),
                MEMBER(specialFXs), MEMBER(fxLightningSubtle), MEMBER(fireballSound),
                MEMBER(healingRotationEnemy), MEMBER(healingRotationSpawnpoints), MEMBER(healingRotationWP),
                MEMBER(crows), MEMBER(crowsTrigger), MEMBER(finalBossVererud), MEMBER(finalColumn),
                MEMBER(finalColumnAO), MEMBER(finalColumnAOCollider), MEMBER(violetLightning),
                MEMBER(roundsSpawner), MEMBER(roundLightning), MEMBER(prepareCrackle), MEMBER(spellBroke));
    type.Handlers(MEMBER(Event000), MEMBER(MageEncounter1), MEMBER(MageEncounter2), MEMBER(MageEncounter3),
                  MEMBER(LastEvent), MEMBER(HealingRotationEvent), MEMBER(CrowsFlyEvent), MEMBER(Event500),
                  MEMBER(OnColumnHit), MEMBER(ColumnAboutToHitEvent), MEMBER(OnFinalBossDied),
                  MEMBER(Event1001), MEMBER(Event1002), MEMBER(EventEndPartOne));
}
REGISTER_COMPONENT(LS_Rivur);

// Each scene of the town names both mages, even where one of them never shows.
void LS_Rivur::Validate() const {
    if (!sequenceVererud || !sequenceVererud->GetComponent<Special_Vererud>())
        Complain("sequenceVererud must be a teleporting Vererud");
    if (!finalBossVererud || !finalBossVererud->GetComponent<Special_Vererud>())
        Complain("finalBossVererud must be a teleporting Vererud");
    // CastRotation picks the spell by the rotation's number, so each kind needs its own entry.
    if (specialFXs.size() != rotations.size()) Complain("needs a spell in specialFXs for each rotation kind");
    // Four is the number kept alive when more than one plays, and a batch puts one enemy on each
    // point it uses.
    if (healingRotationEnemy && healingRotationSpawnpoints.size() < 4)
        Complain("the reinforcements need at least 4 spawn points");
    if (healingRotationEnemy && !healingRotationWP) Complain("the reinforcements need healingRotationWP");
    // A scene without columns has no visits and skips this check.
    if (!columns.empty() && (columns.size() < 3 || sequenceVererudWaypoints.size() < 3 ||
                             sequenceVererudTeleportMarkers.size() < 3 || specialEmitters.size() < 3))
        Complain("three visits need three columns, waypoints, teleport markers and emitters");
    // LastEvent uses index 3, hence a fourth marker and emitter, while its column comes from
    // finalColumn and not from the list.
    if (finalColumn && (sequenceVererudTeleportMarkers.size() < 4 || specialEmitters.size() < 4 ||
                        !finalColumnAO || !finalColumnAOCollider || !roundsSpawner))
        Complain(
            "the mana column needs the fourth teleport marker and emitter, its target, collider and spawner");
}

void LS_Rivur::OnCreate() {
    StoryScript::OnCreate();
    // One timer for each crow; StepCrows walks both lists by the same index.
    crowsTimers.assign(crows.size(), 0);
}

// Each sequence has its own switch, so several can run in the same step. For the two counters a
// negative value means idle.
void LS_Rivur::OnStep() {
    StoryScript::OnStep();
    if (HandsTracking) UpdateHands();
    if (rotation >= 0) StepRotation();
    if (healingRotationCounter >= 0) StepHealingRotation();
    if (finalRotation) StepFinalColumn();
    if (crowsMoving) StepCrows();
}

void LS_Rivur::Event000() {
    STANDARD_DIE_HANDLING();
    sequenceVererud->Object().SetActive(false);
    finalBossVererud->Object().SetActive(false);
    // Draws the order of the spells once, before the first visit; the visit with index i later
    // uses entry i.
    MiscUtis::Shuffle(rotations);
    if (Persistence::GetNumPlayers() > 1) healingRotationSimulCount = 4;
}

void LS_Rivur::MageEncounter1() {
    VererudSequence(0, sequenceVererud, false);
}

void LS_Rivur::MageEncounter2() {
    VererudSequence(1, sequenceVererud, false);
}

void LS_Rivur::MageEncounter3() {
    VererudSequence(2, sequenceVererud, false);
}

// The final mage is another character than the one of the visits, and he stays to fight.
void LS_Rivur::LastEvent() {
    VererudSequence(3, finalBossVererud, true);
}

// The whole scene is scheduled here at once and the method returns long before it plays, so the
// callbacks capture the index and the mage by value.
void LS_Rivur::VererudSequence(int index, Ref<CharController> mage, bool last) {
    LevelSettings::BeginScript(true);
    mage->Object().SetActive(true);
    TakeControl(mage);
    // Read before the first teleport, while he still stands at his starting place; the teleport at
    // RETURN_AT takes him back there.
    gobackMarker = mage->Object().LocalPosition().x;
    const float landing = sequenceVererudTeleportMarkers.at(index)->LocalPosition().x;
    const int teleport = last ? FINAL_TELEPORT : VISIT_TELEPORT;
    // He takes his range from the scene as he starts, which would undo a landing given now.
    NextFrameEvent([mage, landing, teleport] {
        mage->GetComponent<Special_Vererud>()->SetTeleportMarker(landing);
        Puppet(mage)->Strike(teleport);
    });

    TimeEvent(CAST_AT, [this, index, mage, last] {
        mage->ForcePlayAnimation(CAST_STATE);
        QarnResources::PlaySound(LibSoundEffect::ElectricityCrackle, CRACKLE_VOLUME);
        if (last) {
            finalColumn->FadeIn();
        } else {
            // Remembered so that StepRotation can break this column and CastRotation can make it
            // pulse.
            currentColumn = columns.at(index);
            currentColumn->FadeIn();
        }
        // Stays set after the scene, because the spells and the violet lightning start from it.
        currentEmitter = specialEmitters.at(index);
        hands.clear();
        for (const char* socket : HAND_SOCKETS) {
            // A socket that is not found is left out, which gives fewer bolts rather than an empty
            // entry.
            if (const Ref<GameObject> hand = mage->Object().FindDescendant(socket)) hands.push_back(hand);
        }
        StartHandsTracking();
    });

    TimeEvent(RETURN_AT, [this, mage, last] {
        // Tracking stops before the bolts are dropped. The final mage returns here without a
        // second teleport and stays where he landed.
        HandsTracking = false;
        lightnings.clear();
        if (last) return;
        mage->GetComponent<Special_Vererud>()->SetTeleportMarker(gobackMarker);
        Puppet(mage)->Strike(VISIT_TELEPORT);
    });

    TimeEvent(VISIT_ENDS_AT, [this, index, mage, last] {
        if (!last) {
            mage->Object().SetActive(false);
            // The way on opens as the fight begins, not when it is won.
            sequenceVererudWaypoints.at(index)->ScriptBlocked = false;
            LevelSettings::EndScript();
            // A value of 0 or more switches StepRotation on from the next step.
            rotation = rotations.at(index);
            // The first cast comes a second after he has gone.
            rotationTimer = rotTimes.at(rotation) - 1;
            return;
        }
        finalRotation = true;
        LevelSettings::EndScript();
        mage->GetComponent<Special_Vererud>()->ResetMarkers();
        // No fade-in here, since the column already faded in at CAST_AT.
        ActivateColumn(false);
        // Hooked up only now, when the duel begins; OnFinalBossDied takes the hook off again.
        mage->OnDie.Add(this, &LS_Rivur::OnFinalBossDied);
    });
}

// Makes one bolt for each hand in the same order, because UpdateHands pairs them by index. The
// target is read once and does not move.
void LS_Rivur::StartHandsTracking() {
    lightnings.clear();
    const Vec3 target = LevelPositionOf(*currentEmitter);
    for (const Ref<GameObject>& hand : hands) {
        lightnings.push_back(
            ::SpawnLightning(fxLightningSubtle, {LevelPositionOf(*hand), target, HAND_LIGHTNING_SECONDS,
                                                 HAND_LIGHTNING_STEP, HAND_LIGHTNING_VARIATION}));
    }
    HandsTracking = true;
}

// The bolts last three seconds of the five that he casts: the ones that have gone are left alone.
void LS_Rivur::UpdateHands() {
    for (size_t i = 0; i < lightnings.size() && i < hands.size(); ++i) {
        const Ref<FXLightningEffect>& lightning = lightnings[i];
        if (!lightning || !hands[i]) continue;
        // Only the starting point follows the hand; the bolt keeps the target it was made with.
        MoveLightning(lightning, LevelPositionOf(*hands[i]), lightning->target);
    }
}

void LS_Rivur::StepRotation() {
    rotationTimer += Clock::STEP;
    // Checked before the timer, so no spell is cast once the enemies are dead. The column then
    // breaks and the rotation goes idle until the next visit.
    if (!LevelSettings::AnyAlive()) {
        rotation = NO_ROTATION;
        if (currentColumn) currentColumn->Break();
        LevelSettings::PlaySound(spellBroke, COLUMN_BREAKS_VOLUME);
        return;
    }
    if (rotationTimer <= rotTimes.at(rotation)) return;
    // Reset to zero rather than reduced by the period, so the small overshoot of the last step is
    // dropped.
    rotationTimer = 0;
    CastRotation();
}

void LS_Rivur::CastRotation() {
    const Vec3 emitter = LevelPositionOf(*currentEmitter);
    switch (rotation) {
        case 0: {
            const std::vector<Ref<CharController>> players = Players();
            // The upper bound is the player count, and at() would throw on an empty list, so this
            // needs at least one player.
            const Ref<CharController> target = players.at(Random::Range(0, static_cast<int>(players.size())));
            // Starts at the emitter but in the target's depth: an emitter at (12, 3, 0) and a
            // player at depth 2 give (12, 3, 2).
            const Vec3 lane{emitter.x, emitter.y, LevelPositionOf(target->Object()).z};
            // The lane is in the level's frame while SpawnFX expects a world position, hence the
            // conversion. DoLightning takes level positions and gets the lane as it is.
            SpawnFX(SPELL_PARAMS, specialFXs.at(0), LevelSettings::SPT()->TransformPoint(lane));
            LevelSettings::PlaySound(fireballSound, FIREBALL_VOLUME);
            DoLightning(fxLightningSubtle, emitter, lane, FIREBALL_TRACE_SECONDS);
            break;
        }
        case 1: SpawnFX(SPELL_PARAMS, specialFXs.at(1), LevelSettings::SPT()->Position()); break;
        default: SpawnFX(SPELL_PARAMS, specialFXs.at(2), currentEmitter->Position()); break;
    }
    if (currentColumn) currentColumn->Pulse();
}

// Spells keep their own pose in the level's frame, so that what lies on the ground lies on the tilted floor.
void LS_Rivur::SpawnFX(const FXParams& param, const Template& look, const Vec3& position) {
    const Ref<GameObject> spell = World::Instantiate(look, LevelSettings::SPT());
    // Sets the world position although the spell is a child of the level's frame, so callers have
    // to pass world coordinates.
    spell->SetPosition(position);
    const Ref<BaseFXScript> script = spell->GetComponent<BaseFXScript>();
    // A look without the script still appears, only without parameters or a reset pose.
    if (!script) return;
    script->fxParams = param;
    if (script->ShouldResetRotation()) spell->SetLocalRotation({});
}

// The ends are passed on in reverse: the bolt starts at b and its target is a.
Ref<FXLightningEffect> LS_Rivur::DoLightning(const Template& look, const Vec3& a, const Vec3& b,
                                             float lifetime) {
    return ::SpawnLightning(look, {b, a, lifetime, SCRIPT_LIGHTNING_STEP, SCRIPT_LIGHTNING_VARIATION});
}

// ---- The square's reinforcements ----

void LS_Rivur::HealingRotationEvent() {
    // Leaving the negative range is what starts StepHealingRotation.
    healingRotationCounter = 0;
}

// Whoever falls is replaced, so the count may end a few above the limit, and the last ones may still be
// standing when it is reached.
void LS_Rivur::StepHealingRotation() {
    // Counts everyone alive in the level, not only those spawned here, so other enemies still
    // standing take up places too.
    const int alive = LevelSettings::NumAlive();
    const int missing = healingRotationSimulCount - alive;
    // With a limit of 4 at once and 1 alive, 3 are missing, and the counter grows by all 3 even if
    // that takes it past totalLimit.
    if (missing > 0 && healingRotationCounter < totalLimit) {
        healingRotationCounter += missing;
        std::vector<int> order(healingRotationSpawnpoints.size());
        std::iota(order.begin(), order.end(), 0);
        // Taking points from a shuffled list of indices varies the places and keeps two enemies of
        // one batch off the same point.
        MiscUtis::Shuffle(order);
        Waypoint::Objects enemies;
        Waypoint::Objects points;
        for (int i = 0; i < missing && i < std::ssize(order); ++i) {
            enemies.push_back(healingRotationEnemy);
            points.push_back(healingRotationSpawnpoints[order[i]]);
        }
        Waypoint::SpawnEnemies(enemies, points);
    }
    if (alive == 0 && healingRotationCounter >= totalLimit) {
        Persistence::AddExpAll(HEALING_ROTATION_EXP);
        // Makes the sequence idle again, so the experience is given once.
        healingRotationCounter = -1;
        healingRotationWP->ScriptBlocked = false;
    }
}

// ---- The mana column ----

void LS_Rivur::ActivateColumn(bool dofadein) {
    // With the column up, its collider takes blows, the mage cannot be hurt and the rounds keep
    // coming. DeactivateColumn turns each of these round, so a change to one method usually needs
    // its match in the other.
    columnDeactivated = false;
    if (dofadein) finalColumn->FadeIn();
    finalColumnAOCollider->SetEnabled(true);
    finalBossVererud->CantBeHurt = true;
    finalBossVererud->ShieldPoints = FINAL_SHIELD_POINTS;
    roundsSpawner->SetEnabled(true);
}

void LS_Rivur::DeactivateColumn() {
    columnDeactivated = true;
    finalColumnAOCollider->SetEnabled(false);
    finalColumn->StartFade();
    // Starts the wait after which StepFinalColumn raises the column again.
    columnTimer = 0;
    finalBossVererud->CantBeHurt = false;
    finalBossVererud->ShieldPoints = 0;
    roundsSpawner->SetEnabled(false);
    LevelSettings::PlaySound(spellBroke, FINAL_COLUMN_BREAKS_VOLUME);
}

void LS_Rivur::OnColumnHit() {
    // Blows that land while the column is down do not count towards the next fall.
    if (columnDeactivated) return;
    ++columnHits;
    // In whole numbers, so that three blows show 40 and not a float's 39.
    finalColumnAO->CurrentHealth = (COLUMN_HITS - columnHits) * 100 / COLUMN_HITS;
    if (columnHits < COLUMN_HITS) return;
    // Cleared before the column falls, so that after its return it takes the full number of blows
    // again.
    columnHits = 0;
    DeactivateColumn();
}

// Once down, the column comes back by itself; the fight usually ends before it does.
void LS_Rivur::StepFinalColumn() {
    // While the column is down only the wait advances; the violet lightning keeps its timer and
    // goes on from there once the column is back.
    if (columnDeactivated) {
        columnTimer += Clock::STEP;
        if (columnTimer > deactivatedTime) ActivateColumn(true);
        return;
    }
    violetLightningTimer += Clock::STEP;
    if (violetLightningTimer <= VIOLET_LIGHTNING_INTERVAL) return;
    violetLightningTimer = 0;
    const Vec3 emitter = LevelPositionOf(*currentEmitter);
    const Vec3 mage = LevelPositionOf(finalBossVererud->Object());
    DoLightning(violetLightning, emitter, mage, VIOLET_LIGHTNING_SECONDS);
    // The sign tells which side the column is on: an emitter at x 12 and a mage at x 5 give
    // Sign(7), pointing to the right.
    finalBossVererud->Object().Broadcast("SpawnFXEvent", FXParams{LINK_EFFECT, Sign(emitter.x - mage.x), {}},
                                         Delivery::Optional);
}

void LS_Rivur::ColumnAboutToHitEvent() {
    LevelSettings::PlaySound(prepareCrackle, CRACKLE_BEFORE_ROUND_VOLUME);
    // The flash is switched on as a warning and goes out by its own timer after 0.7 seconds,
    // whatever the round does.
    roundLightning->SetActive(true);
    TimeEvent(ROUND_FLASH_SECONDS, [this] { roundLightning->SetActive(false); });
}

// ---- The crows ----

void LS_Rivur::CrowsFlyEvent() {
    // The trigger is turned off first, so the flock cannot be started again.
    crowsTrigger->SetActive(false);
    crowsCounter = 0;
    crowsMoving = true;
    // Movement starts for the whole flock on the next step, while the wings follow one by one:
    // after 0.1 seconds, then 0.6, 1.1 and so on.
    TimeEvent(CROWS_START_AFTER, 500);
}

// The next crow spreads its wings. The flock may be gone by then.
void LS_Rivur::Event500() {
    // StepCrows empties the list when the flock leaves, so a timer still pending ends here instead
    // of reaching for a missing crow.
    if (crowsCounter >= crows.size()) return;
    crows[crowsCounter]->SetAnimation(PBAnimationEnum::Run);
    crows[crowsCounter]->Rotate(1);
    // The counter moves on before the test, so no timer is started after the last crow.
    if (++crowsCounter < crows.size()) TimeEvent(NEXT_CROW_AFTER, 500);
}

/// They all rise at once and then fan out: the first crow steepest, the last one fastest.
void LS_Rivur::StepCrows() {
    if (crows.empty()) {
        crowsMoving = false;
        return;
    }
    for (size_t i = 0; i < crows.size() && i < crowsTimers.size(); ++i) {
        const float t = crowsTimers[i] += Clock::STEP;
        const float crow = static_cast<float>(i);
        // The climb reaches full speed after 2 seconds, the sideways flight starts after 1 and is
        // full at 3. At t = 2 the first crow moves at 0.5 * 8 = 4 sideways and 8 up, the third at
        // 0.5 * 12 = 6 sideways and 4 up.
        const Vec3 velocity{Clamp01(0.5f * std::max(0.f, t - 1)) * (2 * crow + 8),
                            Clamp01(0.5f * t) * (8 - 2 * crow), 0};
        GameObject& bird = crows[i]->Object();
        bird.SetLocalPosition(bird.LocalPosition() + velocity * Clock::STEP);
        // Snapped in world space after the move in local space, and the next step continues from
        // the snapped place.
        bird.SetPosition(PixelSnap::Nearest(bird.Position()));
        if (bird.Position().y > CROWS_GONE_HEIGHT) crowsMoving = false;
    }
    if (crowsMoving) return;
    // The exchange leaves the member list empty while the old one is walked, and that empty list
    // is what Event500 checks.
    for (const Ref<SpriteAnimationController>& crow : std::exchange(crows, {}))
        if (crow) crow->Object().SetActive(false);
    crowsTimers.clear();
}

// ---- The end ----

void LS_Rivur::OnFinalBossDied() {
    // The hook is removed first, so the ending cannot be started twice by this mage.
    finalBossVererud->OnDie.Remove(this, &LS_Rivur::OnFinalBossDied);
    DeactivateColumn();
    // Accepting the message leads to Event1001, which pays the reward and starts the exit.
    GUIDriver::OpenPopup(
        LocMID::MM_Popup_Rivur,
        "You've defeated enemy forces in Rivur. In their stash you've found something valuable.",
        PopupType::AcceptOnly, &Object(), REWARD, NO_EVENT);
}

void LS_Rivur::Event1001() {
    Persistence::AddMoney(COINS, false);
    RollRandomReward();
    TimeEvent(LEAVE_AFTER_REWARD, LEAVING);
}

void LS_Rivur::Event1002() {
    // The completion is recorded with its experience before the level is left.
    CompleteLevel(COMPLETION_EXP);
    LevelSettings::FinishLevelG();
}

// Leaves the level without the completion and experience that Event1002 gives.
void LS_Rivur::EventEndPartOne() {
    LevelSettings::FinishLevelG();
}

Ref<GameObject> LS_Rivur::Thing(std::string_view name) const {
    // Gives null in a scene without a mana column; other names are left to SceneFacts.
    if (name == Fact::Column) return finalColumnAO ? &finalColumnAO->Object() : nullptr;
    return SceneFacts::Thing(name);
}

bool LS_Rivur::Holds(std::string_view name) const {
    // True only during the duel while the column stands: false during the visits, while it is
    // down, and when there is no target object.
    if (name == Fact::ColumnGlows) return finalRotation && !columnDeactivated && finalColumnAO;
    return SceneFacts::Holds(name);
}
