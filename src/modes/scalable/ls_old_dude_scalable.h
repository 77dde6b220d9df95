#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "modes/challenges/scalable_npc.h"
#include "modes/scalable/scalable_level_script.h"

class ActiveObject;

/// Adventure Mode's visit to the old hunter, whom the invaders have sent a troop to drive out. On the path to
/// his hut the heroes meet soldiers limping away from it; at the hut they find him surrounded. He asks them
/// to wait a moment and takes the troop on alone, unharmed, while they watch; whoever is still standing after
/// a while runs off, he laughs, and the mission is won. Behind the falls a cave leads to a side room while no
/// enemy is about.
class LS_OldDudeScalable : public ScalableLevelScript {
public:
    /// He fights at the mission level raised by this much, so that nobody of the troop stands a chance.
    static constexpr int HUNTER_LEVEL_BONUS = 250;
    static constexpr float FIGHT_LIMIT = 40;
    /// The wounded keep a fifth of their life.
    static constexpr float WOUNDED_LIFE = 0.2f;
    static constexpr float WOUNDED_AFTER = 0.3f;
    /// The troop is of the mixed strength class of the level's step, and tried again while it comes out
    /// empty.
    static constexpr int TROOP_CLASS = 1;
    static constexpr int TROOP_TRIES = 4;
    /// Where the heroes step back to watch from, short of where they first ran to.
    static constexpr float STEP_BACK = 9.5f;
    static constexpr float FLEE_DISTANCE = 30;
    static constexpr float HORN_AFTER = 1.5f;
    static constexpr float HORN_VOLUME = 0.25f;
    static constexpr float SECOND_DODGE_AFTER = 1;
    static constexpr float FACE_THE_FIGHT_AFTER = 0.3f;
    static constexpr float LAUGH_AFTER = 1.5f;

    Ref<CharController> oldDude;
    Ref<ActiveObject> lastSceneAO;
    Ref<GameObject> lastSceneTarget;
    std::vector<Ref<GameObject>> lastSpawnPoints;
    std::vector<Ref<GameObject>> specEvent01Spawns;
    std::vector<Ref<GameObject>> specEvent02Spawns;
    Asset<AnimationClip> hurtWalkAnim;
    Asset<AudioClip> faroSFX;
    Ref<GameObject> secretLevelSpawn;
    Ref<GameObject> secretLevelReturn;
    /// The falls' spray over the cave's mouth, seen from inside.
    Ref<GameObject> archLine;

    std::vector<Ref<GameObject>> lastEnemiesSpawned;
    bool finalEncounter = false;
    float finalEncounterTimer = 0;
    /// The heroes who have reached where they were sent.
    int arriveCount = 0;

    static void Describe(TypeInfo<LS_OldDudeScalable>& type);

    void OnStep() override;
    void Validate() const override;

    void Event000();
    void OnEnterSecret();
    void OnEnterBack();
    void SpecEvent01();
    void SpecEvent02();
    void FinalSceneEvent();
    void Event5();
    void Event6();
    void Event500();
    void Event501();

    /// The wave of the troop at the hut at this mission level, and the kinds that it never has: those who
    /// would only hang back, heal or throw fire while he fights.
    static int TroopWave(int level);
    static const std::vector<ScalableNPC>& TroopExclusions();

private:
    void Wound(const std::vector<Ref<GameObject>>& soldiers);
    void EndFight();
    static void Unleash(const Ref<Component>& actor);
};
