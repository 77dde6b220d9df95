#pragma once

#include "core/objects/waypoint.h"
#include "core/scene_facts.h"
#include "levels/story_script.h"

class BreakableObject;

/// The besieged tavern: waves before each of two doors, then two berserkers and the captives behind them.
class LS_Tavern : public StoryScript, public SceneFacts {
public:
    /// They hide the rooms behind the front and the middle door.
    Ref<GameObject> VisBlocker;
    Ref<GameObject> VisBlocker2;

    Ref<Waypoint> firstwavesWaypoint;
    Waypoint::Objects firstwaveEnemies;
    /// One for each enemy of a wave, in order. The other waves draw theirs at random.
    Waypoint::Objects firstwaveSpawnpoints;
    Ref<Waypoint> frontDoorWaypoint;
    Ref<BreakableObject> doorObject;

    Ref<Waypoint> secondwavesWaypoint;
    Waypoint::Objects secondwaveEnemies;
    Waypoint::Objects secondwaveSpawnpoints;
    Ref<Waypoint> midDoorWaypoint;
    Ref<BreakableObject> midDoorObject;

    /// In pairs, of which one is shown.
    std::vector<Ref<GameObject>> captives;
    Ref<ScriptController> bersOne;
    Ref<GameObject> bersOneJumpPoint;
    /// The boss, where he takes off, and where he drops back in.
    Ref<ScriptController> bersTwo;
    Ref<GameObject> bersTwoJumpPoint;
    Ref<GameObject> bersJumpPoint3;
    Waypoint::Objects lastwaveEnemies;
    Waypoint::Objects lastwaveSpawnpoints;

    // What the scene tells of itself.
    Objects Things(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Tavern>& type);

    void OnCreate() override;
    void OnStep() override;
    void Validate() const override;

    void Event000();
    void Event1();
    void FrontDoorBroken();
    void Event3();
    void Event6();
    void MidDoorBroken();
    void ActivateCaptives();
    void BerserkHitEvent();
    void Event3000();
    void Event3001();
    void BossEvent();
    void Event1003();
    void Event1004();
    void Event1000();
    void Event1001();
    void Event1002();
    void EventEnd() {}

private:
    static constexpr int NOT_RUNNING = -1;

    void WatchWaves();
    void WatchBoss();
    void FreeCaptives();

    /// The waves begun so far.
    int firstWaveRotation = NOT_RUNNING;
    int secondWaveRotation = NOT_RUNNING;
    /// Above 0 when a last wave is due.
    int lastEncounterRound = NOT_RUNNING;
    bool lastEncounterActive = false;
    /// He is back from an escape.
    bool finalBossActive = false;
    /// The leap of this escape has begun.
    bool finalBossClicked = false;
    bool rewardOffered = false;
};
