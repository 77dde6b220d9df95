#pragma once

#include "core/level_script.h"
#include "modes/challenges/cgm_mission_record.h"

class Waypoint;
enum class LocMID : int;

/// The base of every mission level of the Challenges mode. Scene data names the gates: each spawns a pack
/// scaled to the mission's level when the camera reaches it, and holds the camera until that pack is dead.
/// A mission decides when it is won and then calls EndMission.
class ScalableLevelScript : public LevelScript {
public:
    /// Confusion swaps left and right for this long.
    static constexpr float SWAP_ON_SECONDS = 40;
    /// Then the controls stay normal for a time drawn between these.
    static constexpr float SWAP_OFF_LONGEST = 180;
    static constexpr float SWAP_OFF_SHORTEST = 40;
    static constexpr int MISSION_COINS = 30;
    /// The reward after the rewards screen closes, and the way out a little later.
    static constexpr float REWARD_DELAY = 0.3f;
    static constexpr float LEAVE_DELAY = 0.5f;
    /// Packs of one strength class repeat every three waves.
    static constexpr int WAVE_STEP = 3;
    /// The rails of the way through and of a mission's side room.
    static constexpr int MAIN_LAYER = 0;
    static constexpr int SIDE_ROOM_LAYER = 1;

    /// The gates. Each needs as many spawn points as its largest pack, four.
    std::vector<Ref<Waypoint>> blockedWaypoints;
    struct Pack {
        Ref<Waypoint> gate;
        std::vector<Ref<CharController>> members;
    };
    /// The packs of the reached gates that may still live, in the order the gates were reached.
    std::vector<Pack> spawnedEnemies;
    /// The mission's level: the record's, or else the first hero's.
    int Level = 0;
    /// The mission's modifiers.
    CGMChallenges Challenges = CGMChallenges::None;
    /// The Confusion clock: left and right are swapped while it is above 0.
    float swaptimer = -15;
    /// The confusion effects over the heroes' heads while the swap lasts.
    std::vector<Ref<GameObject>> spawnedPS;

    static void Describe(TypeInfo<ScalableLevelScript>& type);

    void OnStart() override;
    void OnStep() override;

    /// Every bit of `chl` is set; None always is.
    bool IsChallenge(CGMChallenges chl) const { return (Challenges & chl) == chl; }
    CGMChallenges GetActiveChallenges() const { return Challenges; }
    bool IsSwapmode() const { return swaptimer > 0; }
    /// What the board sent the heroes out on, as the scene found it when it came up.
    const CGMMissionRecord& Record() const { return record; }

    /// The rewards screen, the reward once it has closed, then the scene after the mission. The players lose
    /// control at once. Only the first call of a mission counts, so a second goal met on the way out pays
    /// nothing.
    void EndMission(LocMID text, const std::string& txt);
    bool IsMissionEnding() const { return ending; }

    void ShowRewardsScreen(LocMID text, const std::string& txt);
    void ProcessRewards();
    void AddConfusionParticles(Ref<CharController> cc);

    void EventScalableWP(Ref<Waypoint> wp);
    void ScalableRewardChestEvent();

    /// The wave that a pack of a strength class is rolled from at a mission level, taken `ahead` levels on
    /// from the level's place in its stage: the pack's tier moves up a step of three waves every three
    /// levels. The place counts from 0 to a stage's length, or to `highest`.
    static int Wave(int level, int strengthClass, int ahead = 0);
    static int Wave(int level, int strengthClass, int ahead, int highest);
    /// The wave that a gate's pack is rolled from at this mission level.
    static int GateWave(int level, const Waypoint& gate);

    void Validate() const override;

protected:
    /// Takes the heroes to another rail, at a point of the scene, unless an enemy is still about: a side
    /// room's doors open only once the fight is over.
    void MoveToLayerWhenClear(int layer, const Ref<GameObject>& point);

private:
    void ArmGates();
    void ReleaseDeadPacks();
    void StepConfusion();
    static float DrawSwapOff();

    CGMMissionRecord record;
    bool ending = false;
};
