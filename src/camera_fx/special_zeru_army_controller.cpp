/*
 * Runs a row of sprite soldiers toward a point along x and has each one strike when near enough.
 * OnStart fills the soldiers, positions and deltas in the same order, so one index serves all
 * three lists, and it must run before the other methods have anyone to act on. While active, each
 * step first staggers the animations and then moves the soldiers.
 */
#include "camera_fx/special_zeru_army_controller.h"

#include "camera_fx/pixel_snap.h"
#include "camera_fx/sprite_animation_controller.h"

namespace {

constexpr float MARCH_SPEED = 1.5f;
/// How far from the clash point the soldiers stop, in turn.
constexpr std::array STOP_DISTANCES{0.1f, 0.45f, 0.8f, 1.15f, 1.5f};
// The groups are held one after the other and released together, which takes them out of lockstep.
constexpr int STAGGER_GROUPS = 3;
constexpr int STEPS_PER_GROUP = 10;
constexpr int STAGGER_STEPS = STAGGER_GROUPS * STEPS_PER_GROUP;

}  // namespace

void Special_ZeruArmyController::Describe(TypeInfo<Special_ZeruArmyController>& type) {
    type.Fields(MEMBER(coordPoint), MEMBER(active));
}
REGISTER_COMPONENT(Special_ZeruArmyController);

void Special_ZeruArmyController::OnStart() {
    sacs = Object().GetComponentsInChildren<SpriteAnimationController>();
    for (const auto& soldier : sacs) {
        const Vec3 place = soldier->Object().LocalPosition();
        positions.push_back(place);
        // The place has already been pushed, so front is valid even for the first soldier, whose
        // delta is 0.
        deltas.push_back(place.x - positions.front().x);
        soldier->SetAnimation(PBAnimationEnum::Idle);
        soldier->Rotate(place.x < coordPoint.x ? -1 : 1);
    }
}

void Special_ZeruArmyController::SetActive(bool act) {
    active = act;
    // Lets the staggering run again for a new march.
    if (act) frameNumber = 0;
    for (const auto& soldier : sacs)
        soldier->SetAnimation(act ? PBAnimationEnum::Run : PBAnimationEnum::Idle);
}

void Special_ZeruArmyController::KillRatio(float ratio) {
    const int count = static_cast<int>(sacs.size());
    // With 10 soldiers and a ratio of 0.25, this gives 2 + 1 = 3. A ratio of 0 still hides one,
    // and the minimum keeps a ratio of 1 inside the list. Counting starts at the front on each
    // call, so ratios do not add up.
    const int fallen = std::min(FloorToInt(static_cast<float>(count) * ratio) + 1, count);
    for (int i = 0; i < fallen; ++i) sacs[i]->Object().SetActive(false);
}

void Special_ZeruArmyController::Teleport(float xpos) {
    for (size_t i = 0; i < sacs.size(); ++i) {
        positions[i].x = deltas[i] + xpos;
        sacs[i]->Object().SetLocalPosition(positions[i]);
    }
}

void Special_ZeruArmyController::OnStep() {
    if (!active) return;
    Stagger();
    for (size_t i = 0; i < sacs.size(); ++i) March(i);
}

void Special_ZeruArmyController::Stagger() {
    if (++frameNumber > STAGGER_STEPS) return;
    // Steps 1 to 9 pause soldiers 0, 3, 6 and so on, steps 10 to 19 the next group and 20 to 29
    // the last; step 30 resumes them all. Only the animation is held, as March still moves
    // everyone.
    for (int i = 0; i < std::ssize(sacs); ++i) {
        if (frameNumber == STAGGER_STEPS)
            sacs[i]->AnimPause(0);
        else if (i % STAGGER_GROUPS == frameNumber / STEPS_PER_GROUP)
            sacs[i]->AnimPause(1);
    }
}

void Special_ZeruArmyController::March(size_t index) {
    SpriteAnimationController& soldier = *sacs[index];
    const float away = positions[index].x - coordPoint.x;
    soldier.Rotate(away < 0 ? -1 : 1);
    // The distances repeat every five soldiers: index 6 uses entry 1 and stops within 0.45. This
    // spreads the strikers out.
    if (std::abs(away) <= STOP_DISTANCES[index % STOP_DISTANCES.size()]) {
        soldier.SetAnimation(PBAnimationEnum::Strike);
        return;
    }
    positions[index].x -= Sign(away) * MARCH_SPEED * Clock::STEP;
    soldier.Object().SetLocalPosition(positions[index]);
    // Snapping needs the world position, so the exact local place is set first. The snapped result
    // is not copied back to positions.
    soldier.Object().SetPosition(PixelSnap::Nearest(soldier.Object().Position()));
    soldier.SetAnimation(PBAnimationEnum::Run);
}
