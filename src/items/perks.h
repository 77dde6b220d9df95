/*
 * Numbers the perks of all hero classes in one sequence, grouped by class. The numbers are bits in
 * saves and positions in the perk table, so inserting, removing or reordering a perk changes what
 * old saves mean and must be matched in the table.
 */
#pragma once

#include "engine/base/named_enum.h"

/// The skill-tree perks. A save holds the bought ones as a mask with bit n for perk n.
NAMED_ENUM(Perks, War_Superstrike, War_Throw, War_HP2, War_FinisherUpgrade, War_BlockReds, War_Superjump,
           War_SuperjumpStrike, War_HP1, War_BlockArrows, War_JumpstrikeUpgrade, War_Slide, War_SlideStrike,
           War_Evade, War_EvadeStrike, War_Deflect, Rog_Superstrike, Rog_Throw, Rog_Speed, Rog_HP1,
           Rog_SuperstrikeBuff, Rog_Evade, Rog_EvadeStrike, Rog_FinisherUpgrade, Rog_EvadeStrikeUpgrade,
           Rog_HP2, Rog_Slide, Rog_SlideStrike, Rog_JumpStrikeBlock, Rog_DoubleJump, Rog_Deflect,
           Rog_JumpstrikeUpgrade, Mag_BoltSpell, Mag_BoltMastery, Mag_WeaponAugSpell, Mag_HealSpell,
           Mag_ProtectionSpell, Mag_ChainLightningSpell, Mag_FastRun, Mag_KickThrow, Mag_PowerSlide,
           Mag_Dodge, Mag_DoubleJump, Mag_LightningDodge, Mag_ManaBoost1, Mag_ManaBoost2, Mag_MagicFinisher,
           Mag_Bookworm, Gar_Shoot, Gar_ExtraArrow, Gar_CatchArrow, Gar_FireArrows, Gar_CatchMagic,
           Gar_PowerShot, Gar_Slide, Gar_Dodge, Gar_HP1, Gar_Jump, Gar_Throw, Gar_Quickshot, Gar_CallFalcon,
           Gar_FalconCD, Gar_FalconAttack, Gar_FalconHeal, Gar_FalconBlindAttack, NUM);

// The perks run from 0 to 63, so this is 64 and a 64-bit mask is exactly full.
constexpr int NUM_PERKS = ToInt(Perks::NUM);
