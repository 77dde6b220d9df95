#pragma once

#include "core/scene_facts.h"
#include "engine/scene/template.h"
#include "modes/challenges/bosses/cgm_boss_level_script.h"

class ActiveObject;
class AudioSource;
class FXLightningEffect;
class HittableCrystalScript;
class ParticleSystem;
class ScriptController;

/// The third stage's boss level, in the hidden grove. A swordsman of the invaders waits among his men, who
/// run off when the heroes come; he draws, and the fight begins. Every so often the healing apparatus that
/// his people set up among the trees channels a green bolt into him, and heals him when it completes unless
/// the heroes strike the apparatus first.
class LS_CGMTreeBoss : public CGMBossLevelScript, public SceneFacts {
public:
    static constexpr float CHANNEL_INTERVAL = 25;
    static constexpr float CHANNEL_SECONDS = 7.5f;
    static constexpr float CHANNEL_SECONDS_HARD = 5;
    /// Above the apparatus's foot, where the bolt leaves it.
    static constexpr float BOLT_HEIGHT = 1.5f;
    static constexpr float GLOW_INTERVAL = 0.5f;
    static constexpr float TREMBLE = 0.01f;
    /// A man of his group is gone once he is this far left of the camera.
    static constexpr float OUT_OF_VIEW = 12;
    static constexpr float RUN_OFF = 20;

    Ref<GameObject> encTarget;
    Ref<ActiveObject> encounterAO;
    Ref<CharController> bossCC;
    Ref<GameObject> swordSpine;
    Ref<GameObject> swordHand;
    std::vector<Ref<ScriptController>> decoratedEnemies;
    Ref<GameObject> Apparatus;
    Ref<ParticleSystem> apparatusPS;
    Template faintBoltTemplate;
    Template greenBoltTemplate;
    Ref<AudioSource> apparatusAudioSource;
    Asset<AudioClip> healingAC;
    Asset<AudioClip> brokenAC;
    Ref<HittableCrystalScript> crystalHittable;
    Asset<AudioClip> bossMusicIntro;
    Asset<AudioClip> bossMusic;

    bool enemiesRunningAway = false;
    int arrived = 0;
    bool finalEncounter = false;
    float lightningTimer = -1;
    /// Time left in the running channel; one runs while it is above 0.
    float lightningHitTimer = -1;
    float crystalHitSpamTimer = 0;
    bool trackLightning = false;
    bool apparatusShake = false;

    static void Describe(TypeInfo<LS_CGMTreeBoss>& type);

    void OnStep() override;
    void Validate() const override;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    bool Holds(std::string_view name) const override;

    void Event000();
    void BeginEncounter();
    void Event1();
    void Event2();
    void BossAttachWpnEvent();
    void OnApparatusHit();
    void EndEvent();

    Ref<FXLightningEffect> Channel() const { return spawnedLightning; }

    SteamAchievments BossAchievement() const override { return SteamAchievments::SwordsmanBoss; }
    SteamAchievments HardAchievement() const override { return SteamAchievments::SwordsmanBossHard; }

private:
    void StepRunOff();
    void StepApparatus();
    void StartChannel();
    void Heal();
    void BreakChannel();
    Vec3 BoltStart() const;

    std::vector<Ref<ScriptController>> decoratedEnemies2;
    Ref<FXLightningEffect> spawnedLightning;
    Vec3 initialPos;
};
