#pragma once

#include "modes/scalable/scalable_level_script.h"

/// Adventure Mode's defence of the temple's lift. The heroes ride it up the founders' shaft with a shipment
/// of relics while six packs leap down onto it, each as soon as nobody is left standing; the sixth one's fall
/// wins the mission. The shaft's walls are two blocks that go down past the lift together: whenever the lower
/// one has gone out of sight below, it is put back on top of the other, so the climb has no end.
class LS_ElevatorScalable : public ScalableLevelScript {
public:
    static constexpr int STAGES = 6;

    /// `block01` starts below, `block02` on top of it.
    Ref<GameObject> block01;
    Ref<GameObject> block02;
    /// Units per second.
    float moveSpeed = 1;
    /// The lower block's local height below which it goes back on top.
    float topMargin = -24;
    /// Where the packs land, member i at point i.
    std::vector<Ref<GameObject>> spawnPoints;

    static void Describe(TypeInfo<LS_ElevatorScalable>& type);

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

    void Event000();

    /// The wave that stage s of the climb is rolled from at this mission level.
    static int StageWave(int level, int stage);

    /// The last stage begun, or -1 before the first.
    int CurrentStage() const { return currentStage; }
    bool PacksToCome() const { return going; }
    Ref<GameObject> LowerBlock() const { return bottomOne; }

private:
    void AdvanceStage();
    void Scroll(float dt);

    Ref<GameObject> topOne;
    Ref<GameObject> bottomOne;
    /// The lower block's place before it is put on the pixel grid.
    Vec3 actPosBot;
    /// From the lower block to the upper one, in the world.
    Vec3 wpOffset;
    int currentStage = -1;
    bool going = true;
};
