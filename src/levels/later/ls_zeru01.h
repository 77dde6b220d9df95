#pragma once

#include "core/objects/waypoint.h"
#include "engine/scene/template.h"
#include "levels/story_script.h"

class Special_ManaColumnScript;
class Special_ZeruArmyController;
class Script_HealingStation;

/// The assault on Zeru. Two armies clash behind the fight; an archer of the city shows the way over the
/// bridge; beyond it the enemy comes in two waves, a mage wakes two golems at the mana column, whose
/// lightning strikes at the heroes while the golems stand, and at the gates a mage and his knights come
/// out to meet them.
class LS_Zeru01 : public StoryScript {
public:
    Ref<ScriptController> archerSC;
    Waypoint::Objects afterBridgeSpawnPoints;
    Waypoint::Objects afterBridgeRot0;
    Waypoint::Objects afterBridgeRot1;
    Ref<Waypoint> afterBridgeWP;
    Ref<GameObject> afterbridgeBlocker;
    Ref<CharController> golem0;
    Ref<CharController> golem1;
    Template lightningFX;
    Template newlightningFX;
    Template subtleLightningFX;
    Ref<CharController> vererudColumn;
    Ref<Waypoint> columnWP;
    /// Where every bolt of the column starts.
    Ref<GameObject> column;
    Ref<Special_ManaColumnScript> manaColumnScript;
    Ref<ScriptController> lastZuzodi;
    Ref<ScriptController> lastKnight0;
    Ref<ScriptController> lastKnight1;
    Ref<Script_HealingStation> healingStation;

    static constexpr float STRIKE_INTERVAL = 5;
    /// Between a strike's warning and the bolt.
    static constexpr float STRIKE_WARNING = 3;
    static constexpr float STRIKE_LENGTH = 20;

    static void Describe(TypeInfo<LS_Zeru01>& type);

    void OnStep() override;
    void OnBackgroundLoaded(Ref<BackgroundCamera> camera) override;

    void Event000();
    void EventClash();
    void Event100();
    void EventClash2();
    void BridgeEvent();
    void Event1();
    void OnAfterBridge();
    void OnColumnReach();
    void Event2();
    void Event3();
    void Event4();
    void EventHealingStation();
    void EventEnd();
    void Event5();
    void FinishLevel();

    Ref<Special_ZeruArmyController> EnemyArmy() const { return armyEnemy; }
    Ref<Special_ZeruArmyController> FriendlyArmy() const { return armyFriends; }
    bool IsColumnFightOn() const { return columnFight; }

private:
    void StepRotations();
    void StepColumnFight();
    void WakeGolem(CharController& golem);
    /// The mage vanishes and comes back at this x.
    void TeleportMage(float x);
    /// The column warns of its bolt, which comes down on the line to the player a moment later.
    void AnnounceStrike();
    void Strike(const Vec3& from, const Vec3& to);

    Ref<Special_ZeruArmyController> armyEnemy;
    Ref<Special_ZeruArmyController> armyFriends;
    int waveRotation = -1;
    bool columnFight = false;
    float lightningTimer = STRIKE_INTERVAL;
};
