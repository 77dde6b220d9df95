#pragma once

#include "core/scene_facts.h"
#include "levels/story_script.h"

class ActiveObject;
class Waypoint;

/// The invaders' ship. The heroes arm themselves, free the smith's apprentice and break the great crystal.
class LS_Level2_Script : public StoryScript, public SceneFacts {
public:
    /// Held until the weapons are taken.
    Ref<Waypoint> firstWaypoint;
    /// The glitter over the rack.
    Ref<GameObject> wpnStandPS;

    // The captives' guards.
    Ref<AIController> slaveOne;
    Ref<AIController> slaveTwo;
    Ref<CharController> Smith;
    /// They run for the quay while the smith talks.
    std::vector<Ref<CharController>> captives;
    /// Held until the smith has gone.
    Ref<Waypoint> SmithWaypoint;

    Ref<AIController> lastGuardOne;
    Ref<AIController> lastGuardTwo;
    Ref<ActiveObject> crystal;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Level2_Script>& type);

    void Event000();
    void ScriptEvent1();
    void Event100();
    void Event1();
    void ScriptEvent100();
    void Event3();
    void Event4();
    void ScriptEvent200();
    void OnCrystalHit(int attackID);

private:
    void AllInPlace();
    void OnSlaveDied();
    void FreeCaptives();
    void BreakCrystal();

    int slavesDead = 0;
};
