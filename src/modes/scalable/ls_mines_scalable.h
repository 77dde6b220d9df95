#pragma once

#include "core/scene_facts.h"
#include "engine/audio/audio_clip.h"
#include "modes/scalable/scalable_level_script.h"

class AudioSource;
class Special_CartVictim;

/// Adventure Mode's escort in the Verera Mines. The heroes see an ore cart along the rail to the shaft,
/// holding off a wave at each of its stops while it waits; the last stop is the lift, which carries cart and
/// heroes up the shaft through three waves, and the cart rolls on along the upper gallery, past the end of
/// the heroes' road and out of sight. The camera keeps to the cart until that end. A side passage off the
/// rail leads to a side room while no enemy is about.
class LS_MinesScalable : public ScalableLevelScript, public SceneFacts {
public:
    static constexpr int POINTS_PER_STOP = 4;
    static constexpr int LIFT_WAVES = 3;
    /// The landing waits this far above its place until the lift arrives.
    static constexpr float LANDING_RAISED = 15;
    static constexpr float LOWER_PART_GONE = -30;
    /// The shaft's walls and the lift's parts move a unit a second; the drums turn this fast.
    static constexpr float PARTS_SPEED = 1;
    static constexpr float DRUM_DEGREES = 35;
    /// Those who jump onto the lift land a little short.
    static constexpr float LIFT_LEAP_SHORTER = 4;
    static constexpr float RESTART_AFTER = 0.5f;
    static constexpr float LIFT_END_AFTER = 1;
    static constexpr float BACK_FROM_SIDE_ROOM_AFTER = 1.5f;
    static constexpr float END_AFTER = 1;

    /// The cart's states for ManualPlay.
    enum CartClip { Standing = 0, Rolling = 1, Stopping = 2, Starting = 3 };

    Ref<GameObject> wagonCart;
    Ref<Special_CartVictim> animController;
    float cartSpeed = 1;
    Ref<Waypoint> followingWP;
    Ref<AudioSource> wagonAS;
    Asset<AudioClip> elevatorSound;
    Asset<AudioClip> movingCartSound;
    std::vector<Ref<GameObject>> pseudoWPS;
    std::vector<Ref<GameObject>> spwnPoints;
    Ref<GameObject> elevatorDownPart;
    Ref<GameObject> elevatorUpPart;
    /// The upper one first.
    std::vector<Ref<GameObject>> elevatorMovingParts;
    std::vector<Ref<GameObject>> cylinders;
    std::vector<Ref<GameObject>> elevatorSpawnPoints;
    Ref<GameObject> lastWP;
    Ref<GameObject> secretLevelSpawn;
    Ref<GameObject> secretLevelReturn;

    bool CartMoving = false;
    /// Counts the cart's stops, so that a restart still pending when the cart is stopped again is dropped:
    /// the heroes may take the side passage within moments of a wave's end.
    int cartStops = 0;
    int animState = 0;
    int currentPseudoWP = 0;
    /// A stop's wave is about.
    bool EnemyRotation = false;
    /// 0 on the rail, 1 in the lift, 2 on the last run.
    int levelStage = 0;
    bool elevatorDownActive = false;
    bool elevatorUpActive = false;
    bool elevatorMoving = false;
    float initialDown = 0;
    float elevatorDiff = 0;
    float elevatorUpInitialY = 0;
    /// The lift's next wave, or -1 for none.
    int elevatorSequence = -1;
    bool EventEndProcessed = false;

    static void Describe(TypeInfo<LS_MinesScalable>& type);

    void OnStep() override;
    void Validate() const override;

    // What the scene tells of itself.
    bool Holds(std::string_view name) const override;

    void Event000();
    void Event5();
    void ChangeLevelStage(int newStage);
    void EventEnd();
    void OnEnterSecret();
    void OnEnterBack();

    /// The wave at the cart's stop p at this mission level: the first stops are weaker than the level.
    static int StopWave(int level, int stop);
    static int LiftWave(int level, int wave);

private:
    void MoveCart();
    void StopCart();
    void LaunchElevator();
    void StopElevator();
    void StepCart();
    void StepLift();
    void SpawnLiftWave(int wave);
};
