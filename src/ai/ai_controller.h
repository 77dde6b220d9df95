#pragma once

#include "engine/base/phase.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class AIVolume;
class CharController;
class InclinedPhysics;

NAMED_ENUM(AIAttackType, Melee = 0, Distance = 1, Support = 3, LineGuardDistance = 4);

/// Where the coordinator wants a brain to stand.
NAMED_ENUM(AIDirectives, None, Closeup_Right, Closeup_Left, Freeze, Line_Align, FollowPlayer_UpLeft,
           FollowPlayer_DownLeft);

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

    /// Seconds until the first attack from a distance, and since the last dodge was considered.
    float MeleeRangeattackTimer = 0;
    float DodgeJumpsDecisionTimer = 0;

    /// Larger for every later brain.
    int ID = 0;
    Ref<GameObject> target;
    /// A companion without an enemy has player 1 as its target, and only walks after him.
    bool IsFollowingPlayer = false;
    AIDirectives currentDirective = AIDirectives::None;
    SubDirectives currentSubDir = SubDirectives::None;
    /// Sits out the next step, because somebody else has given the fighter its input.
    bool SkipFrame = false;

    static void Describe(TypeInfo<AIController>& type);

    Ref<CharController> cc() const { return charCtrl; }
    bool IsDead() const;
    /// Wakes a neutral brain.
    void ParentCharacterIsHurt();
    /// From a turning clip: faces the target and takes the spot on this side of it.
    void AITurnEvent();

    /// Queued actions run one a step, while the fighter is able.
    void ScheduleAction(std::function<void()> act) { scheduledActions.push_back(std::move(act)); }
    void ClearScheduledActions() { scheduledActions.clear(); }
    void AddAIVolume(Ref<AIVolume> vol);
    void RemoveAIVolume(Ref<AIVolume> vol);

    /// For whoever works on the brains: shows a box of the world for a moment, from the scene's first brain
    /// or from this one. `size` is half the box.
    static void Visualize(Vec3 pos, Vec3 size, Quat quat);
    void VisualizePrivate(Vec3 pos, Vec3 size, Quat quat);

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;
    void Validate() const override;

private:
    /// The target as this step finds it. Distances are absolute.
    struct Sighting {
        Ref<CharController> character;
        float distX = 1000;
        float distY = 1000;
        float distZ = 1000;
        bool isRight = false;
    };

    /// The attack to make after asking `hook`, or nothing when it cancels.
    std::optional<int> Ask(const OrdinaryStrikeOverrideDel& hook, int attackID) const;
    bool IsWithinCamera(float halfWidth) const;
    void ReleaseInputs();
    Routine ShowBox(Vec3 pos, Vec3 size, Quat quat);

    // ai_controller_decision.cpp: what it does directly
    void WanderBlind();
    void AdvanceTimers();
    void RunScheduledAction();
    void LookAtTarget();
    bool IsReadyToJump() const;
    void Jump();
    void JumpInZones();
    void SteerInAir();
    bool IsFaceToFace() const;
    void ConsiderBlock();
    void ConsiderDodge();
    void ConsiderJumpStrike();
    void ConsiderMeleeShot();
    void ConsiderShot();
    void Strike(int attackID);

    // ai_controller_placement.cpp: where it goes otherwise. Goals are (x, z) in the level root's frame.
    void Move();
    void Plan();
    bool WantsRightSide() const;
    Vec2 GoalBesideTarget();
    float DetourSide(const Vec2& own, const Vec2& foe) const;
    Vec2 GoalOnFlank();
    bool HasRoomAt(const Vec2& point) const;
    bool TestReachable(const Vec2& point);
    void ConsiderCharge(float side);
    bool WalkTo(const Vec2& goal);
    void GoRoundObstacle();
    void TurnToward(bool right);
    void RunPast();
    void RunUpToTackle();
    void WaitAndStrike();
    void StrikeFromSpot();

    static inline int globalID = 0;
    static const PhaseHook resetHook;

    Ref<CharController> charCtrl;
    Ref<InclinedPhysics> myPhys;
    Sighting seen;
    AIDirectives previousDirective = AIDirectives::None;
    /// x is where a run ends; for a tackle z is +1 when it comes from the right.
    Vec3 currentSubDirParam;
    /// It has acted directly in this step; the next step releases the inputs.
    bool OverrideApplied = false;
    std::vector<Ref<AIVolume>> aiVolumes;
    std::vector<std::function<void()>> scheduledActions;

    // Counting down
    float PressAttackTimer = 0;
    float jumpDelay = 0;
    float timerSinceSuperstrike = 0;
    float timerSinceShortdistanceStrike = 0;
    float blindTimeout = 4;
    // Counting up
    float waitTimer = 0;
    float timeSinceJumpstriked = 0;
    float timeSinceBlocked = 0;
    float timerSinceTackled = 0;
    float testReachableTimer = 0;
    /// Seconds left of a step round an obstacle, and its way in depth.
    float sidestepTimer = 0;
    float sidestepSide = 0;
};

/// What a handler of OnOrdinaryStrike or OnSuperStrike answers when it names no attack.
namespace StrikeAnswer {
inline constexpr int Keep = -1;
inline constexpr int Cancel = -100;
}  // namespace StrikeAnswer
