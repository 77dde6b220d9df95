#pragma once

#include "levels/story_script.h"

class SpriteAnimationController;
class UICustomPopup;
class Waypoint;

/// The attack on the village. It cannot be won: whether the Vererud falls or a player does, lightning strikes
/// every player down and the story goes on.
class LS_Level1_Script : public StoryScript {
public:
    Ref<CharController> vererud;
    /// Holds the camera until the rubble has been searched.
    Ref<Waypoint> blockWaypoint0;
    /// Marks the rubble until then.
    Ref<GameObject> newItemPS;
    std::vector<Ref<SpriteAnimationController>> crows;
    Ref<GameObject> crowsTrigger;
    /// The fleeing villagers.
    std::vector<Ref<ScriptController>> beginningGirsRun;
    Ref<ScriptController> beginningStrongman;
    Ref<ScriptController> beginningTeacher;
    Asset<AudioClip> evilLaugh;
    Ref<GameObject> bloodDecal;
    Ref<UICustomPopup> adrenalineHintObj;

    static void Describe(TypeInfo<LS_Level1_Script>& type);

    void OnStep() override;

    void Event000();
    void Event20();
    void Event21();
    void Event22();
    void Event1();
    void EventTip();
    void ReachedNewWpn();
    void ScriptEvent1();
    void AdrenalineHelpEvent();
    void CrowsFlyEvent();
    void Event500();
    void Event002();
    void Event003();
    void ScriptEvent666();
    void Event100();

private:
    void WatchVererud();
    void OnVererudDie();
    void OnPlayerDie();
    void EndInLightning();
    void KillPlayer(Ref<CharController> playerChar);
    void StaggerCrows();
    void FlyCrows();

    bool watchingVererud = false;
    bool ended = false;
    bool crowsMoving = false;
    /// Seconds since the flock took off.
    float crowsTimer = 0;
    size_t crowsCounter = 0;
    int frameNumber = 0;
};
