/*
 * Gathers the names by which code addresses the fighters' shared state machine. The constants that
 * start with AnimationHash_ name states, to be played or compared with the current animation;
 * those that start with a small s name parameters. The struct holds no data of its own, so it has
 * no state to keep in step. The compiler cannot check a literal against the state machine, so a
 * state renamed there must be renamed here too.
 */
#pragma once

#include <array>

#include "engine/base/name.h"

/// The states and parameters of the state machine that all fighters share.
struct CharStates {
    // Idling, walking and running count as free: InputFinisher starts only from them, and a
    // thrower found in one of them has lost its throw.
    static constexpr Name AnimationHash_Idle = "Idle";
    static constexpr Name AnimationHash_Walk = "Walk";
    static constexpr Name AnimationHash_Run = "Run";
    static constexpr Name AnimationHash_JumpUp = "JumpUp";
    static constexpr Name AnimationHash_JumpDown = "JumpDown";
    static constexpr Name AnimationHash_DoubleJump = "DoubleJump";
    static constexpr Name AnimationHash_Dodge = "Dodge";
    static constexpr Name AnimationHash_Slide = "Slide";
    static constexpr Name AnimationHash_Tackle = "Tackle";
    static constexpr Name AnimationHash_Backflip = "Backflip";

    // The four prepare states pair by number with the four strikes below.
    static constexpr Name AnimationHash_Strike1_prepare = "Strike1_prepare";
    static constexpr Name AnimationHash_Strike2_prepare = "Strike2_prepare";
    static constexpr Name AnimationHash_Strike3_prepare = "Strike3_prepare";
    static constexpr Name AnimationHash_Strike4_prepare = "Strike4_prepare";
    static constexpr Name AnimationHash_Strike1 = "Strike1";
    static constexpr Name AnimationHash_Strike2 = "Strike2";
    static constexpr Name AnimationHash_Strike3 = "Strike3";
    static constexpr Name AnimationHash_Strike4 = "Strike4";
    static constexpr Name AnimationHash_Block1 = "Block1";
    static constexpr Name AnimationHash_Block2 = "Block2";
    static constexpr Name AnimationHash_JumpStrike = "JumpStrike";
    // The constant and the state differ in word order here, and the next strikes also differ from
    // their states: Advance, Riposte and Doublestrike. Search for both spellings when changing
    // one.
    static constexpr Name AnimationHash_FallStrike = "StrikeFall";
    static constexpr Name AnimationHash_DodgeStrike = "DodgeStrike";
    static constexpr Name AnimationHash_StrikeAdvance = "Advance";
    static constexpr Name AnimationHash_StrikeRiposte = "Riposte";
    static constexpr Name AnimationHash_DoubleStrike = "Doublestrike";
    // WeaponReceieveEvent compares the current animation with this one to decide whether the rogue
    // plays a catch.
    static constexpr Name AnimationHash_Superstrike = "Superstrike";
    static constexpr Name AnimationHash_Finisher = "Finisher";
    // Played by Grab on the thrower, while the victim gets FlyFwdUp.
    static constexpr Name AnimationHash_Throw = "Throw";

    static constexpr Name AnimationHash_Hurt0 = "Hurt0";
    static constexpr Name AnimationHash_Hurt1 = "Hurt1";
    // A victim in this state counts as staggered for TryToThrow, however long ago it was hit.
    static constexpr Name AnimationHash_HurtLong = "HurtLong";
    static constexpr Name AnimationHash_FlyBackUp = "FlyBackUp";
    static constexpr Name AnimationHash_FlyBackDown = "FlyBackDown";
    // Also shown by a victim that is still held, so this state alone does not prove that a
    // character is in free flight.
    static constexpr Name AnimationHash_FlyFwdUp = "FlyFwdUp";
    static constexpr Name AnimationHash_FlyFwdDown = "FlyFwdDown";
    static constexpr Name AnimationHash_Hanged = "Hanged";
    static constexpr Name AnimationHash_Hanged2 = "Hanged2";
    // Forced again by each finisher that deals damage, on a target that FinisherEvent already
    // requires to be down.
    static constexpr Name AnimationHash_Down = "Down";
    static constexpr Name AnimationHash_Decapitated = "Decapitated";
    // This state and the next share one status, CharStatus::UnderEffect.
    static constexpr Name AnimationHash_Stunned = "Stunned";
    static constexpr Name AnimationHash_Electrocuted = "Electrocuted";
    static constexpr Name AnimationHash_Resurrect = "Resurrect";

    // Separate constants, unlike AnimationHash_UseItem, so a spell number cannot index them
    // directly.
    static constexpr Name AnimationHash_SpecialMageSpell0 = "SpecialMageSpell0";
    static constexpr Name AnimationHash_SpecialMageSpell1 = "SpecialMageSpell1";
    static constexpr Name AnimationHash_SpecialMageSpell2 = "SpecialMageSpell2";
    static constexpr Name AnimationHash_SpecialMageSpell3 = "SpecialMageSpell3";
    static constexpr Name AnimationHash_SpecialMageSpellWand = "SpecialMageSpellWand";
    static constexpr Name AnimationHash_DovirezizAir = "DovirezizAir";
    static constexpr Name AnimationHash_DovirezizPossess = "DovirezizPossess";
    static constexpr Name AnimationHash_Special = "Special";
    static constexpr Name AnimationHash_Pickup = "Pickup";
    static constexpr Name AnimationHash_Push = "Push";
    // Indexed from 0 to 3; a fifth item state would need both a new entry and a larger array size.
    static constexpr std::array<Name, 4> AnimationHash_UseItem{"UseItem_0", "UseItem_1", "UseItem_2",
                                                               "UseItem_3"};

    static constexpr Name sMovementSpeed = "MovementSpeed";
    static constexpr Name sTackleMultiplier = "TackleSpeedMultiplier";
    static constexpr Name sSlideMultiplier = "SlideSpeedMultiplier";
    static constexpr Name sInAir = "InAir";
    static constexpr Name sVertSpeed = "VertSpeed";
    static constexpr Name sAttackType = "AttackType";
    static constexpr Name sStatus = "Status";
    static constexpr Name sHurtID = "HurtID";
    static constexpr Name sAttackPrepareTime = "AttackPrepareTime";
    static constexpr Name sHurtSpeedMultiplier = "HurtSpeedMultiplier";
    // CharTraits numbers its AttackSpeedMultiplier fields from 1 to 5 in the same way, and its
    // fifth is the superstrike's.
    static constexpr Name sStrikeAttackSpeedMultiplier1 = "StrikeAttackSpeedMultiplier1";
    static constexpr Name sStrikeAttackSpeedMultiplier2 = "StrikeAttackSpeedMultiplier2";
    static constexpr Name sStrikeAttackSpeedMultiplier3 = "StrikeAttackSpeedMultiplier3";
    static constexpr Name sStrikeAttackSpeedMultiplier4 = "StrikeAttackSpeedMultiplier4";
    static constexpr Name sStrikeAttackSpeedMultiplier5 = "StrikeAttackSpeedMultiplier5";
    static constexpr Name sBlockSpeedMultiplier1 = "BlockSpeedMultiplier1";
    static constexpr Name sBlockSpeedMultiplier2 = "BlockSpeedMultiplier2";
    static constexpr Name sFinisherSpeedMultiplier = "FinisherSpeedMultiplier";
    // Driven by the clips.
    static constexpr Name sSpeedXCurve = "SpeedXCurve";
    // CharTraits::CapsuleHeightOverride can take the place of the clips' height change.
    static constexpr Name sCapsuleHeightDiff = "CapsuleHeightDiff";
};
