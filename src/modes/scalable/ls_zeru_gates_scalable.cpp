/*
 * Runs a defence made of waves, driven by timed events and by OnStep. Event000 leads to Event5,
 * which starts startTimeout; when that runs out, StepCountdown sets localRotation from -1 to 0,
 * and OnStep then spawns a wave whenever nobody is alive and the pause between waves is over.
 * After the last wave a popup leads either to Event100, which ends the mission, or to Event101,
 * which raises globalRotation and goes back to Event5.
 */
#include "modes/scalable/ls_zeru_gates_scalable.h"

#include "camera_fx/lightning.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/base/clock.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/scalable_enemy.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

// These go with the handlers of the same number, Event5, Event100 and Event101, so neither side
// can be renumbered alone.
constexpr int HORN = 5;
constexpr int LEAVE = 100;
constexpr int STAY = 101;
constexpr int ELITE_WAVE = 5;
constexpr float HORN_VOLUME = 0.35f;
constexpr float BOLT_VOLUME = 0.1f;
/// A two-unit bolt a unit under each body, and the bodies gone as it fades.
constexpr Vec3 BOLT_HALF{1, 1, 0};
constexpr float BOLT_SECONDS = 0.5f;
constexpr float BOLT_VARIATION = 0.5f;
constexpr float BOLT_STEP = 0.4f;
constexpr float BODIES_GONE = 0.45f;
constexpr int FIRST_PLAYER = 0;

}  // namespace

void LS_ZeruGatesScalable::Describe(TypeInfo<LS_ZeruGatesScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(spawnPoints), MEMBER(warHornSound), MEMBER(greenBolt));
    type.Handlers(MEMBER(Event000), MEMBER(Event5), MEMBER(Event100), MEMBER(Event101));
}
REGISTER_COMPONENT(LS_ZeruGatesScalable);

void LS_ZeruGatesScalable::Validate() const {
    ScalableLevelScript::Validate();
    if (spawnPoints.size() < ScalableEnemyPackRolls::LARGEST_PACK)
        Complain("the waves need a place for each of their four");
}

void LS_ZeruGatesScalable::Event000() {
    STANDARD_DIE_HANDLING();
    TimeEvent(HORN_DELAY, HORN);
}

// After Event000 the horn sounds at 2.5 + 2.5 = 5 seconds, and the first wave follows when the 5
// seconds of startTimeout are over. Event101 calls this directly, so a further rotation has its
// horn after 2.5 seconds.
void LS_ZeruGatesScalable::Event5() {
    TimeEvent(HORN_DELAY, [this] {
        LevelSettings::PlaySound(warHornSound, HORN_VOLUME);
        startTimeout = COUNTDOWN;
    });
}

// The leave popup's accept.
void LS_ZeruGatesScalable::Event100() {
    EndLevel();
}

void LS_ZeruGatesScalable::EndLevel() {
    EndMission(LocMID::MM_CGM_ZeruGatesReward,
               "You've succesffuly repelled attackers at Zeru's Gates! It's time to withdraw and restore "
               "strength...");
}

void LS_ZeruGatesScalable::Event101() {
    ++globalRotation;
    CleanupBodies();
    Persistence::AddMoney(STAY_COINS, false);
    Event5();
}

int LS_ZeruGatesScalable::RotationWave(int level, int rotation, int r) {
    return Wave(level, r % WAVE_STEP, LEVELS_PER_ROTATION * rotation, CGM::LEVELS_PER_STAGE - 1);
}

// In rotation 0 this is false, since the remainder is below LEVELS_PER_STAGE. Each further
// rotation adds 6, so the higher the level stands within its stage, the sooner all members turn
// elite.
bool LS_ZeruGatesScalable::AllElite(int level, int rotation) {
    return level % CGM::LEVELS_PER_STAGE + LEVELS_PER_ROTATION * rotation > CGM::LEVELS_PER_STAGE;
}

void LS_ZeruGatesScalable::OnStep() {
    ScalableLevelScript::OnStep();
    StepCountdown();
    const bool anyAlive = LevelSettings::AnyAlive();
    // SpawnWave sets encounter and this clears it, so the fall of a wave starts the 4-second pause
    // once. Without it the timer would be set anew in each step with nobody alive, and the next
    // wave would never come.
    if (encounter && !anyAlive) {
        respawnTimer = BETWEEN_WAVES;
        encounter = false;
    }
    if (respawnTimer > 0) {
        respawnTimer -= Clock::STEP;
        return;
    }
    if (localRotation >= WAVES && !anyAlive) {
        // -1 keeps the popup from opening again in the next step. As the spawn below needs at
        // least 0, it also holds the waves back until StepCountdown sets 0 again.
        localRotation = -1;
        GUIDriver::OpenPopup(LocMID::MM_CGM_ZeruGatesLeavePopup,
                             "Do you want to leave the battlefield while you still have the chance?",
                             PopupType::AcceptNDecline, &Object(), LEAVE, STAY);
    }
    if (localRotation >= 0 && !anyAlive) SpawnWave();
}

// The hint counts the last seconds down in player 1's bubble, a number a second.
void LS_ZeruGatesScalable::StepCountdown() {
    if (startTimeout <= 0) return;
    const int before = FloorToInt(startTimeout);
    startTimeout -= Clock::STEP;
    // With the timer at 5 the first step already falls below it and shows 4; then 3, 2, 1 and 0
    // follow. The max keeps a last step that ends below zero from showing -1.
    const int now = std::max(FloorToInt(startTimeout), 0);
    if (now < before) {
        GUIDriver::HideHint(FIRST_PLAYER);
        GUIDriver::ShowHint(
            LocMID::MM_Empty,
            G::Loc(LocMID::MM_CGM_ZeruGatesHint, "Enemies are attacking in ") + std::to_string(now),
            {FIRST_PLAYER});
    }
    if (startTimeout <= 0) {
        localRotation = 0;
        GUIDriver::HideHint(FIRST_PLAYER);
    }
}

void LS_ZeruGatesScalable::SpawnWave() {
    CleanupBodies();
    const int r = localRotation;
    const bool leader = r == ELITE_WAVE;
    const auto templates = CGM::GenerateEnemiesArena(RotationWave(Level, globalRotation, r), leader, -1);
    const Waypoint::Objects spawned = Waypoint::SpawnEnemies(templates, spawnPoints);
    // An enemy is made elite once, whichever rule makes him so: a second call would roll his special again
    // under the first one's aura.
    const bool all = AllElite(Level, globalRotation);
    const int tier = LevelSettings::Instance->LevelTier;
    // The tier is raised only while SetElite and Recalc run on the new enemies, then put back. At
    // Level 10 in rotation 2 it is 10 + 6 * 2 = 22.
    LevelSettings::Instance->LevelTier = Level + LEVELS_PER_ROTATION * globalRotation;
    for (size_t i = 0; i < spawned.size(); ++i) {
        const Ref<ScalableEnemy> enemy = spawned[i]->GetComponent<ScalableEnemy>();
        if (!enemy) continue;
        if (all || (leader && i == 0)) enemy->SetElite();
        enemy->Recalc();
    }
    LevelSettings::Instance->LevelTier = tier;
    currentlySpawned.insert(currentlySpawned.end(), spawned.begin(), spawned.end());
    encounter = true;
    ++localRotation;
}

// A green bolt under each body, and the bodies gone as it fades. They stay in the level's list of enemies,
// where a destroyed one counts as dead.
void LS_ZeruGatesScalable::CleanupBodies() {
    if (currentlySpawned.empty()) return;
    LevelSettings::PlaySound(QarnResources::GetSoundEffect(LibSoundEffect::LightningStrikeShortAlt),
                             BOLT_VOLUME);
    for (const Ref<GameObject>& body : currentlySpawned) {
        if (!body) continue;
        const Vec3 at = LevelPositionOf(*body);
        SpawnLightning(greenBolt, {.start = at - BOLT_HALF,
                                   .target = at + Vec3{BOLT_HALF.x, -BOLT_HALF.y, 0},
                                   .lifetime = BOLT_SECONDS,
                                   .step = BOLT_STEP,
                                   .variation = BOLT_VARIATION});
        toCleanup.push_back(body);
    }
    // Emptied at once, because SpawnWave adds the next wave to this list right after the call; the
    // timed step below goes by toCleanup and so spares the newcomers.
    currentlySpawned.clear();
    TimeEvent(BODIES_GONE, [this] {
        for (const Ref<GameObject>& body : toCleanup) {
            if (body) World::Destroy(body);
        }
        toCleanup.clear();
    });
}

int LS_ZeruGatesScalable::Count(std::string_view name) const {
    if (name == Fact::Rotation) return globalRotation;
    return SceneFacts::Count(name);
}
