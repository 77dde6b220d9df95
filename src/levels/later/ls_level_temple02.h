#pragma once

#include "levels/story_script.h"

/// The temple's shaft. The lift goes on down through it while wave after wave of the mage's soldiers drop
/// onto the platform. The shaft's walls are two blocks that rise past the heroes together: whenever the
/// leading one has risen out of sight it hands the lead to the other and is put below it, so the shaft has
/// no end. The fourth wave's fall ends the ride.
class LS_LevelTemple02 : public StoryScript {
public:
    static constexpr int WAVES = 4;
    static constexpr int ENEMY_KINDS = 7;

    /// `block01` leads at the start.
    Ref<GameObject> block01;
    Ref<GameObject> block02;
    /// Units per second.
    float moveSpeed = 1;
    /// The height above which the leading block hands over the lead.
    float topMargin = 23.24f;
    /// The wave enemies.
    std::vector<Ref<GameObject>> enemies;
    std::vector<Ref<GameObject>> spawnPoints;

    static void Describe(TypeInfo<LS_LevelTemple02>& type);

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

    void Event000();

    /// The last wave begun, or -1 before the first.
    int CurrentStage() const { return currentStage; }
    bool WavesRunning() const { return going; }
    Ref<GameObject> Leader() const { return topOne; }

    /// What a stage brings, by the number of players.
    static std::vector<int> WaveOf(int stage, int players);

private:
    void AdvanceStage();
    void Rise(float dt);

    Ref<GameObject> topOne;
    Ref<GameObject> bottomOne;
    /// The leading block's place before it is put on the pixel grid.
    Vec3 actPosTop;
    /// From the following block to the leading one, in the world.
    Vec3 wpOffset;
    int currentStage = -1;
    bool going = true;
};
