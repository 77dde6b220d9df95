#include "modes/scalable/ls_elevator_scalable.h"

#include "camera_fx/pixel_snap.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "text/loc_mid.h"

namespace {

/// The first half of the climb is rolled this many levels below the mission.
constexpr int EASIER_START = 3;
/// The last pack is an elite roll: smaller, and led by one of those that may be elite.
constexpr int ELITE_STAGE = 5;

}  // namespace

void LS_ElevatorScalable::Describe(TypeInfo<LS_ElevatorScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(block01), MEMBER(block02), MEMBER(moveSpeed), MEMBER(topMargin), MEMBER(spawnPoints));
    type.Handlers(MEMBER(Event000));
}
REGISTER_COMPONENT(LS_ElevatorScalable);

void LS_ElevatorScalable::Validate() const {
    ScalableLevelScript::Validate();
    if (!block01 || !block02) Complain("the shaft needs both of its blocks");
    if (spawnPoints.size() < ScalableEnemyPackRolls::LARGEST_PACK)
        Complain("the packs need a landing place for each of their four");
}

void LS_ElevatorScalable::OnStart() {
    ScalableLevelScript::OnStart();
    topOne = block02;
    bottomOne = block01;
    if (!topOne || !bottomOne) return;
    actPosBot = bottomOne->LocalPosition();
    wpOffset = topOne->Position() - bottomOne->Position();
}

void LS_ElevatorScalable::OnStep() {
    ScalableLevelScript::OnStep();
    if (going && !LevelSettings::AnyAlive()) AdvanceStage();
    Scroll(Clock::STEP);
}

int LS_ElevatorScalable::StageWave(int level, int stage) {
    return Wave(level, stage % WAVE_STEP, stage < STAGES / 2 ? -EASIER_START : 0);
}

void LS_ElevatorScalable::AdvanceStage() {
    if (++currentStage == STAGES) {
        going = false;
        EndMission(
            LocMID::MM_CGM_ElevatorReward,
            "You've made sure that shipment of artifacts reached the surface. These artifact will empower "
            "ijmerian forces!");
        return;
    }
    const auto templates =
        CGM::GenerateEnemiesArena(StageWave(Level, currentStage), currentStage == ELITE_STAGE, -1);
    Waypoint::SpawnEnemies(templates, spawnPoints);
}

// The lower block hands over when it has gone below the margin, and comes back on top of the other at the
// same offset.
void LS_ElevatorScalable::Scroll(float dt) {
    if (!topOne || !bottomOne) return;
    if (actPosBot.y < topMargin) {
        std::swap(topOne, bottomOne);
        actPosBot = bottomOne->LocalPosition();
    }
    actPosBot.y -= moveSpeed * dt;
    bottomOne->SetLocalPosition(actPosBot);
    bottomOne->SetPosition(PixelSnap::Nearest(bottomOne->Position()));
    topOne->SetPosition(bottomOne->Position() + wpOffset);
}

void LS_ElevatorScalable::Event000() {
    STANDARD_DIE_HANDLING();
}
