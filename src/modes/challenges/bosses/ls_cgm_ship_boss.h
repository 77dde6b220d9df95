#pragma once

#include "ai/bosses/dissolving_body.h"
#include "core/scene_facts.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/template.h"
#include "modes/challenges/bosses/cgm_boss_level_script.h"

class ActiveObject;
class FXLightningEffect;
class HittableCrystalScript;
class ModelRenderer;
class ParticleSystem;
class SpecialAnimationGhost;
class Special_CartVictim;
class Special_Vererud;
enum class HitFlags;
enum class HitReaction;

/// The second stage's boss level, on the deck of a ship that carries a column of crystals. The Carver draws
/// on the column to form a golem round himself, a second body that takes his every pose. While it stands he
/// is the golem and the upper crystal is shielded. Break the golem and he floats up beside the column and
/// sends lightning along the deck by three paths, each shown faintly before it strikes; meanwhile the crystal
/// lies open. Then he comes back for a new golem, and brings reinforcements at the second and third forming.
/// Breaking the crystal kills him.
class LS_CGMShipBoss : public CGMBossLevelScript, public SceneFacts {
public:
    /// Seconds of the forming: the hand bolts and the cast, then the fight.
    static constexpr float FORMING_CAST = 5;
    static constexpr float FORMING_DONE = 8;
    static constexpr float PATH_INTERVAL = 5;
    static constexpr float FIRST_PATH = 4;
    static constexpr int PATHS = 3;
    static constexpr float CRYSTAL_DAMAGE_SHARE = 0.1f;
    /// Units a second of the dissolve threshold.
    static constexpr float FORMING_RATE = 0.7f;
    static constexpr float DISSOLVING_RATE = 1.1f;
    static constexpr float STRIKE_RADIUS = 0.2f;

    Asset<AudioClip> bossMusicIntro;
    Asset<AudioClip> bossMusic;
    Ref<ModelRenderer> golemRender;
    Ref<GameObject> golemSword;
    Ref<CharController> golemMageCC;
    Ref<GameObject> blockCollider;
    Ref<GameObject> targA;
    Template fxLightningSubtle;
    Template fxLightningActual;
    Ref<GameObject> columnCenter;
    Asset<AnimationClip> mageIdleFly;
    Asset<AnimationClip> mageIdleKnight;
    Ref<Special_CartVictim> refCarVic;
    Ref<SpecialAnimationGhost> animGhost;
    Ref<GameObject> crystalShield;
    Asset<AudioClip> golemDestroyedSFX;
    Asset<AudioClip> crystalHitSFX;
    Asset<AudioClip> lightningHit;
    Ref<ActiveObject> crystalObj;
    Ref<HittableCrystalScript> crystalHittable;
    Ref<GameObject> golemCenterTeleportPoint;
    Ref<ParticleSystem> golemPS;
    std::vector<Ref<GameObject>> pointsLeft;
    std::vector<Ref<GameObject>> pointsUp;
    std::vector<Ref<GameObject>> pointsDown;
    std::vector<Ref<GameObject>> pointsRight;
    std::vector<Ref<GameObject>> scalableSceletons;
    std::vector<Ref<GameObject>> scalableGolems;

    /// 1 forming, -1 dissolving, 0 still.
    int golemDir = 0;
    float golemTimer = 0;
    /// The dissolve threshold when the golem is gone, and when it is whole.
    float golemStart = 2;
    float golemEnd = -1;
    bool HandsTracking = false;
    bool encounterActive = false;
    float crystalStageTimer = -3;
    /// Paths left in the crystal stage, plus one.
    int crystalStage = 3;
    bool tpBack = false;
    bool gameEnded = false;
    bool golemInvulnerable = false;
    int cycle = 0;

    static void Describe(TypeInfo<LS_CGMShipBoss>& type);

    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;
    void Validate() const override;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    bool Holds(std::string_view name) const override;

    void Event000();
    void EncounterEvent();
    void Event5();
    void TeleportEvent(int id);
    void CustomLevelEventA();
    void OnUpperCrystalHit();
    void Event10();
    void EndEvent();

    /// The golem's health, from the level's multiplier; the weak mage's, one unit.
    void RecalcGolemHealth();
    void RecalcHumanHealth();

    const std::vector<Ref<FXLightningEffect>>& HandLightnings() const { return lightnings; }
    const std::vector<Ref<GameObject>>& CurrentPath() const { return currentPoints; }

    SteamAchievments BossAchievement() const override { return SteamAchievments::CarverBoss; }
    SteamAchievments HardAchievement() const override { return SteamAchievments::CarverBossHard; }

private:
    bool OnMageHit(Ref<CharController> attacker, int weaponID, int attackID, int gAttackID, float dir,
                   HitFlags flags, HitReaction& reaction);
    void OnReceiveDmg(int wasHealth, int newHealth, bool lifePassed, bool dead);
    void StartHandsTracking();
    void StopHandsTracking();
    void StrikeReinforcements(const std::vector<Ref<GameObject>>& group);
    void StepDissolve();
    void StepCrystalStage();
    void AnnouncePath();
    void ReturnToFight();
    void Puppet(bool scripted);
    void StopFloating();
    Vec3 LocalOf(const GameObject& object) const;

    Ref<Special_Vererud> golemMageZuzodiScript;
    DissolvingBody golemBody;
    /// The golem's body stands where the mage's model does, this much larger.
    float golemScale = 1;
    std::vector<Ref<GameObject>> hands;
    std::vector<Ref<FXLightningEffect>> lightnings;
    std::vector<Ref<GameObject>> currentPoints;
    Name IdleHash;
    Name TeleportHash;
};
