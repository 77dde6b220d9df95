#pragma once

#include "engine/scene/template.h"
#include "levels/later/lift_ride.h"
#include "levels/story_script.h"

class AudioSource;

/// The old temple's gates. The heroes fight their way up to them, and a blue-robed mage who speaks their
/// tongue comes after them. His spell breaks on the shield that each of them suddenly wears; as he makes
/// ready to finish them, the ancient lift under their feet wakes with lightning and carries them down, out
/// of his reach, while his soldiers run after it.
class LS_LevelTemple : public StoryScript {
public:
    /// The mage's spell.
    static constexpr int SPELL_ATTACK = 7;

    /// Keeps the heroes from the gates until the last of the guards there is dead.
    Ref<GameObject> gatesBlocker;
    /// Inactive until he comes.
    Ref<ScriptController> zuzodiSC;
    /// Inactive until they chase the lift.
    Ref<ScriptController> enemySC00;
    Ref<ScriptController> enemySC01;
    Template shieldFX;
    Ref<GameObject> liftMover;
    float moveTotalTime = 4;
    /// Whether the heroes ride the lift; set as it starts.
    bool AttachPlayerToMover = false;
    Ref<GameObject> liftVFX;
    Ref<GameObject> liftLightning;
    Ref<AudioSource> liftSoundSrc;

    static void Describe(TypeInfo<LS_LevelTemple>& type);

    void OnStep() override;

    void Event000();
    void EventGatesFree();
    void StartEndLevel();
    void Event5();
    void Event100();
    void Event6();
    void DlgEvent0();
    void Event7();
    void Event8();
    void Event9();
    void Event91();
    void Event10();
    void Event11();
    void Event12();
    void Event13();

    const std::vector<Ref<GameObject>>& PlayerTransforms() const { return playerTransforms; }
    bool IsLiftMoving() const { return ride.IsRunning(); }

private:
    void FillPlayerTransforms();
    void OneInPlace();
    void TurnHeroesLeft();
    void StartLift();

    LiftRide ride;
    /// Player 1 and, when present, player 2.
    std::vector<Ref<GameObject>> playerTransforms;
    /// The heroes and the mage who have reached their places for the talk.
    int inPlace = 0;
};
