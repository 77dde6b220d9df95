#pragma once

#include <vector>

#include "characters/character_effect.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/resources/asset.h"
#include "engine/scene/template.h"
#include "items/char_class.h"

class AnimationClip;
class GameObject;
class ParticleSystem;
class Sprite;

NAMED_ENUM(FactionFlags, None = 0, Ijmers = 1, Empire = 2, Creatures = 4);
FLAG_OPERATORS(FactionFlags);

/// How enemy brains read a character's moves.
NAMED_ENUM(InfoFlags, None = 0, DistanceAttack = 1, DistanceSuperstrike = 2, BlockAttack = 4);
FLAG_OPERATORS(InfoFlags);

/// What a template says about a kind of fighter. Level scripts and the player spawner change it at will.
/// Times are in seconds.
struct CharTraits {
    // Identity
    CharClass CharacterClass = CharClass::None;
    FactionFlags Faction = FactionFlags::Empire;
    InfoFlags Info = InfoFlags::None;
    /// The portrait beside the life bar.
    Asset<Sprite> avatar;
    /// Experience for whoever kills it.
    int Exp = 0;
    int CalculatedLevel = 30;
    /// Its row of the attack table.
    int CurrentWeapon = 0;

    // Life. Damage falls on one pool at a time: temporary shields, else the magic shield, else life.
    int MaxLife = 40;
    int CurrentLife = 40;
    int MagicLife = 0;
    int CurrentMagicLife = 0;
    int TempShields = 0;
    /// One segment of the life bar, a life unit, holds this many hundreds of points.
    float LifeMultiplicator = 1;
    /// Hundreds of points at the top of the bar that count as shield.
    int ShieldPoints = 0;
    /// Hundreds of points below those that count as armour.
    int ArmorPoints = 0;
    bool OverrideShields = false;
    std::vector<Color> OverrideShieldsColors;

    /// The superstrike's charge for warriors and rogues, arrows for archers, mana for mages.
    int CurrentStamina = 0;
    int MaxStamina = 0;

    // For players, the spawner works these out from gear and perks.
    float CalculatedStaminaRegen = 0;
    float CalculatedArrowProtection = 0;
    float CalculatedMagicProtection = 0;
    int CalculatedChanceToBlock = 0;
    float CalculatedAdrenalineBoost = 0;
    float CalculatedEnemyExpBoost = 0;
    float CalculatedLevelExpBoost = 0;
    float CalculatedCriticalChanceBoost = 0;

    // Timing
    /// The wind-up before a combo strike: an enemy's telegraph.
    float TimeToAttack = 0.2f;
    /// How long a strike takes after the wind-up; a brain waits that long before its next.
    float AverageAttackSpeed = 0.8f;
    float TimeDown = 1.5f;
    float TimeHurt = 0.3f;
    /// The grace after getting up; 0 takes it from the clip.
    float AverageGetupSpeed = 0;
    float TimeToComboAttacks = 1;
    float TimeBetweenBlocks = 1;
    /// The share of a dodge after which a dodge strike may start.
    float TimeFrameDodge = 0.3f;
    int MaxComboCounter = 3;

    // Speed
    float VelocityMultipler = 1;
    /// x for walking, y for running.
    Vec2 SpeedMultWalkRun{1, 1};
    bool SpeedMultAffectVertical = false;
    float AttackSpeedMultiplier1 = 1;
    float AttackSpeedMultiplier2 = 1;
    float AttackSpeedMultiplier3 = 1;
    float AttackSpeedMultiplier4 = 1;
    /// The superstrike's.
    float AttackSpeedMultiplier5 = 1;
    float BlockSpeedMultiplier1 = 1;
    float BlockSpeedMultiplier2 = 1;
    float AnimationSuperstrikeTimestretch = 1;
    float tackleSpeedMultiplier = 0;
    /// At 0 a slide ends as soon as its key is let go.
    float slideSpeedMultiplier = 0;

    // What it can do
    bool CanJumpGlobal = true;
    bool RunningNotAllowed = false;
    bool CanThrow = false;
    bool CanDodgestrike = false;
    bool CanDecapitate = true;
    bool CanBlockTackles = false;
    bool CanBlockArrows = false;
    bool CanDeflectArrows = false;
    bool TackleThroughEnemies = false;
    bool RangeAffectsAdvanceStrike = true;
    bool CantAttackPlayer = false;
    bool AIFriendlyFire = false;

    // What can be done to it
    bool CantBeHurt = false;
    bool CantBeAttacked = false;
    bool CantBeAttackedByPlayer = false;
    bool CantBeTargetedByAI = false;
    bool Unthrowable = false;
    bool TackleImmunity = false;
    bool KnockdownImmunity = false;
    bool ProjectileKnockbackImmunity = false;
    bool ImmuneToHurtStatus = false;
    /// It never lies down, and so never dies, until its script clears this.
    bool ImmuneToHurtfallStatus = false;
    bool ImmuneToEffects = false;
    bool ImmuneToMoveEffects = false;
    CharacterEffectImmunity effectsImmunities = CharacterEffectImmunity::None;
    bool CanBeLonghurt = false;
    /// By a hit on its block.
    bool CanBeStunned = false;
    int StunChancePercent = 0;
    float ProjectileDamageMitigation = 1;
    /// In percent, less one.
    int CrystalDropChance = 0;

    // Looks and sounds
    Asset<AnimationClip> FriendlyAnimationOverride;
    Asset<AnimationClip> CarrierAnimationIdle;
    Asset<AnimationClip> CarrierAnimationWalk;
    Ref<GameObject> ExplicitArmor;
    Template deathDecal;
    Template bloodstainDecal;
    Template hitPrefabOverride;
    Template severedHead;
    std::vector<Ref<GameObject>> severedHeadToDisable;
    Ref<ParticleSystem> slideParticleSystem;
    Asset<AudioClip> deathScreamOverride;
    /// A first value of 0 or less makes it die in silence.
    Vec2 VoicePitchRange{0.9f, 1.1f};
    /// Replaces the clips' change of the capsule's height, unless below -1000.
    float CapsuleHeightOverride = -9999;
    /// Replaces the share of life left as the measure of bloodiness, unless negative.
    float BloodThresholdParamOverride = -1;
};
