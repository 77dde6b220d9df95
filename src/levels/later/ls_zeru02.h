#pragma once

#include "core/objects/waypoint.h"
#include "core/scene_facts.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "levels/story_script.h"

class SfxShaderWrapper;
class Special_ManaColumnScript;
class Special_SkelwarScript;
class Script_HealingStation;

/// The arch-mage before the gates of Zeru, the end of the story. He seals the heroes in crystal and meditates
/// in a cone of light; the spirit speaks, spends their Dov'Ireziz and frees them. Then three stages: behind
/// his barrier with his warriors until the spirit's roots are up, in his shield while his wave lives once the
/// column's lightning has struck him down, and with a sword, splitting off duplicates, until he dies. His
/// last words end the level.
class LS_Zeru02 : public StoryScript, public SceneFacts {
public:
    // The meeting
    /// In front of him; switched off once the heroes have reached it.
    Ref<GameObject> endCollider;
    /// The mage, floating; replaced by his battle form later.
    Ref<ScriptController> zuzodiSC;
    /// A breakable root, whose child 0 is the crystal that grows, turns green and trembles.
    Template crystalTemplate;
    std::vector<Ref<SfxShaderWrapper>> castSfx;
    std::vector<Ref<SfxShaderWrapper>> coneSfx;
    Template smallLightningSfx;
    Template greenLightningSfx;
    /// Lit while he meditates.
    Ref<GameObject> firePS;
    Asset<AudioClip> suspenceMusic;
    Asset<AudioClip> bossIntro;
    Asset<AudioClip> bossMusic;

    // The fight
    /// The spirit's roots, inactive until the barrier stage, when they rise and turn.
    Ref<GameObject> roots;
    /// Inactive until the barrier stage; entering it sends OnEnteredBarrier.
    Ref<GameObject> barrier;
    Ref<Special_ManaColumnScript> column;
    Ref<GameObject> columnEmittingPoint;
    /// Inactive until they come out of thin air.
    std::vector<Ref<Special_SkelwarScript>> skelwars;
    Template shieldFX;
    Waypoint::Objects EnemiesToSpawn;
    Waypoint::Objects SpawnPoints;
    Template zuzodiSwordTemplate;
    Template zuzodiBattlemodeTemplate;
    Template duplicateTemplate;
    /// Where he walks to split; in the level root's frame.
    Vec3 duplicateTarget;
    Ref<Script_HealingStation> healingStation;

    // The roots rise over this many seconds to this height and yaw.
    float rootsElevateTime = 15;
    float rootsFinalY = 7.62f;
    float rootsFinalRotY = 520;

    /// Where the heroes stand to hear him, in the level root's frame.
    static constexpr Vec3 PLAYER1_PLACE{4.8f, -0.8f, 5.2f};
    static constexpr Vec3 PLAYER2_PLACE{3.8f, -0.8f, 4.2f};
    /// The crystals grow from below the floor, whatever height the heroes stand at.
    static constexpr float CRYSTAL_HEIGHT = -3;
    static constexpr int BARRIER_DAMAGE = 20;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    Objects Things(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Zeru02>& type);

    void OnStart() override;
    void OnStep() override;

    void UpdatePC();

    // ls_zeru02.cpp: the meeting, the crystals and the spirit
    void Event000();
    void EndEvent();
    void Event1();
    void Event1002();
    void Event2();
    void Event3();
    void Event1000();
    void Event1001();
    void Event4();
    void Event5();
    void Event6();
    void Event7();
    void Event8();
    void Event9();
    void Event90001();
    void Event90002();
    void DlgEvent90003();
    void DlgEvent90004();
    void Event90005();
    void Event90010();
    void Event10();
    void Event11();
    void Event12();
    void Event13();
    void Event13001();

    // ls_zeru02_fight.cpp: the barrier, the shield, the battle form and the end
    void Event14();
    void Event15();
    void Event16001();
    void Event16();
    void OnEnteredBarrier();
    void Event20();
    void Event21();
    void Event22();
    void Event23();
    void Event24();
    void Event25();
    void Event26();
    void Event27();
    void DuplicateEvent();
    void Event9000();
    void OnFinalBossDie();
    void Event10000();
    void Event10001();
    void EventHealingStation();

    Ref<CharController> Mage() const { return zuzodiCC; }
    const std::vector<Ref<GameObject>>& Crystals() const { return crystalInstances; }
    const std::vector<Ref<CharController>>& Duplicates() const { return duplicateSpawned; }
    bool IsLightningCycleOn() const { return lightningCycle; }
    bool IsShieldStageOn() const { return battleCycle; }
    Ref<GameObject> BigLightning() const { return spawnedLightning; }
    /// The one who pays for entering the barrier: the rightmost of the heroes, player 2 when level with 1.
    static Ref<CharController> BarrierVictim();

private:
    enum class Lightning { Small, Green };
    Ref<GameObject> DrawLightning(Lightning type, const Vec3& first, const Vec3& second, float lifetime);
    void StepLightningCycle();
    void StepRoots();
    void StepShieldStage();
    void RaiseShield();
    void SpawnDuplicate(bool turnLeft);
    /// Every player plays the state.
    static void PlayersPlay(Name state);

    Ref<CharController> zuzodiCC;
    std::vector<Ref<GameObject>> crystalInstances;
    int allReached1 = 0;
    bool lightningCycle = false;
    float smallLightningTimer = 0;
    float bigLightningDelay = 0;
    Ref<GameObject> spawnedLightning;
    float rootsElevateTimer = -1;
    float initialPosY = 0;
    float initialRotY = 0;
    Ref<GameObject> createdShield;
    bool battleCycle = false;
    std::vector<Ref<CharController>> duplicateSpawned;
};
