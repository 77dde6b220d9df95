/*
 * Gives names to positions in the resource library's lists, so code can ask for a sound, effect or
 * animation without a bare number. The values follow the order of declaration from 0, and where an
 * enum ends in NUM, that is the number of real entries.
 */
#pragma once

#include "engine/base/named_enum.h"

// Each enum indexes one list of the resource library; content/templates/kits/persistence.yaml keeps their
// order.

enum class SpecialColor { MenuStd, MenuHighlighted };

// Inserting a name in the middle shifts all later ones: CrystalHit is 2 only because two entries
// precede it. The list in the library must be changed in the same way.
enum class LibSoundEffect {
    LightningStrike,
    Laughter,
    CrystalHit,
    Explosion,
    Warhorn,
    ElectricityCrackle,
    ElectricityCrackleShort,
    MagicWeirdfield,
    MagicCrystalize,
    CrystalCrack,
    CrystalPickup,
    MenuMove,
    MenuSelect,
    MenuMoveLight,
    MenuPage,
    LevelUp,
    CriticalHit,
    Money,
    Writing,
    LightningStrikeShortAlt,
    WindGust,
    NUM,
};

enum class LibFX {
    CharacterLightningStatusFX,
    NewWeaponLightFX,
    LightningFX,
    GreenLightningFX,
    StaminaAura,
    AdrenalineAura,
    ResurrectionFX,
    DovirezizLightFX,
    DovirezizAuraFX,
    WaveDistortion,
    MagicNova,
    EliteAuraBlue,
    EliteAuraRed,
    EliteAuraYellow,
    EliteAuraViolet,
    MagicTrain,
    NUM,
};

enum class LibParticlesystem {
    FireParticleSystem,
    HealParticleSystem,
    BloodParticleSystem,
    MetalParticleSystem,
    ConfusionParticleSystem,
    NUM,
};

/// Three weapon families per class, numbered like WeaponSkin.
enum class LibSpecialStrikeAnimation {
    // Every class takes three consecutive values, so WizardWand, which is 7, lies in group 7 / 3 =
    // 2 at place 7 % 3 = 1.
    WarriorSword,
    WarriorAxe,
    WarriorMace,
    RogueBoomerang,
    RogueSaber,
    RogueKnife,
    WizardStaff,
    WizardWand,
    WizardBook,
    ArcherBow,
    ArcherShortbow,
    ArcherBladebow,
    NUM,
};

NAMED_ENUM(LibSpecialAnimation, WarBlockAnimation1, WarBlockAnimation2, WarShortswordSuperstrike, NUM);

NAMED_ENUM(LibFinisherAnimation, Sword, Boomerang, Knife, Mace, Feet, NUM);

enum class LibSpecialObject { CrystalShard, NUM };

enum class SpecialFontsEnum { MobileFont, RuMobileFontReplacement };
