/*
 * Poses for a human rig are put on a real model and judged by where its bones end up in the world.
 * Show applies a clip from the figure file at time 0 and At reads a bone, so each check sees the
 * pose of the latest Show. Between them the tests cover reaching, mirrored and added poses, and a
 * whole figure facing the other way.
 */
#include "engine/animation/poser.h"
#include "support/game_test.h"

namespace {

class SkeletonTest : public GameTest {
protected:
    SkeletonTest() {
        AddContent("clips/figure.yaml", R"(rig: human
poses:
  reach: {torso: [30, -50], handR: [0.5, 0.2, 90], footL: [0.6], footR: [-0.6]}
  higher: {add: true, handR: [0, 0.1]}
clips:
  reach: {keys: [[reach, 1]]}
  other_side: {base: reach, replace: {reach: mirror reach + higher}}
  both_hands: {keys: [[{handR: [0.4, 0, 90, -0.3], handL: hold -0.2}, 1]]}
)");
        model = World::Instantiate(Template("rigs/human"));
    }

    void Show(const std::string& clip, bool mirrored = false) {
        poser.Apply(*model, *Asset<AnimationClip>("figure/" + clip), 0, mirrored);
    }
    Vec3 At(std::string_view bone) const { return model->FindDescendant(bone)->Position(); }

    Ref<GameObject> model;
    Poser poser;
};

TEST_F(SkeletonTest, HandsReachTheirTargetsAndFeetStayOnTheGround) {
    Show("reach");
    // The target is measured from the shoulder: handR's 0.5 is forward and its 0.2 is up. The 90
    // then turns the socket to point straight up.
    EXPECT_LT(Distance(At("RightHand") - At("RightArm"), {0, 0.2f, 0.5f}), 1e-3f);
    EXPECT_NEAR(model->FindDescendant("RightHandSocket")->Forward().y, 1, 1e-3f);
    // So wide a stride is only possible with the hips lowered.
    EXPECT_LT(Distance(At("LeftFoot"), {-0.15f, -1.03f, 0.6f}), 1e-3f);
    EXPECT_LT(Distance(At("RightFoot"), {0.15f, -1.03f, -0.6f}), 1e-3f);
    EXPECT_GT(At("RightShin").z, (At("RightThigh").z + At("RightFoot").z) / 2) << "knees bend forward";

    Show("both_hands");
    // "hold -0.2" places the left hand by what the right one holds, which the 90 has set upright,
    // so it comes 0.2 below.
    EXPECT_LT(Distance(At("LeftHand"), At("RightHand") - Vec3(0, 0.2f, 0)), 1e-3f);
}

TEST_F(SkeletonTest, PosesMirrorAndAddUp) {
    Show("other_side");
    EXPECT_LT(Distance(At("LeftHand") - At("LeftArm"), {0, 0.2f, 0.5f}), 1e-3f);
    // Mirrored, the left foot's 0.6 belongs to the right one.
    EXPECT_NEAR(At("RightFoot").z, 0.6f, 1e-3f);
    // The mirrored reach says nothing of the right hand, so "higher" adds its 0.1 to a resting
    // hand 0.7 below the shoulder.
    EXPECT_NEAR((At("RightHand") - At("RightArm")).y, -0.6f, 1e-3f) << "added to the rig's rest";
}

TEST_F(SkeletonTest, FacingLeftMirrorsEveryBone) {
    Show("reach");
    const Vec3 hand = At("RightHandSocket");
    const Vec3 hip = At("HipsLeftSocket");
    Show("reach", true);
    // Mirroring changes the sign of x alone; height and depth stay.
    EXPECT_LT(Distance(At("RightHandSocket"), hand * Vec3(-1, 1, 1)), 1e-4f);
    EXPECT_LT(Distance(At("HipsLeftSocket"), hip * Vec3(-1, 1, 1)), 1e-4f);
}

}  // namespace
