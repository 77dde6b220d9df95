#pragma once

/// Game time. A frame always stands for 1/60 s of real time, however long it took to compute, so a run is
/// the same with or without a window.
class Clock {
public:
    static constexpr float STEP = 0.02f;
    static constexpr float FRAME = 1.f / 60;

    /// Scaled seconds: STEP during a simulation step, otherwise this frame's share.
    static float Delta() { return inStep ? STEP : FRAME * scale; }
    static float RealDelta() { return FRAME; }
    /// Scaled seconds since the program started.
    static float Now() { return static_cast<float>(scaledTime); }
    static float RealNow() { return static_cast<float>(frameCount / 60.0); }
    /// 0 until the first frame begins.
    static int FrameCount() { return frameCount; }
    static int StepCount() { return stepCount; }
    static bool InStep() { return inStep; }

    static float Scale() { return scale; }
    /// At 0 no steps run, while frames go on. At 1.2 there is exactly one step in every frame.
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

private:
    friend class World;

    static void BeginFrame();
    /// Whether the frame holds another simulation step.
    static bool BeginStep();
    static void EndStep() { inStep = false; }
    static void Reset();

    static inline float scale = 1;
    static inline double scaledTime = 0;
    static inline int unsteppedTicks = 0;
    static inline int frameCount = 0;
    static inline int stepCount = 0;
    static inline bool inStep = false;
};
