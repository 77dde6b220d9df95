#pragma once

#include "characters/char_states.h"
#include "characters/char_status.h"
#include "characters/char_traits.h"
#include "characters/clip_overrides.h"
#include "combat_data/attack_collision.h"
#include "core/save/pers_data.h"
#include "engine/scene/component.h"
#include "items/equipment_types.h"
#include "items/perks.h"

class ActiveObject;
class AIController;
class Animator;
class AudioSource;
class CapsuleCollider;
class CharExtension;
class Framerater;
class InclinedPhysics;
class ProjectileScript;
class Renderer;

/// Every fighter: players, enemies and scripted actors. Players' input, brains and scripts all command it
/// through the Input operations. Each section below is implemented in the char_controller_*.cpp of its name.
///
/// A direction of attack (`attackDir`) is the side that a hit comes from: +1 from the right.
class CharController : public Component, public CharTraits, public ClipOverrides, public CharStates {
public:
    using CustomReceiveHit =
        Delegate<bool(Ref<CharController> attacker, int weaponID, int attackID, int gAttackID,
                      float attackDir, HitFlags hitflags, HitReaction& reaction)>;
    using OnHitDel = Delegate<void(int attackID)>;
    using OnReceiveDmgDel = Delegate<void(int wasHealth, int newHealth, bool lifePassed, bool dead)>;
    using OnBlockDel = Delegate<int(int attackID)>;

    static constexpr float NO_TIMEOUT = -1;
    static constexpr int NO_SPELL_SLOT = -1;

    /// Asked before anything else about a hit; true consumes it.
    CustomReceiveHit OnReceiveHit;
    /// A hit has got through, and its damage is about to be dealt.
    OnHitDel OnHit;
    /// All damage and healing. `wasHealth` includes the shields, `newHealth` is life alone.
    OnReceiveDmgDel OnReceiveDmg;
    /// A result of 0 or more replaces the id of the block that is starting.
    OnBlockDel OnPerformBlock;
    Delegate<void()> OnKill;
    Delegate<void()> OnDie;

    // ---- Set-up and identity ----

    /// Unique among all characters.
    int ID = 0;
    /// Whoever has no brain is a player.
    bool IsPlayer = false;
    int PlayerID = -1;
    bool isFriendly = false;
    PersDataPtr pdata;
    Ref<InclinedPhysics> physComp;
    Ref<CapsuleCollider> capsCollider;
    Ref<Animator> myAnimator;
    Ref<AIController> myAIController;
    /// Marks the feet of whoever it holds.
    Ref<GameObject> throwHandle;

    static void Describe(TypeInfo<CharController>& type);
    /// Every character on an active object, in the order of creation.
    static std::vector<Ref<CharController>> All();

    int GetID() const { return ID; }
    bool IsCharPlayer() const { return IsPlayer; }
    int GetPlayerID() const { return PlayerID; }
    void SetPlayerID(int playerID) { PlayerID = playerID; }
    const PersDataPtr& GetPersData() const { return pdata; }
    void UpdatePData();
    /// Null for a character without a record.
    const WeaponFullDesc* Weapon() const;
    const ItemFullDesc* Item() const;
    /// A rolled value of the weapon; 0 without one.
    int WeaponValue(WeaponAttribute attribute) const;
    bool Wields(WeaponSkin skin) const;
    bool WeaponHasPerk(WeaponPerk perk) const;
    bool ArmorHasPerk(ArmorPerk perk) const;
    bool PerkAllowed(Perks perk, bool npcDefault = false) const;
    float GetLevelMultiplier() const;
    Ref<Framerater> GetFramerater() const { return myFramerater; }
    Ref<CharExtension> GetExt() const { return myCharExt; }
    Ref<GameObject> GetThrowHandle() const { return throwHandle; }
    Ref<GameObject> GetSpineNode();
    Ref<GameObject> GetHeadNode() const;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override;
    void Validate() const override;

    // ---- Status ----

    CharStatus status = CharStatus::None;
    float statusTimer = 0;
    int statusFrames = 0;
    float statusTimeout = NO_TIMEOUT;
    /// Accepts movement and new actions. Clips take it away; it returns with Idle, Walk or Run at the latest.
    bool bCanControl = true;
    bool Invulnerable = false;
    int InvulnerableType = Invulnerability::None;
    bool tackleActive = false;
    bool IsDeflecting = false;
    float timeSinceGetup = 100;

    /// A change that the current status does not admit is ignored. `force` starts a tackle without control.
    void SetStatus(CharStatus inStatus, float timeout, bool force);
    void SetStatus(CharStatus inStatus, bool force = false) { SetStatus(inStatus, NO_TIMEOUT, force); }
    /// Drops what an interrupted move leaves behind: tackle, deflection, trails, a shifted or hidden weapon.
    void DiscardStatuses();
    void DisableControlEvent();
    void EnableControlEvent() { bCanControl = true; }
    void InvulnerableEvent(int type);
    /// Throws it into the air, away from the side `dir`.
    void ForceKnockdown(int dir, float forceMult);
    /// Sends it flying with an upward `force` and a `speed` along x, back first or face first.
    void Launch(float force, float speed, bool backFirst);
    void OnKnockdown();
    CharStatus GetStatus() const { return status; }
    float GetStatusTimer() const { return statusTimer; }
    int GetStatusFrames() const { return statusFrames; }
    void SetStatusTimer(float newTimer);
    bool IsCanControl() const { return bCanControl; }
    bool IsInvulnerable() const { return Invulnerable; }
    bool IgnoresHits() const { return Invulnerable && InvulnerableType == Invulnerability::IgnoresHits; }
    bool IsTackleActive() const { return tackleActive; }
    bool IsSpikeable() const { return status == CharStatus::HurtFall; }
    /// Lying, flying, throwing or held: nothing can hit it.
    bool IsOutOfReach() const;
    bool IsAttackable() const;
    bool IsIncapacitated() const;
    bool IsIncappedStatus() const;
    bool IsIncappedFully() const { return !bCanControl || IsIncappedStatus(); }
    bool CanPerformAction() const;

    // ---- Movement ----

    // The speeds that it wants, in the level root's frame.
    float speedX = 0;
    float speedZ = 0;
    /// The speed of its flight when knocked down.
    float overrideSpeedX = 0;
    /// What poison lowers.
    float VelocityAddMultiplier = 1;
    bool TurnedRight = true;
    bool bIsGrounded = false;
    bool bWasGrounded = false;
    bool bIsBlockedFwd = false;
    bool bIsBlockedBwd = false;
    int jumpcount = 0;
    float jumpTimer = 0;
    bool boostedJump = false;
    float timeSinceMoved = 0;
    bool wasMovingUpDown = false;
    /// Those touching it in this step.
    std::vector<Ref<CharController>> overlappedCharacters;

    /// ±1 walks, ±2 runs, 0 stops.
    void InputMoveRight(float q);
    void InputMoveUp(float q);
    /// `q` is the strength, normally 1.
    void InputJump(float q);
    void InputDodge();
    void AddVerticalImpulse(float impulse);
    /// A push along x, unless it is immune to those.
    void Push(float impulse);
    void InstantYOffsetEvent(float offset);
    bool CanJump() const;
    bool HasJumped() const;
    /// Whether it looks toward the side `dir`.
    bool Faces(float dir) const { return Sign(dir) == Facing(); }
    /// +1 to the right, -1 to the left.
    float Facing() const { return TurnedRight ? 1.f : -1.f; }
    bool IsTurnedRight() const { return TurnedRight; }
    bool IsGrounded() const { return bIsGrounded; }
    bool IsBlockedFwd() const { return bIsBlockedFwd; }
    bool WasMovingUpDown() const { return wasInFight && wasMovingUpDown; }
    float GetVelocityMultiplier() const { return VelocityMultipler * VelocityAddMultiplier; }
    /// From the capsule's centre; 0 when there is no ground within 10 units.
    float GetDistToGround() const;
    bool TestPositionReachable(const Vec3& pos) const;
    void Update_IsGrounded();
    void Update_Speed();

    // ---- Animation ----

    Name CurrentAnimationHash;
    float CurrentAnimationNormalizedTime = 0;
    /// Played instead of the Superstrike state, unless empty.
    Name SuperstrikeAnimHashOverride;
    float WpnDrivenSpeedMultiplier = 1;
    float FinisherSpeedMultiplier = 1;
    float hurtSpeedMultiplier = 1;
    float ActualTimeToComboAttacks = 1;
    Ref<GameObject> GeneratedWeapon;
    bool GeneratedWeaponHidden = false;
    bool IsCarrier = false;
    bool CarrierAllowDrop = false;

    /// Starts a state at once, interrupting whatever it was doing.
    void ForcePlayAnimation(Name hash, float normalizedTime = 0);
    void UpdateAnimationHash();
    void UpdateSpeedMultipliers();
    /// Above 1, poses change faster and the clip drives the body faster.
    float GetCurrentTimeStretching() const;
    ClipTable GetAnimationsOverrides() const { return TableFor(Holder::Character); }
    void ApplyAnimationsOverrides();
    /// Waits while the current clip drives the body.
    void ForceAnimationOverride(const std::string& state, const Asset<AnimationClip>& overrideClip);
    void UpdateWeapon(const WeaponFullDesc& wpnDesc);
    /// The attack table row and the beheading that it was created with.
    void RestoreOwnMoveset();
    void SetFriendly(bool stat);
    void SetCarrying(bool stat);
    /// Ends carrying cut short, leaving him in the fall or the stun that took his status, with the clips of
    /// his weapon again. A partner who raises him does not raise the load with him.
    void ForgetCarrying();
    /// Shifts the weapon along its length; -1 puts it back.
    void EventWpnOffset(float offset);
    void ShowWpnEvent();
    void HideWpnEvent();
    /// Plays the push or the pick-up that the object asks for.
    void ActivatedObject(Ref<ActiveObject> ao);
    Name GetCurrentAnimationHash() const { return CurrentAnimationHash; }
    bool InState(std::initializer_list<Name> states) const { return IsOneOf(CurrentAnimationHash, states); }
    bool IsIdle() const { return CurrentAnimationHash == AnimationHash_Idle; }
    bool IsWalking() const { return CurrentAnimationHash == AnimationHash_Walk; }
    bool IsRunning() const { return CurrentAnimationHash == AnimationHash_Run; }
    bool IsDodgeAttacking() const { return CurrentAnimationHash == AnimationHash_DodgeStrike; }
    bool IsBlocking() const { return InState({AnimationHash_Block1, AnimationHash_Block2}); }
    bool IsBookAttacking() const { return IsBlocking() && Wields(WeaponSkin::Book); }
    bool IsAttackPrepare() const;
    bool IsComboStriking() const;
    bool IsAttacking() const;
    bool IsSpeedCurveEqualsZero() const;

    // ---- Attacks ----

    static inline int globalAttackID = 0;

    /// The last command, for the state machine.
    int attackID = AttackId::None;
    int attackIDDelayFrames = 0;
    /// The last attack whose event fired; combos chain on it.
    int lastAttackID = AttackId::None;
    /// The syllables that a mage has read from a book.
    int comboCounter = 0;
    float timeSinceLastAttack = 0;
    /// A command that came too early and waits.
    int nextAttackInput = AttackId::None;
    float timeSinceNextAttackInputed = 0;
    float attackPrepareTime = 0;
    bool oneFrameSuperstrikeProc = false;
    int currentAttackGlobalID = 0;
    int lastBlockedGlobalAttackID = 0;
    /// A character or an ActiveObject.
    Ref<Component> lastTarget;
    float lastTargetTimer = 100;

    /// Takes an AttackId. A step without a command should send None, which serves a waiting one.
    void InputStrike(int id);
    /// Blocks, even out of a strike's wind-up.
    void ForceBlock();
    void StartBlockEvent(int blockID);
    void EndBlockEvent();
    /// The look and sound of a blocked hit.
    void EmulateBlock();
    void EventDeflect(int i) { IsDeflecting = i != 0; }
    /// Sweeps the attack's hit box. `tickGlobal` makes it a new attack, which may hit the same targets again.
    void AttackEvent(int id, bool tickGlobal);
    void AttackEventOverriden(int id, bool tickGlobal, const AttackOverride& colOverride, bool processRange,
                              HitFlags hitFlags);
    /// Counts for the combo, and sweeps nothing.
    void FakeAttackEvent(int id, bool tickGlobal);
    void IncAttackGID() { currentAttackGlobalID = ++globalAttackID; }
    int GetAttackGID() const { return globalAttackID; }
    /// Whether sides let its strikes and projectiles hurt `target`; enemies spare their own faction.
    bool IsHostileTo(const CharController& target) const;
    /// Whether neither's template forbids it to attack `target`.
    bool MayAttack(const CharController& target) const;
    /// Whose life bar a player sees. While possessed it is recorded on the possessor.
    void ForceSetLastTarget(Ref<Component> target);
    Ref<Component> GetLastTarget() const;
    /// `type` is a BattleSound.
    void PlayBattleSound(int id, int type);
    /// Its pitch varies by up to `pitchSpread` either way.
    void PlaySound(const Asset<AudioClip>& clp, float pitchSpread = 0.1f);

    // ---- Throws and finishers ----

    Ref<CharController> thrower;
    Ref<CharController> throwee;
    float throwForce = 1;
    /// While held, which of the two poses it hangs in.
    int thrownState = 0;
    /// It has been thrown, and hits whoever it flies into.
    bool chargedThrow = false;

    bool TryToThrow(bool onrun);
    /// An enemy grabs the first player in front of it within these distances.
    void InputThrow(float distanceX, float distanceY, float distanceZ, bool forceFaceThrower,
                    const Vec3& endAttachOffset, const Vec3& startAttachOffset, float attachTransitionTime,
                    float attachTimeOffset, float throwForceIn);
    void ThrowStateEvent(int evt);
    void ThrowEvent();
    void InputFinisher();
    void FinisherEvent();
    /// A negative `dmgOverride` uses the weapon's finisher damage.
    void FinisherEventInternal(bool& hitSomething, Ref<CharController> targCC, int dmgOverride);
    void FinisherEventExternal(Ref<CharController> targCC);
    void WeaponThrowEvent();
    void WeaponReceieveEvent();

    // ---- Damage ----

    /// A hit whose global id is positive and not above this is ignored, so one swing lands once.
    int lastReceivedAttackGlobalID = UNNUMBERED_HIT;
    float timeSinceGotHit = 0;
    float timeSinceBlock = 150;
    int hurtID = 0;
    int actualHurtID = 0;
    int LastDmg = 0;
    bool LastDmgCritical = false;
    /// Whose blow last got through to it; absent when that was a hazard's or a script's.
    Ref<CharController> LastAttacker;
    float LastDmgTimer = 100;
    // What the life bar shows, trailing the pools.
    float LifeInertia = 0;
    float MagicLifeInertia = 0;
    float TempShieldsInertia = 0;
    bool wasHurt = false;
    bool wasInFight = false;

    /// Whether the hit was taken, blocked, absorbed or consumed. The attacker `charCtrl` may be absent.
    bool ReceiveHit(Ref<CharController> charCtrl, int weaponID, int attackID, int gAttackID, float attackDir,
                    HitFlags hitflags, HitReaction& reaction,
                    const AttackOverride& attackCollisionOverride = {});
    bool ReceiveHitProjectile(Ref<CharController> charCtrl, int projTypeID, int weaponID, int attackID,
                              int gAttackID, float attackDir, HitFlags hitflags, HitReaction& reaction);
    bool ReceiveHitProjectile(Ref<CharController> charCtrl, const ProjectileScript& proj, int weaponID,
                              int attackID, int gAttackID, float attackDir, HitFlags hitflags,
                              HitReaction& reaction);
    bool ReceiveHitInternal(Ref<CharController> charCtrl, int weaponID, int attackID, int gAttackID,
                            float attackDir, HitFlags hitflags, HitReaction& reaction, int projTypeID,
                            const AttackOverride& attackCollisionOverride);
    /// On the attacker.
    void OnHitResult(HitReaction reaction);
    /// A negative amount restores life.
    void DoDmg(int dmg, bool critical = false);
    void Heal(int points, bool doEffect);
    void AddShield(int points);
    /// Deals damage equal to all its pools together.
    void Spike(int type);
    void IncreaseHurtID();
    /// In percent.
    float CalcCriticalChance(const WeaponFullDesc* weapon, const ItemFullDesc* item) const;
    /// The percentage of its weapon's damage that a shield or armour lets through; untouched for plain life.
    void CalcDmgPerc(int healthType, float& dmgPerc) const;
    /// A HealthType.
    int GetCurrentHealthType() const;
    int LifeUnit() const;
    /// The points left in the current life unit: a whole one when none is broken into.
    int RestOfLifeUnit() const;
    bool IsDead() const { return CurrentLife <= 0; }
    bool WasInvulnerable() const { return wasInFight && !wasHurt; }
    /// False once the last damage is too old to show.
    bool GetLastDmg(int& dmg, bool& critical) const;
    float GetLifeInertia() const { return LifeInertia; }
    float GetMagicLifeInertia() const { return MagicLifeInertia; }
    float GetTempShieldsInertia() const { return TempShieldsInertia; }
    void RefreshInertia() { LifeInertia = static_cast<float>(CurrentLife); }

    // ---- Death ----

    /// The death has been processed, which waits until it lies on the ground.
    bool bDied = false;
    float deathTimer = 0;
    /// The pool under the body, left behind when the character is brought back.
    Ref<GameObject> spawnedDeathDecal;
    bool IsBeheaded = false;
    bool scheduleDeathScream = false;

    void ProcessDeath();
    /// Gives a player the victim's experience and runs OnKillEvent.
    void CreditKill(const CharController& victim);
    void OnKillEvent();
    /// 0 or less restores all life. Status, animation and control are left to the caller.
    void Reanimate(int health);
    /// Protected until the clip's OnResurrectedEvent.
    void PlayResurrectFX();
    void OnResurrectedEvent();
    void DeathScream() { scheduleDeathScream = true; }
    void DeathScream(bool applyVoicePitch);

    // ---- Effects ----

    std::vector<CharacterEffectParams> characterEffects;
    /// Takes little damage, does not flinch and ignores effects.
    bool enraged = false;

    /// `renew` restarts the time of an effect that it already has.
    void AddEffect(CharacterEffect kind, bool renew, float time, Ref<CharController> offender = {},
                   CharacterEffectFlag flag = CharacterEffectFlag::None);
    void RemoveEffect(CharacterEffect kind);
    void RemoveAllEffects(std::initializer_list<CharacterEffect> keep = {});
    bool HasEffect(CharacterEffect kind) const;
    bool IsPoisoned() const { return HasEffect(CharacterEffect::Poisoned); }
    const std::vector<CharacterEffectParams>& GetCharacterEffects() const { return characterEffects; }
    void UpdateEffects();
    void Enrage();
    void DisableRage();
    bool IsEnraged() const { return enraged; }

    // ---- Looks ----

    Ref<GameObject> GeneratedArmor;
    /// The renderers of the body and the armour, whose materials it drives.
    std::vector<Ref<Renderer>> subjMaterials;

    const std::vector<Ref<Renderer>>& GetSubjMaterials() const { return subjMaterials; }
    void RegisterArmor(Ref<GameObject> armor);
    void UnregisterArmor();
    /// Sends the level's highlight to the materials again.
    void RefreshMaterialParams() { materialParamsSet = false; }
    void ApplyCharFX(int a, bool reset);
    void ApplyCharFX(CharFX look, bool reset = true) { ApplyCharFX(ToInt(look), reset); }
    void StopCharFX();
    void ApplyEffectsVisuals();
    void SpawnBloodstain(Ref<CharController> targCC, int hitRand);
    void SpawnHeadBloodfountain(Ref<GameObject> headSocket);
    /// Makes an effect at a point in the world, pointing the way that it faces.
    void SpawnFacingEffect(Ref<GameObject> effect, const Vec3& position) const;
    /// Makes an effect that stays with it, turned to the camera.
    void SpawnAura(Ref<GameObject> aura);

    // ---- Stamina, items and adrenaline ----

    /// The progress from 0 to 1 toward the next point.
    float StaminaTimer = 0;
    int ItemUsedTimes = 0;
    /// Hits dealt since it was last hurt.
    int hitStreak = 0;
    /// The utility button is held.
    bool UtilityMode = false;
    int UtilitySlot = 0;

    void AddStamina(int increase);
    void StaminaNormalize() { CurrentStamina = Clamp(CurrentStamina, 0, MaxStamina); }
    float GetStaminaProgress() const { return StaminaTimer; }
    void RecalculateStaminaRegen();
    bool SuperstrikeStaminaCondition(bool showNotifications);
    void ShowNotification_DontKnowSpell();
    void ShowNotification_NoMana();
    UtilityRejectReason IsUtilityActive(int slot) const;
    void ProcessUtilityButton(bool btn);
    void ProcessUtilitySlot();
    void InputUseItem();
    void EventUseItem(int id);
    void Adrenaline() { AddHitstreak(GetAdrenalineMax()); }
    void AddHitstreak(int increase);
    /// The streak at which adrenaline starts.
    int GetAdrenalineMax() const;

    // ---- Dov'Ireziz powers ----

    int DovirezizBar = 0;
    /// The dash can catch a body now.
    bool DovirezizPossessMode = false;
    bool DovirezizPossessed = false;
    bool DovirezizPossessing = false;
    /// The other party: for the player the body, for the body the player.
    Ref<CharController> DovirezizPossessor;
    Ref<AIController> DovirezizPossessorAC;
    Vec3 DovirezizPossessSpawn;
    float DovirezizPossessTimer = 0;

    /// Takes a DovirezizPower.
    void InputDovireziz(int id);
    void DovirezizCastLightning();
    void DovirezizAirEnd();
    void DovirezizPossess(Ref<CharController> target);
    void DovirezizPossessEnd();
    void PossessEnable() { DovirezizPossessMode = true; }
    void PossessDisable() { DovirezizPossessMode = false; }
    bool IsPossessed() const { return DovirezizPossessed; }
    bool IsPossessing() const { return DovirezizPossessing; }
    Ref<CharController> GetPossessor() const { return DovirezizPossessor; }
    // While possessing, only what the body's own brain would do.
    bool CanTackle() const;
    bool CanBlock() const;
    bool CanSuperstrike() const;
    bool CanJumpattack() const;

private:
    // Set-up
    void TakeComponents();
    void TakeClipTimings();
    void TakeMaterials();

    // Step
    void FollowLifePools();
    void FallOutOfLevel();
    void RestoreMagicShield();
    void ShapeCapsule();
    void AdvanceTimers();
    void RegenerateStamina();
    void CollapseAndDie();
    void SwitchOff();
    void EndFallStrikeOnLanding();
    void FollowClipDrive();
    void FeedAnimator(float movementSpeed);
    void DriveMaterials();

    // Status
    bool AdmitsStatus(CharStatus inStatus, bool force) const;
    /// Bypasses the rules of SetStatus.
    void ImposeStatus(CharStatus inStatus);
    /// Returns the speed that the state machine should see.
    float MoveByStatus();
    float MoveFreely();
    float MoveSliding();
    void MoveTackling();
    void MoveFallStriking();
    void MoveKnockedDown();
    void MoveLying();
    void MoveScripted();
    void LandThrown();
    bool HitByContact(CharController& target, Ref<CharController> attacker, int weaponID, int id, float dir);
    void PushWithDodgeStrike();

    // Movement
    bool PickSpellWithStick(float q, int positiveSlot, int negativeSlot);
    float ScaleByGait(float pace, float q) const;
    /// It may act, and no jump is under way.
    bool CanActOnGround() const;
    void ProbeAhead(const Vec3& center, float radius, float straightLength);

    // Animation
    void ApplyScheduledOverrides();
    void ApplyFamilyClips(const WeaponFullDesc& wpnDesc);

    // Throws
    void Grab(Ref<CharController> victim);
    void BreakInterruptedThrow();
    void DropVictim();

    // Death
    Routine Scream(bool applyVoicePitch);
    void DropCrystal();

    // Effects
    void StartEffect(CharacterEffectParams& entry, Ref<CharController> offender);
    void UndoEffect(CharacterEffect kind);
    void TickEffect(CharacterEffect kind, Ref<CharController> offender);
    void CutShort(CharacterEffect kind);

    // Stamina
    bool MayCastBolt(bool showNotifications);
    bool MayShowNotice();

    // Dov'Ireziz
    bool MayUsePower(int id) const;
    void BeginStorm();
    void ForwardStrikeToBody(int id);
    void AdvanceDovirezizTimers();
    Vec3 StrikeWithLightning();
    void CatchBodyToPossess();

    Ref<Framerater> myFramerater;
    Ref<AudioSource> myAudioSource;
    Ref<CharExtension> myCharExt;
    Ref<GameObject> spineNode;
    int ownWeaponRow = 0;
    bool ownCanDecapitate = true;
    float capsColliderInitalHeight = 0;
    float capsColliderInitalRadius = 0;
    float storedGeneratedWeaponOffset = 0;
    std::vector<AnimationOverride> scheduledAnimationOverrides;
    std::map<CharacterEffect, Ref<GameObject>> spawnedEffects;
    bool materialParamsSet = false;
    float magicLifeRestoreTimer = 0;
    /// Notices are shown only while it is below 0.
    float antispamTimer = 0;
    float dovirezizTimer = 0;
    float dovirezizStep = 0;
    float dovirezizNextStep = 0;
};
