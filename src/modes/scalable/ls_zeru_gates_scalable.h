#pragma once

#include "core/scene_facts.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "modes/scalable/scalable_level_script.h"

/// Adventure Mode's defence of Zeru's gates. A horn and a countdown, then six waves one after the other, each
/// four seconds after the last one fell; the sixth is led by an elite. Then the heroes may withdraw with the
/// mission won, or stay for 25 coins each and a harder rotation of six, as often as they dare.
class LS_ZeruGatesScalable : public ScalableLevelScript, public SceneFacts {
public:
    static constexpr int WAVES = 6;
    /// A rotation that the heroes stay for is rolled this many levels higher.
    static constexpr int LEVELS_PER_ROTATION = 6;
    static constexpr int STAY_COINS = 25;
    static constexpr float COUNTDOWN = 5;
    static constexpr float BETWEEN_WAVES = 4;
    /// From the heroes' arrival to the horn, and from the horn's call to the first wave.
    static constexpr float HORN_DELAY = 2.5f;

    /// Member i of a wave comes in at point i.
    std::vector<Ref<GameObject>> spawnPoints;
    Asset<AudioClip> warHornSound;
    /// The bolt that takes away a fallen wave's bodies.
    Template greenBolt;

    static void Describe(TypeInfo<LS_ZeruGatesScalable>& type);

    void OnStep() override;
    void Validate() const override;

    // What the scene tells of itself.
    int Count(std::string_view name) const override;

    void Event000();
    void Event5();
    void Event100();
    void Event101();

    /// The wave that wave r of rotation g is rolled from, and whether all its members are elite.
    static int RotationWave(int level, int rotation, int r);
    static bool AllElite(int level, int rotation);

    /// The next wave of the rotation, 6 once it is over, -1 while none is due.
    int LocalRotation() const { return localRotation; }
    int GlobalRotation() const { return globalRotation; }
    const std::vector<Ref<GameObject>>& CurrentlySpawned() const { return currentlySpawned; }

private:
    void EndLevel();
    void StepCountdown();
    void SpawnWave();
    void CleanupBodies();

    int localRotation = -1;
    int globalRotation = 0;
    std::vector<Ref<GameObject>> currentlySpawned;
    std::vector<Ref<GameObject>> toCleanup;
    float startTimeout = -5;
    float respawnTimer = -4;
    bool encounter = false;
};
