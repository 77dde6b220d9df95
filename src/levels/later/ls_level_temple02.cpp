/*
 * Two loops share each step here. One waits until nothing is left alive and then brings the next
 * wave, the first included, or ends the level after the last; the other scrolls two wall blocks
 * upward for as long as the level runs. OnStart must have recorded the distance between the blocks
 * and the leader's height before the first step uses them.
 */
#include "levels/later/ls_level_temple02.h"

#include "camera_fx/pixel_snap.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"

namespace {

constexpr int COMPLETION_EXP = 100;

}  // namespace

void LS_LevelTemple02::Describe(TypeInfo<LS_LevelTemple02>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(block01), MEMBER(block02), MEMBER(moveSpeed), MEMBER(topMargin), MEMBER(enemies),
                MEMBER(spawnPoints));
    type.Handlers(MEMBER(Event000));
}
REGISTER_COMPONENT(LS_LevelTemple02);

void LS_LevelTemple02::Validate() const {
    if (std::ssize(enemies) < ENEMY_KINDS) Complain("the waves need seven enemies");
    // Every wave must come whole with either number of players.
    for (int stage = 0; stage < WAVES; ++stage) {
        // The pair's wave is never the smaller one, so checking it covers a lone player too. The
        // largest has four enemies, so four points are enough.
        if (WaveOf(stage, 2).size() > spawnPoints.size())
            Complain(fmt::format("wave {} needs more spawnPoints", stage));
    }
}

void LS_LevelTemple02::OnStart() {
    StoryScript::OnStart();
    topOne = block01;
    bottomOne = block02;
    actPosTop = block01->LocalPosition();
    wpOffset = block01->Position() - block02->Position();
}

void LS_LevelTemple02::OnStep() {
    StoryScript::OnStep();
    if (going && !LevelSettings::AnyAlive()) AdvanceStage();
    Rise(Clock::STEP);
}

// The lead passes on the step after the leader's own height has gone over the margin, and the former leader
// comes in below the new one at the same offset.
void LS_LevelTemple02::Rise(float dt) {
    if (actPosTop.y > topMargin) {
        std::swap(topOne, bottomOne);
        actPosTop = topOne->LocalPosition();
    }
    // The height is summed unrounded and only the shown position is snapped, so steps smaller than
    // a pixel still add up.
    actPosTop.y += dt * moveSpeed;
    topOne->SetLocalPosition(actPosTop);
    topOne->SetPosition(PixelSnap::Nearest(topOne->Position()));
    bottomOne->SetPosition(topOne->Position() - wpOffset);
}

std::vector<int> LS_LevelTemple02::WaveOf(int stage, int players) {
    const bool pair = players == 2;
    switch (stage) {
        case 0: return {0, 0, 0, 0};
        case 1: return pair ? std::vector{1, 2, 2, 2} : std::vector{1, 2, 2};
        case 2: return pair ? std::vector{3, 4, 3, 4} : std::vector{3, 4};
        case 3: return pair ? std::vector{5, 6, 6} : std::vector{5};
        default: return {};
    }
}

void LS_LevelTemple02::AdvanceStage() {
    ++currentStage;
    // Stage 3 is the last wave: once it is dead the count reaches 4 and the ride ends. Clearing
    // `going` keeps OnStep from finishing the level again on the next step.
    if (currentStage >= WAVES) {
        CompleteLevel(COMPLETION_EXP);
        going = false;
        Persistence::IncGameProgress();
        LevelSettings::FinishLevelG();
        return;
    }
    std::vector<Ref<GameObject>> wave;
    for (const int kind : WaveOf(currentStage, Persistence::GetNumPlayers()))
        wave.push_back(enemies.at(kind));
    Waypoint::SpawnEnemies(wave, spawnPoints);
}

void LS_LevelTemple02::Event000() {
    STANDARD_DIE_HANDLING();
}
