#pragma once

/// Moments of the main loop, in the order in which they come.
enum class Phase {
    FrameBegin,   ///< Devices are polled.
    StepBegin,    ///< Before the components' OnStep.
    StepEnd,      ///< After it: physics.
    Pointer,      ///< After the frame's steps, before OnFrame: interface events.
    Animate,      ///< Between OnFrame and OnLateFrame.
    FrameEnd,     ///< After OnLateFrame: sound, particles, visibility.
    SceneLoaded,  ///< A scene's objects have been created, and have not started yet.
    Reset,        ///< World::Reset has destroyed every object; process-wide state returns to its defaults.
};

/// Lets a service join the main loop from its own source file:
/// `const PhaseHook resetHook(Phase::Reset, [] { nextId = 0; });`
class PhaseHook {
public:
    /// Within a phase, a lower `order` runs first.
    PhaseHook(Phase phase, void (*function)(), int order = 0);

    static void Run(Phase phase);
};
