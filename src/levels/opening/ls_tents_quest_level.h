#pragma once

#include "engine/render/atmosphere.h"
#include "levels/story_script.h"

class ActiveObject;
class FXSpawner;
class Waypoint;

/// The end of the quest "Enemy Camps": down the well to the golden keeper and its weapon.
class LS_TentsQuestLevel : public StoryScript {
public:
    /// At least one for each player.
    std::vector<Ref<GameObject>> jumppoints;
    Ref<GameObject> well;
    /// It holds the camera, and sinks to the local height `wpDistTravelY`.
    Ref<Waypoint> travelingWP;
    float wpDistTravelY = 0;
    float wpTravelTime = 5;
    std::vector<Ref<GameObject>> upperLevelToDisable;
    /// The scene's mood, which dims on the way down.
    Ref<Atmosphere> dirLight;
    Template magicParticlesPrefab;

    Ref<GameObject> finalBoss;
    /// Stands on the floor at the right edge of the arena. Its effects are numbered as `Spell` is.
    Ref<FXSpawner> fxSpawner;
    Asset<AudioClip> FireballSound;
    /// Seconds into the cast.
    std::vector<float> wavespawnMarks{0.4f, 2, 2.3f, 3.5f, 3.8f, 4.1f};

    Ref<ActiveObject> pickup;
    Ref<GameObject> pickupParticleSystem;

    static void Describe(TypeInfo<LS_TentsQuestLevel>& type);

    void OnStep() override;
    void Validate() const override;

    void Event000();
    void EventJump();
    void Event100();
    void EventFinalEncounter();
    void Event101();
    void BossCastEvent();
    void BossCastEndEvent() {}
    void EventPickup();

private:
    enum class Spell { Waves, Fireballs, Beams, COUNT };

    void Descend();
    void Dim(float intensity);
    void Cast();
    /// The moment of the cast at which its next effect comes.
    float NextEffectTime() const;
    void LaunchFireball(GameObject& fireball);
    void OnBossDie();

    int arrivedCount = 0;
    bool wpTravel = false;
    float startY = 0;
    float wpTravelTimer = 0;
    bool upperLeveldisabled = false;
    Lighting daylight;
    std::vector<Ref<GameObject>> spawnedMagicParticles;

    Ref<CharController> myBossCC;
    Spell targSequence = Spell::Waves;
    /// Seconds of the cast that are left.
    float seqTimer = 0;
    int fxSpawnedCount = 0;
};
