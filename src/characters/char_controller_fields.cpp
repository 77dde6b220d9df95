/*
 * Registers CharController's data members with its TypeInfo, grouped by theme, and then has
 * DescribeClips add the clips for the Character holder. Working state such as characterEffects,
 * enraged or hitStreak isn't registered. A new member becomes part of the description only when it
 * is added to a group here.
 */
#include "characters/char_controller.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"

void CharController::Describe(TypeInfo<CharController>& type) {
    type.Fields(MEMBER(CharacterClass), MEMBER(Faction), MEMBER(Info), MEMBER(avatar), MEMBER(Exp),
                MEMBER(CalculatedLevel), MEMBER(CurrentWeapon));
    // DoDmg drains one current pool at a time, TempShields first, then CurrentMagicLife, then
    // CurrentLife. ShieldPoints and ArmorPoints aren't pools: GetCurrentHealthType compares them
    // with the blocks of life lost to name the layer a hit meets.
    type.Fields(MEMBER(MaxLife), MEMBER(CurrentLife), MEMBER(MagicLife), MEMBER(CurrentMagicLife),
                MEMBER(TempShields), MEMBER(LifeMultiplicator), MEMBER(ShieldPoints), MEMBER(ArmorPoints),
                MEMBER(OverrideShields), MEMBER(OverrideShieldsColors));
    type.Fields(MEMBER(CurrentStamina), MEMBER(MaxStamina));
    // CalculatedCriticalChanceBoost is the base to which CalcCriticalChance adds the weapon's and
    // the item's share.
    type.Fields(MEMBER(CalculatedStaminaRegen), MEMBER(CalculatedArrowProtection),
                MEMBER(CalculatedMagicProtection), MEMBER(CalculatedChanceToBlock),
                MEMBER(CalculatedAdrenalineBoost), MEMBER(CalculatedEnemyExpBoost),
                MEMBER(CalculatedLevelExpBoost), MEMBER(CalculatedCriticalChanceBoost));
    type.Fields(MEMBER(TimeToAttack), MEMBER(AverageAttackSpeed), MEMBER(TimeDown), MEMBER(TimeHurt),
                MEMBER(AverageGetupSpeed), MEMBER(TimeToComboAttacks), MEMBER(TimeBetweenBlocks),
                MEMBER(TimeFrameDodge), MEMBER(MaxComboCounter));
    type.Fields(MEMBER(VelocityMultipler), MEMBER(SpeedMultWalkRun), MEMBER(SpeedMultAffectVertical),
                MEMBER(AttackSpeedMultiplier1), MEMBER(AttackSpeedMultiplier2),
                MEMBER(AttackSpeedMultiplier3), MEMBER(AttackSpeedMultiplier4),
                MEMBER(AttackSpeedMultiplier5), MEMBER(BlockSpeedMultiplier1), MEMBER(BlockSpeedMultiplier2),
                MEMBER(AnimationSuperstrikeTimestretch), MEMBER(tackleSpeedMultiplier),
                MEMBER(slideSpeedMultiplier));
    type.Fields(MEMBER(CanJumpGlobal), MEMBER(RunningNotAllowed), MEMBER(CanThrow), MEMBER(CanDodgestrike),
                MEMBER(CanDecapitate), MEMBER(CanBlockTackles), MEMBER(CanBlockArrows),
                MEMBER(CanDeflectArrows), MEMBER(TackleThroughEnemies), MEMBER(RangeAffectsAdvanceStrike),
                MEMBER(CantAttackPlayer), MEMBER(AIFriendlyFire));
    // CantBeHurt turns damage to 0 in DoDmg. ImmuneToEffects refuses all effects in AddEffect,
    // while effectsImmunities holds flags for single kinds.
    type.Fields(MEMBER(CantBeHurt), MEMBER(CantBeAttacked), MEMBER(CantBeAttackedByPlayer),
                MEMBER(CantBeTargetedByAI), MEMBER(Unthrowable), MEMBER(TackleImmunity),
                MEMBER(KnockdownImmunity), MEMBER(ProjectileKnockbackImmunity), MEMBER(ImmuneToHurtStatus),
                MEMBER(ImmuneToHurtfallStatus), MEMBER(ImmuneToEffects), MEMBER(ImmuneToMoveEffects),
                MEMBER(effectsImmunities), MEMBER(CanBeLonghurt), MEMBER(CanBeStunned),
                MEMBER(StunChancePercent), MEMBER(ProjectileDamageMitigation), MEMBER(CrystalDropChance));
    // Zero in VoicePitchRange.x keeps DoDmg from scheduling a death scream. A negative
    // BloodThresholdParamOverride lets the blood follow the remaining life; 0 already counts as an
    // override.
    type.Fields(MEMBER(FriendlyAnimationOverride), MEMBER(CarrierAnimationIdle), MEMBER(CarrierAnimationWalk),
                MEMBER(ExplicitArmor), MEMBER(deathDecal), MEMBER(bloodstainDecal), MEMBER(hitPrefabOverride),
                MEMBER(severedHead), MEMBER(severedHeadToDisable), MEMBER(slideParticleSystem),
                MEMBER(deathScreamOverride), MEMBER(VoicePitchRange), MEMBER(CapsuleHeightOverride),
                MEMBER(BloodThresholdParamOverride));
    type.Fields(MEMBER(TurnedRight));
    DescribeClips(type, Holder::Character);
}
