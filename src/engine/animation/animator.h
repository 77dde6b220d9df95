#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

class Poser;
struct StateMachine;

/// Plays clips on its object and those below it, as a state machine directs. There are no cross-fades.
/// Every call works from the moment the component exists, before OnCreate too.
class Animator : public Component {
public:
    /// A clip of the state machine under the name by which it can be replaced.
    struct Slot {
        Name name;
        Asset<AnimationClip> baseClip;
    };

    Asset<StateMachine> Machine;
    /// Instead of a machine: the one clip to play.
    Asset<AnimationClip> Clip;
    /// Instead of the machine's own start.
    Name StartState;
    /// How fast it runs by itself; at 0 only Advance moves it.
    float Speed = 1;
    /// Runs on while the game is paused.
    bool RealTime = false;
    /// While the object faces left the skeleton is mirrored, so the viewer sees the same side either way.
    bool FacesViewer = false;

    Animator();
    ~Animator() override;
    static void Describe(TypeInfo<Animator>& type);

    /// Enters the state unless it is the current one. Its pose and curves show at once; its events, those at
    /// time 0 too, wait for the next advance.
    void Play(Name state);
    /// Enters the state at a share of its length, even if it is the current one.
    void Play(Name state, float normalizedTime);
    bool HasState(Name state);
    Name CurrentState();
    /// 1 at the end of the clip; it goes on counting afterwards.
    float NormalizedTime() const { return static_cast<float>(progress); }

    /// Moves on by any span, whatever Speed is: takes the transitions that apply and sends every event that
    /// is crossed, in order. When a handler starts another state, the rest of the old clip's events are
    /// dropped.
    void Advance(float seconds);

    // A parameter that the machine does not declare is ignored.
    void SetFloat(Name parameter, float value);
    void SetInteger(Name parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(Name parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
    /// A parameter, or else a curve of the current clip, or else exactly 0.
    float GetFloat(Name parameter);

    /// Replaces a slot's clip for this animator, also while it plays; no clip restores the machine's own.
    void SetOverride(Name slot, const Asset<AnimationClip>& clip);
    /// What the slot plays now; unset when the machine has no such slot.
    Asset<AnimationClip> ClipIn(Name slot);
    /// Empty when there is no such state.
    Name SlotOf(Name state);
    /// In the order of the machine's states. A state that names no slot has one of its own name.
    std::vector<Slot> Slots();

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void Validate() const override;

private:
    struct ParameterValue {
        float current = 0;
        /// What a latched parameter becomes after the next advance.
        float next = 0;
        bool seen = true;
    };

    const StateMachine& GetMachine();
    void Enter(size_t index, float normalizedTime);
    void PickClip();
    bool TakeTransition();
    /// Returns the seconds that are left over after the end of the clip.
    float RunState(float seconds);
    void SendEvents(const AnimationClip& source, double from, double to, bool includeFrom);
    void ShowPose();
    float ClipSeconds() const;

    std::map<Name, Asset<AnimationClip>> Overrides;

    const StateMachine* machine = nullptr;
    std::unique_ptr<StateMachine> singleClipMachine;
    std::unique_ptr<Poser> poser;
    std::vector<ParameterValue> values;
    size_t state = 0;
    /// Null while the state has none.
    const AnimationClip* clip = nullptr;
    double progress = 0;
    /// The events at the present time have not been sent yet.
    bool justEntered = true;
    int entryCount = 0;
    bool mirrored = false;
};
