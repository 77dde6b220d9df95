#pragma once

#include "engine/scene/component.h"

class AIVolume;
class CharController;
class InclinedPhysics;

NAMED_ENUM(AIAttackType, Melee = 0, Distance = 1, Support = 3, LineGuardDistance = 4);

/// Where the coordinator wants a brain to stand.
enum class AIDirectives {
    None,
    Closeup_Right,
    Closeup_Left,
    Freeze,
    Line_Align,
    FollowPlayer_UpLeft,
    FollowPlayer_DownLeft
};

/// What a brain is doing to get there.
enum class SubDirectives { None, RunTo, WaitAndStrike, Tackle, Superstrike };

/// The brain of a fighter that no player controls. It plays its CharController through the input operations.
class AIController : public Component {
public:
    /// An answer of 1 or more is the attack to make instead; one below -50 cancels the strike.
    using OrdinaryStrikeOverrideDel = Delegate<int(int origAttackID, float distX, float distZ)>;

    AIAttackType attackType = AIAttackType::Melee;
    float AttackRange = 1.5f;
    float AttackRangeZ = 0.3f;
    float StayAtSpotTime = 1;
    float DelayBetweenAttacks = 0;
    bool BlockingEnabled = false;
    float BlockingEfficiency = 50;
    bool BlockTackleAlways = false;
    bool DodgingEnabled = false;
    float DodgeJumpsChance = 0;
    bool GetupDodge = false;
    bool JumpstrikesEnabled = false;
    bool SuperstrikesEnabled = false;
    /// Least and greatest distance, cooldown, chance in percent.
    Vec4 SuperstrikeParams;
    bool TackleEnabled = false;
    float TackleDistance = 10;
    bool ShortDistanceStrikeEnabled = false;
    float ShortDistanceStrikeLimit = 0.5f;
    float ShortDistanceStrikeDelay = 0;
    float ShortDistanceStrikeInterval = 0;
    bool ShortDistanceStrikeIgnoreAttackTimer = false;
    bool InstaShotIgnoresZ = false;
    bool MeleeCanRangeattack = false;
    float MeleeRangeattackMinDist = 6;
    float MeleeRangeattackDelay = 5;
    /// Neutral: it stands still and has no target.
    bool IsFriendly = false;
    bool AggroOnAttack = true;
    bool PlayerCompanion = false;
    Ref<GameObject> lineguardTarget;
    // What a possessing player may do with the body, beyond the brain's own moves.
    bool PossessCanBlock = false;
    bool PossessCanJumpattack = false;
    bool CanBlockReds = false;

    OrdinaryStrikeOverrideDel OnOrdinaryStrike;
    OrdinaryStrikeOverrideDel OnSuperStrike;

    Ref<GameObject> target;
    AIDirectives currentDirective = AIDirectives::None;
    SubDirectives currentSubDir = SubDirectives::None;

    static void Describe(TypeInfo<AIController>& type);

    Ref<CharController> cc() const { return charCtrl; }
    bool IsDead() const;
    /// Wakes a neutral brain.
    void ParentCharacterIsHurt();
    void AITurnEvent();

    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<CharController> charCtrl;
};
