#pragma once

#include "engine/base/named_enum.h"

// The enums of weapons, armour and items. Their values are stored in saves: never renumber them.

struct AbstractFullDesc;
struct WeaponFullDesc;
struct ArmorFullDesc;
struct ArmorFullDescCGM;
struct ItemFullDesc;

/// A weapon family. Each hero class has three consecutive ones.
NAMED_ENUM(WeaponSkin, Sword, Axe, Mace, Boomerang, Saber, Knife, Staff, Wand, Book, Shortbow, Longbow,
           Bladebow);

constexpr int WEAPON_SKINS_PER_CLASS = 3;

/// Reach and BlockSpeed are fixed by the catalogue; the others are rolled.
NAMED_ENUM(WeaponAttribute, Reach, BlockSpeed, BaseDmg = 10, SuperstrikeDmg, AttackSpeed, DmgToShields,
           DmgToArmor, FinisherDmg, JumpDmg, CritChance);

constexpr int NUM_ROLLED_WEAPON_ATTRIBUTES = 8;

/// Weapon properties that the story unlocks.
NAMED_ENUM(WeaponRollAttribute, None, Armor, Shields, DovIreziz);

NAMED_ENUM(WeaponPerk, None, Poison, Fire, Electro, Adrenaline, Dozadiruzuz, Dozadiruzuz_Final, Masterful,
           SoulSiphon, BookSpell_Blaze, BookSpell_Firefly, BookSpell_MagicTrap, BookSpell_PoisonSpear,
           BookSpell_SoulOrb, BookSpell_Firefly2, BookSpell_Leech, BookSpell_WrathOfNature, Backstab,
           Graceful);

NAMED_ENUM(ArmorSkin, Belt, Leather, Hunter, Branch, Verera);

NAMED_ENUM(ArmorAttribute, Vitality, ChanceToBlock, ArrowProtection, MagicProtection, MagicLife,
           NUM_ARMOR_ATTRIBUTES);

/// The values that only armour rolled in the Challenges mode has.
NAMED_ENUM(ArmorAttributeCGM, Armor, ArmorClass, ArrowArmor, MagicArmor, NUM_ARMOR_ATTRIBUTES_CGM);

NAMED_ENUM(ArmorPerk, Smooth, Juggernaut, Absorbent, Steelback, Empowered);

NAMED_ENUM(ArmorRollAttribute, ArmorRollClassWarrior, ArmorRollClassRogue, ArmorRollClassMage);

/// The rows of the item catalogue: three potions, then the charms.
NAMED_ENUM(ItemSubtypes, HealingDraft, HealingEssence, HealingMixture, LuckyCharm, TornOutEye, Diary,
           SatchelOfNunra, TacticsBook, Aquamarine, CrystalShard, HeartOfStone);

NAMED_ENUM(ItemPerk, Healing, EnemyExp, ArrowsProtection, LevelExp, AdrenalineBoost, Clairvoyance,
           CrystalAbsorption, ElementalHit);

enum class ItemRollAttribute {};

/// Names one row of the weapon catalogue.
struct PairSkinSubtype {
    WeaponSkin skin;
    int subtype;
};

/// Names one row of the armour catalogue.
struct PairSkinSubtypeArmor {
    ArmorSkin skin;
    int subtype;
};
