#pragma once

#include "core/scene_facts.h"
#include "levels/later/lift_ride.h"
#include "levels/story_script.h"

class ActiveObject;
class AudioSource;

/// The bottom of the lift shaft. Pulling the rope sets the winch turning, which calls two waves of crawlers
/// down the shaft; once they are dead the lift carries the heroes up to the mage's hall.
class LS_Mines15 : public StoryScript, public SceneFacts {
public:
    /// The rope, inactive until the heroes reach the winch.
    Ref<ActiveObject> trigger;
    /// The winch's hanging weights, which sway while it runs.
    Ref<GameObject> p0;
    Ref<GameObject> p1;
    /// The winch's wheel.
    Ref<GameObject> rotator;
    Ref<GameObject> liftPlatform;
    Ref<GameObject> crawlerTemplate;
    /// Up the shaft, where the crawlers drop from.
    std::vector<Ref<GameObject>> spawnPointsAir;
    Ref<AudioSource> elevatorAudioSource;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Mines15>& type);

    void OnCreate() override;
    void OnStep() override;

    void Event000();
    void EventEnd();
    void EventRopeActive();
    void Event500();
    void Event1000();

private:
    void TurnWinch(float dt);
    void RaiseLift(float dt);
    void RunWaves();

    bool animActive = false;
    float p0f = 0;
    float p1f = 0;
    /// Seconds that the winch has run.
    float myTimer = 0;
    bool finalMovement = false;
    /// Where the platform comes to rest, in the level's frame.
    float destY = -2.72f;
    /// Waves brought in so far; below zero while none is due.
    int enemyRotation = -1;
    LiftRide ride;
};
