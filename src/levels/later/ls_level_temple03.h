#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "levels/later/lift_ride.h"
#include "levels/later/ls_old_dude.h"
#include "levels/story_script.h"

class AIController;
class ChestScript;
class Waypoint;

/// The bottom of the temple: the founders' tombs, the chasm with its crystal golems, and Dov'Ireziz. When the
/// heroes have taken it into themselves the mage comes down after them with two soldiers, and the level
/// ends when they and everything else that was called up are dead.
class LS_LevelTemple03 : public StoryScript {
public:
    /// The old hunter's side story reads it: the First Hunter's name is known.
    static constexpr std::string_view sOldHunterAnswer = LS_OldDude::sAnswer;
    static constexpr float LIFT_DROP = 5.33f;

    Ref<GameObject> liftMover;
    float moveTotalTime = 4;
    bool AttachPlayerToMover = false;
    /// Keeps the heroes from the chasm until its first guards are dead.
    Ref<GameObject> chasmBlocker;
    /// Inactive until the lightning calls them down.
    Ref<AIController> golem0;
    Ref<AIController> golem1;
    Template smallLightningSfx;
    /// Holds the camera until the golems wake.
    Ref<Waypoint> chasmWP;
    Ref<ChestScript> chestScript;
    /// Where Dov'Ireziz is touched.
    Ref<GameObject> dozadiruzuzTrigger;
    /// Inactive until after the absorption.
    Ref<ScriptController> zuzodiSC;
    Ref<ScriptController> enemy01;
    Ref<ScriptController> enemy02;
    Asset<AudioClip> bossMusicIntro;
    Asset<AudioClip> bossMusic;

    static void Describe(TypeInfo<LS_LevelTemple03>& type);

    void OnStep() override;

    void Event000();
    void EventChasmEncounter();
    void EventBattleChasm();
    void Event201();
    void Event200();
    void OnRead00();
    void OnRead01();
    void OnRead02();
    void OnRead03();
    void ItemChestEvent();
    void Event500();
    void DozadiruzuzActivate();
    void ScriptEvent1();
    void Event100();
    void Event1();
    void Event5();
    void Event2();
    void Event3();
    void Event4();

    bool IsLiftMoving() const { return ride.IsRunning(); }
    bool IsFinalBattleOn() const { return finalBattleIsOn; }

private:
    void Absorb();
    void EndLevel();
    static void Inscription(LocMID text, const std::string& english);

    LiftRide ride;
    std::vector<Ref<GameObject>> playerTransforms;
    bool finalBattleIsOn = false;
};
