#pragma once

#include "modes/scalable/random_camp_script.h"

struct CharAndObjectPair;

/// Adventure Mode's raid on a war camp. Besides the way through, the camp has three tents, each a rail of its
/// own, which the heroes may enter and leave only while no enemy is about. Two picked fighters, one of them
/// elite, wait in each tent the first time, with chests; from the third chest opened, each one also pays.
class LS_RandomSkirmishScalable : public RandomCampScript {
public:
    static constexpr int TENTS = 3;
    /// A tent's pack: the first fighters of an elite roll.
    static constexpr size_t TENT_PACK = 2;
    /// The chest from which on every chest pays, and what it pays each hero.
    static constexpr int PAYING_CHEST = 3;
    static constexpr int CHEST_COINS = 40;

    /// Tent n's entry n - 1: where the heroes stand inside it, and where they come out on the way.
    Objects secretLevelEnter;
    Objects secretLevelBack;
    Objects secretLevel1SP;
    Objects secretLevel2SP;
    Objects secretLevel3SP;

    static void Describe(TypeInfo<LS_RandomSkirmishScalable>& type);

    void Validate() const override;

    void OnEnterSecret1() { EnterTent(1); }
    void OnEnterSecret2() { EnterTent(2); }
    void OnEnterSecret3() { EnterTent(3); }
    void OnEnterBack1() { LeaveTent(1); }
    void OnEnterBack2() { LeaveTent(2); }
    void OnEnterBack3() { LeaveTent(3); }
    void ScalableRewardChestEventSpecial(const CharAndObjectPair& pair);
    void EndEvent();

    /// The wave that a tent's pack is rolled from at this mission level: always the strongest class of its
    /// step, a step ahead of the mission.
    static int TentWave(int level);

    int ChestsOpened() const { return chestCounter; }
    bool TentSpawned(int tent) const { return tent == 1 ? spawned1 : tent == 2 ? spawned2 : spawned3; }

private:
    void EnterTent(int tent);
    void LeaveTent(int tent);
    void PrivateSpawnEnemiesInTent(const Objects& points);
    const Objects& TentSpawnPoints(int tent) const;

    bool& SpawnedFlag(int tent);

    /// Whether each tent's pack has been spawned.
    bool spawned1 = false;
    bool spawned2 = false;
    bool spawned3 = false;
    int chestCounter = 0;
};
