#pragma once

#include "engine/scene/template.h"
#include "levels/story_script.h"

class Waypoint;

/// The bridge over the Great Fissure. A crystal golem in a blue shield holds its near end: a party whose
/// weapons cannot hurt shields lands five blows on it in vain and turns back. Once they can, they fight it,
/// cross, and beat the keeper of the far end with a second golem at his side.
class LS_LevelBridge : public StoryScript {
public:
    static constexpr int BLOWS_BEFORE_GIVING_UP = 5;

    Ref<CharController> entranceGolem;
    Template shieldFX;
    Ref<CharController> endBoss;
    Ref<CharController> endGolem;
    /// Keeps the heroes off the bridge until the golem has fallen.
    Ref<GameObject> StartBlockVolume;
    /// Keeps them from going back once all are over.
    Ref<GameObject> EndBlockVolume;
    /// On the bridge; held until every hero has passed it.
    Ref<Waypoint> checkpoint;

    static void Describe(TypeInfo<LS_LevelBridge>& type);

    void OnStep() override;

    void Event000();
    void OnGolemHit(int attackID);
    void Event1();
    void FirstBlockerEvent();
    void EventUpbridge();
    void EventBossEncounter();
    void OnBossDied();
    void EventArmorPickup();
    void EventEnd();

    int BlowsOnTheShield() const { return golemHitCounter; }

private:
    /// Whether the weapon either player holds as the scene starts can hurt shields.
    static bool PartyCanPierceShields();
    bool AllPlayersAcross() const;

    int golemHitCounter = 0;
    bool upbridgeCheck = false;
};
