#pragma once

#include "core/scene_facts.h"
#include "modes/challenges/bosses/cgm_boss_level_script.h"

class AIController;
class InclinedPhysics;
class ScriptController;
class Special_Fireboss;

/// Fissir, the first stage's boss level. The Pyromancer comes down out of the sky on his balloon's flame into
/// the settlement's square, and whenever he takes off again the square is bombarded with meteors until he
/// comes down over one of the heroes. When his third part falls off he brings soldiers with him.
class LS_CGMFireBoss : public CGMBossLevelScript, public SceneFacts {
public:
    static constexpr float DESCENT_SPEED = 4.5f;
    /// Sideways, toward the square, while he is still beyond its edge.
    static constexpr float DRIFT_SPEED = 4;
    static constexpr float ARENA_EDGE = 100;
    /// From this many meteors on, a bombardment lasts until the soldiers he brought are beaten.
    static constexpr int UNTIL_CLEAR = 256;
    static constexpr int METEORS_PER_FLIGHT = 5;
    static constexpr float METEOR_DELAY = 2.5f;
    static constexpr float ENCOUNTER_METEOR_DELAY = 5;
    static constexpr float RETURN_DELAY = 1.5f;

    std::vector<Ref<GameObject>> toDeactivateWP;
    Asset<AudioClip> bossMusicIntro;
    Asset<AudioClip> bossMusic;
    Template meteorTemplate;
    Ref<CharController> boss;
    std::vector<Ref<GameObject>> enemiesEncounter;

    bool bossMoving = false;
    bool initialLanding = true;
    int bombardment = 0;
    float bombardmentTimer = 0;
    float currentBombardmentDelay = METEOR_DELAY;

    static void Describe(TypeInfo<LS_CGMFireBoss>& type);

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    int Count(std::string_view name) const override;

    void EventDeactivate();
    void EncounterEvent();
    void BombardEvent();
    void BombardEncounterEvent();
    void EndEvent();

    SteamAchievments BossAchievement() const override { return SteamAchievments::PyromancerBoss; }
    SteamAchievments HardAchievement() const override { return SteamAchievments::PyromancerBossHard; }

private:
    void StepDescent();
    void StepBombardment();
    void Land();
    void ReturnOverAHero();

    Ref<Special_Fireboss> fboss;
    Ref<AIController> bossAI;
    Ref<ScriptController> bossSC;
    Ref<InclinedPhysics> bossPhys;
};
