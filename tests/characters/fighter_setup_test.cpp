/*
 * Checks how a fighter is set up from its template and how its clips and weapon change afterwards.
 * Templates are written as content first and spawned after the yard is entered, and the derived
 * timings are then compared with the lengths of the clips they come from. The later tests follow
 * clip slots through delayed overrides and carrying, and a weapon through an update and its offset
 * events.
 */
#include "characters/clip_overrides.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "support/fight_test.h"

namespace {

class FighterSetup : public FightTest {
protected:
    static Asset<AnimationClip> Clip(const std::string& path) { return Asset<AnimationClip>(path); }
    static Asset<AnimationClip> InSlot(const CharController& fighter, Name slot) {
        return fighter.myAnimator->ClipIn(slot);
    }
};

TEST_F(FighterSetup, AFighterTakesItsTimingsAndClipsFromItsTemplate) {
    AddContent("templates/enemies/old_hand.yaml", R"(
base: test/dummy
CharController: {MaxLife: 50, CurrentLife: 50, TimeHurt: 0.5, Strike1AnimationOverride: rogue/strike1}
)");
    AddContent("templates/enemies/slow_riser.yaml", R"(
base: test/dummy
CharController: {GetupAnimationOverride: rogue/get_up}
)");
    Enter();
    const auto old = Spawn("old_hand", 3);
    const auto slow = Spawn("slow_riser", 5);

    // Authored in the old tenths of a life unit.
    EXPECT_EQ(old->MaxLife, 500);
    EXPECT_EQ(old->CurrentLife, 500);
    // The inertia value has to start level with the life, at 500, not at the authored 50.
    EXPECT_EQ(old->GetLifeInertia(), 500);
    EXPECT_EQ(slow->GetID(), old->GetID() + 1);

    // The hurt clip is played to last TimeHurt; the get-up grace ends a little before the clip does.
    EXPECT_FLOAT_EQ(old->hurtSpeedMultiplier, Clip("human/hurt_head")->length / 0.5f);
    EXPECT_FLOAT_EQ(old->AverageGetupSpeed, Clip("human/get_up")->length - 0.1f);
    EXPECT_FLOAT_EQ(slow->AverageGetupSpeed, Clip("rogue/get_up")->length - 0.1f);
    // The hero may have a get-up clip of his own; without one the human clip counts. His grace is
    // 0.3 longer than an enemy's.
    const Asset<AnimationClip> heroGetup = Hero().GetupAnimationOverride;
    EXPECT_FLOAT_EQ(Hero().AverageGetupSpeed,
                    (heroGetup ? heroGetup : Clip("human/get_up"))->length - 0.1f + 0.3f);

    for (const Animator::Slot& slot : old->myAnimator->Slots()) {
        // Only the overridden slot may differ; every other slot must still hold its base clip.
        const bool own = slot.name == Name("TestCharacter-Strike1");
        EXPECT_EQ(InSlot(*old, slot.name), own ? Clip("rogue/strike1") : slot.baseClip) << slot.name.View();
    }
}

TEST_F(FighterSetup, AClipChangeWaitsUntilTheClipStopsDrivingTheBody) {
    Enter();
    const Asset<AnimationClip> stance = InSlot(Hero(), ClipSlot::Idle);
    pad.Tap(PadElement::A);
    // A nonzero curve means that the clip is moving the body, which is the time when a swap has to
    // wait.
    ASSERT_TRUE(RunUntil([] { return Hero().myAnimator->GetFloat(CharStates::sSpeedXCurve) != 0; }, 1));

    Hero().ForceAnimationOverride(ClipSlot::Idle, Clip("human/idle_calm"));
    Hero().ForceAnimationOverride(ClipSlot::Idle, Clip("human/carry_idle"));
    // Two overrides are pending by now, yet the slot still shows the old stance.
    EXPECT_EQ(InSlot(Hero(), ClipSlot::Idle), stance);
    ASSERT_TRUE(RunUntil([] { return Hero().IsSpeedCurveEqualsZero(); }, 2));
    RunSteps(1);
    // Both are applied in turn, so the later one stays.
    EXPECT_EQ(InSlot(Hero(), ClipSlot::Idle), Clip("human/carry_idle"));

    Hero().SetCarrying(true);
    EXPECT_EQ(InSlot(Hero(), ClipSlot::Walk), Hero().CarrierAnimationWalk);
    Hero().SetCarrying(false);
    // Putting the load down brings back the original stance, not the clip forced before the carry.
    EXPECT_EQ(InSlot(Hero(), ClipSlot::Idle), stance);
}

TEST_F(FighterSetup, AWeaponChangeResetsTheMagesSpellAndTheWeaponsPlace) {
    Equip(WeaponSkin::Wand);
    Enter();
    Hero().UtilitySlot = 2;
    Hero().UpdateWeapon(*Hero().Weapon());
    EXPECT_EQ(Hero().UtilitySlot, CharController::NO_SPELL_SLOT);
    EXPECT_EQ(Hero().SuperstrikeAnimHashOverride, CharStates::AnimationHash_SpecialMageSpellWand);

    const float rest = Hero().GeneratedWeapon->LocalPosition().z;
    Hero().EventWpnOffset(0.3f);
    Hero().EventWpnOffset(0.3f);
    EXPECT_NEAR(Hero().GeneratedWeapon->LocalPosition().z, rest + 0.6f, 1e-5f);
    // Two offsets of 0.3 add up to 0.6, while a negative one does not subtract but returns the
    // weapon to its exact resting place.
    Hero().EventWpnOffset(-1);
    EXPECT_EQ(Hero().GeneratedWeapon->LocalPosition().z, rest);
}

}  // namespace
