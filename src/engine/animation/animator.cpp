/*
 * Runs a state machine over time and turns its current state into poses and event messages.
 * OnFrame feeds scaled time to Advance, which takes transitions, has RunState move the progress,
 * pose the object and send crossed events, and then follows an ended clip into the next state.
 * Handlers may call Play in the middle of this, so entryCount is compared before and after to
 * notice it. The private steps rely on GetMachine having run.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "engine/animation/poser.h"
#include "engine/animation/state_machine.h"
#include "engine/base/guard.h"

namespace {

/// Bounds the states passed in one advance, in case transitions lead round in a circle.
constexpr int MAX_HOPS = 8;

}  // namespace

Animator::Animator() : poser(std::make_unique<Poser>()) {}
Animator::~Animator() = default;

void Animator::Describe(TypeInfo<Animator>& type) {
    type.Fields(MEMBER(Machine), MEMBER(Clip), MEMBER(StartState), MEMBER(Speed), MEMBER(RealTime),
                MEMBER(FacesViewer), MEMBER(Overrides));
}
REGISTER_COMPONENT(Animator);

// Resolves the machine on first use and keeps it. Clip takes precedence over Machine, and when
// neither yields a machine a single state is built around Clip, so later code always has one. The
// pointer must be set before PickClip reads it.
const StateMachine& Animator::GetMachine() {
    if (machine) return *machine;
    machine = Clip ? nullptr : Machine.Get();
    if (!machine) {
        singleClipMachine = std::make_unique<StateMachine>();
        singleClipMachine->states.emplace_back().clip = Clip;
        machine = singleClipMachine.get();
    }
    for (const StateMachine::Parameter& parameter : machine->parameters) {
        values.push_back({parameter.initial, parameter.initial});
    }
    state = machine->FindState(StartState).value_or(machine->start);
    PickClip();
    return *machine;
}

void Animator::Play(Name wanted) {
    if (wanted != CurrentState()) Play(wanted, 0);
}

void Animator::Play(Name wanted, float normalizedTime) {
    const std::optional<size_t> index = GetMachine().FindState(wanted);
    if (!index) return Log::ErrorOnce("{}: no animation state '{}'", Object().Path(), wanted.View());
    Enter(*index, normalizedTime);
    ShowPose();
}

bool Animator::HasState(Name wanted) {
    return GetMachine().FindState(wanted).has_value();
}

Name Animator::CurrentState() {
    const StateMachine& current = GetMachine();
    return current.states[state].name;
}

void Animator::Enter(size_t index, float normalizedTime) {
    // A prepared clip carries on, and has sent its first events already.
    if (machine->states[state].prepares != index) justEntered = true;
    state = index;
    progress = normalizedTime;
    // Counts each entry, since entering the same state again would not show in `state`.
    ++entryCount;
    PickClip();
}

void Animator::PickClip() {
    const StateMachine::State& current = machine->states[state];
    const auto replaced = Overrides.find(current.slot);
    // An override that is present but unset falls through to the state's own clip, which is how
    // SetOverride restores it.
    clip = (replaced != Overrides.end() && replaced->second ? replaced->second : current.clip).Get();
}

void Animator::Advance(float seconds) {
    GetMachine();
    int hops = 0;
    // Read before the transitions, because taking one changes the state.
    const bool wasPreparing = machine->states[state].prepares.has_value();
    while (hops < MAX_HOPS && TakeTransition()) ++hops;
    // The span that has passed was spent preparing. So a strike is always seen to begin before it lands.
    if (wasPreparing) seconds = 0;
    // With 0.1 seconds left in a clip at speed 1, an advance of 0.3 finishes it and carries 0.2
    // into the `then` state. The body runs once even if the loop above used up the hops.
    do {
        const int entered = entryCount;
        seconds = RunState(seconds);
        if (entryCount != entered) break;
        if (TakeTransition()) {
            // If hops remain, the new state still gets a pass of zero seconds, which shows its
            // pose and sends any opening events still due.
            seconds = 0;
            continue;
        }
        const std::optional<size_t> then = machine->states[state].then;
        const bool ended = !clip || ClipSeconds() + CLIP_TIME_TOLERANCE >= clip->length;
        if (!then || !ended) break;
        Enter(*then, 0);
    } while (++hops <= MAX_HOPS);

    // Latched values fall back only here, after the transitions of this advance have had their
    // chance to see them; `seen` returns to true by its default.
    for (ParameterValue& value : values) value = {value.next, value.next};
}

bool Animator::TakeTransition() {
    const auto holds = [this](const StateMachine::Condition& condition) {
        return condition.Holds(values[condition.parameter].current);
    };
    // The first transition in the machine's order that holds wins; one without conditions only
    // waits for the progress to reach `after`.
    for (const StateMachine::Transition& transition : machine->states[state].transitions) {
        if (progress < transition.after || !std::ranges::all_of(transition.conditions, holds)) continue;
        Enter(transition.to, 0);
        return true;
    }
    return false;
}

float Animator::RunState(float seconds) {
    if (!clip) return seconds;
    const AnimationClip& running = *clip;
    const StateMachine::State& current = machine->states[state];
    float speed = current.speedParameter ? std::max(0.f, values[*current.speedParameter].current) : 1;
    if (current.prepares) speed = 0;

    const double from = progress * running.length;
    const double to = from + std::max(0.f, seconds) * speed;
    if (to > from) progress = to / running.length;
    // Cleared before posing and sending, so that a state entered by a handler keeps its own flag.
    const bool includeFrom = std::exchange(justEntered, false);
    // The pose comes first: handlers put things at sockets.
    const int entered = entryCount;
    ShowPose();
    if (entryCount == entered) SendEvents(running, from, progress * running.length, includeFrom);
    // Clip seconds past the end become real seconds again: length 1, speed 2, from 0.8 with 0.3 to
    // run reaches 1.4, which leaves 0.2. The clamp stops a clip that ended earlier from returning
    // more than it was given.
    return speed > 0 ? Clamp(static_cast<float>(to - running.length) / speed, 0, seconds) : 0;
}

void Animator::SendEvents(const AnimationClip& source, double from, double to, bool includeFrom) {
    if (source.events.empty()) return;
    const int entered = entryCount;
    // The window leaves out its start and includes its end, both shifted by the tolerance, so
    // adjoining spans do not send an event twice. A freshly entered state moves the start back to
    // catch events right on it.
    from += includeFrom ? -CLIP_TIME_TOLERANCE : CLIP_TIME_TOLERANCE;
    to += CLIP_TIME_TOLERANCE;
    const int firstLap = source.loop ? std::max(0, static_cast<int>(from / source.length)) : 0;
    const int lastLap = source.loop ? static_cast<int>(to / source.length) : 0;
    // For a looping clip of length 1 run from 0.9 to 2.1, laps 0 to 2 are tried and an event at
    // 0.5 is sent once, at 1.5.
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : source.events) {
            const double time = lap * static_cast<double>(source.length) + event.time;
            if (time <= from || time > to) continue;
            // Tested before each send, because an earlier handler may have entered a state or
            // switched the object off.
            if (entryCount != entered || !Object().ActiveInHierarchy()) return;
            const Ref<GameObject> object = event.object.Get();
            Object().Send(event.message.View(),
                          MessageArgument::AnyOf(event, event.intParameter, event.floatParameter,
                                                 event.stringParameter, event.sound, object));
        }
    }
}

float Animator::ClipSeconds() const {
    return static_cast<float>(progress * clip->length);
}

void Animator::ShowPose() {
    if (!clip || Object().IsTemplate()) return;
    Guarded("Animator", "posing", [this] { poser->Apply(Object(), *clip, ClipSeconds(), mirrored); });
}

void Animator::SetFloat(Name parameter, float value) {
    const std::optional<size_t> index = GetMachine().FindParameter(parameter);
    if (!index) return;
    const StateMachine::Parameter& declared = machine->parameters[*index];
    ParameterValue& kept = values[*index];
    kept.next = value;
    // A latched parameter set to 1 and back to its initial 0 before an advance keeps 1 as current
    // and only notes 0 in `next`, so the transitions still see the brief signal.
    if (declared.latched && !kept.seen && value == declared.initial) return;
    if (value != kept.current) kept.seen = false;
    kept.current = value;
}

float Animator::GetFloat(Name parameter) {
    if (const std::optional<size_t> index = GetMachine().FindParameter(parameter))
        return values[*index].current;
    return clip && !machine->states[state].prepares ? clip->CurveAt(parameter, ClipSeconds()) : 0;
}

void Animator::SetOverride(Name slot, const Asset<AnimationClip>& replacement) {
    const StateMachine& current = GetMachine();
    Overrides[slot] = replacement;
    if (current.states[state].slot != slot) return;
    // Progress is kept, so the replacement goes on at the same share of its length.
    PickClip();
    ShowPose();
}

Asset<AnimationClip> Animator::ClipIn(Name slot) {
    const std::vector<StateMachine::State>& states = GetMachine().states;
    const auto user = std::ranges::find(states, slot, &StateMachine::State::slot);
    if (user == states.end()) return {};
    const auto replaced = Overrides.find(slot);
    return replaced != Overrides.end() && replaced->second ? replaced->second : user->clip;
}

Name Animator::SlotOf(Name wanted) {
    const std::optional<size_t> index = GetMachine().FindState(wanted);
    return index ? machine->states[*index].slot : Name();
}

std::vector<Animator::Slot> Animator::Slots() {
    std::vector<Slot> slots;
    for (const StateMachine::State& each : GetMachine().states) {
        const bool listed = std::ranges::find(slots, each.slot, &Slot::name) != slots.end();
        if (each.clip && !listed) slots.push_back({each.slot, each.clip});
    }
    return slots;
}

void Animator::OnStart() {
    GetMachine();
    ShowPose();
}

void Animator::OnFrame() {
    const float seconds = (RealTime ? Clock::RealDelta() : Clock::Delta()) * Speed;
    // A zero span is skipped altogether, so transitions and latched parameters wait too while time
    // stands still.
    if (seconds > 0) Advance(seconds);
}

void Animator::OnLateFrame() {
    const bool facesLeft = FacesViewer && Object().Forward().x < -0.01f;
    // Stores the new side and poses again only if it differs from the old one, because posing on
    // every frame is already RunState's work.
    if (std::exchange(mirrored, facesLeft) != facesLeft) ShowPose();
}

void Animator::Validate() const {
    const StateMachine* declared = Machine.Get();
    if (!Machine && !Clip) Complain("expected a Machine or a Clip");
    if (!declared) return;
    if (!StartState.Empty() && !declared->FindState(StartState))
        Complain("no state '" + StartState.Text() + "'");
    for (const auto& [slot, replacement] : Overrides) {
        if (std::ranges::find(declared->states, slot, &StateMachine::State::slot) == declared->states.end()) {
            Complain("no slot '" + slot.Text() + "'");
        }
    }
}
