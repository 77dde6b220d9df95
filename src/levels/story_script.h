#pragma once

#include "camera_fx/fx_params.h"
#include "core/level_script.h"
#include "core/objects/script_controller.h"
#include "engine/scene/template.h"
#include "items/equipment_types.h"

class AIController;

/// The base of the story's level scripts: the steps that several of them take alike.
///
/// An `actor` is any component of a character, and positions are in the level root's frame. Puppets obey
/// only in script mode or after TakeControl.
class StoryScript : public LevelScript {
public:
    static void Describe(TypeInfo<StoryScript>& type);

    /// The characters in play, player 1 first.
    static std::vector<Ref<CharController>> Players();
    /// Player 2, at index 1, is absent in a one-player game.
    static Ref<CharController> Player(int index = 0);

    static Ref<ScriptController> Puppet(Ref<Component> actor);
    /// Turns the brain off and the puppet on, for an actor who is shown after script mode has begun.
    static void TakeControl(Ref<Component> actor);
    /// Each sends the numbered event on arrival. y is ignored.
    static void WalkTo(Ref<Component> actor, const Vec3& target, int evtID = NO_EVENT);
    static void RunTo(Ref<Component> actor, const Vec3& target, int evtID = NO_EVENT);
    /// The same, at the actor's own depth.
    static void WalkToX(Ref<Component> actor, float x, int evtID = NO_EVENT);
    static void RunToX(Ref<Component> actor, float x, int evtID = NO_EVENT);

    /// Sets the side of the character and of its brain together.
    static void SetFriendly(Ref<Component> actor, bool friendly);
    /// Wakes brains that were placed friendly with AggroOnAttack.
    static void TurnHostile(const std::vector<Ref<AIController>>& brains);
    /// Fells a character with an ordinary hit from the right, whatever life and shields it has.
    static void KnockOut(Ref<CharController> victim, Ref<CharController> attacker = {});
    /// Puts a shield effect on the character, upright even if the character is turned.
    static void ShowShield(Ref<CharController> character, const Template& look, const FXParams& params);
    /// A bolt of the library's blue lightning.
    static void SpawnLightning(const Vec3& from, const Vec3& to, float seconds);

    /// Queues the lines, each after the same delay. The last one ends in the event.
    void PlayLines(std::initializer_list<LocMID> lines, float delay, int evtID = NO_EVENT);

    /// Weapons rolled from now on may have the property: each player who plays keeps it in the record, and
    /// gets one new weapon that has it, in the new-item dialog, which may let him sell it at once.
    static void GrantWeaponProperty(WeaponRollAttribute property, bool discardAllowed = false);

    /// Replaces the tune at once, at its own pitch.
    static void PlayMusic(const Asset<AudioClip>& tune);

    /// For OnStep, in a scene that player 1 may skip by holding Start.
    static void FinishOnSkipKey();
    /// Finishes the level with the fade but without the wait before it.
    static void SkipToNextLevel();
};
