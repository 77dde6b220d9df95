#pragma once

#include "engine/scene/game_object.h"

/// A platform that a level script moves by a fixed offset over a fixed time. It stays on the pixel grid, and
/// it takes its riders along by exactly the distance it moves in each step, so that nobody slides off or
/// sinks in while it runs. It does not stop itself: at the end of its time it rests at its offset.
class LiftRide {
public:
    /// Takes the platform's place now as the start. A time of zero or less goes the whole way in the first
    /// step.
    void Start(Ref<GameObject> platform, const Vec3& offset, float seconds);
    /// Those whose local positions follow the platform's; a level script may change them at any time.
    void SetRiders(std::vector<Ref<GameObject>> riders) { this->riders = std::move(riders); }
    bool CarriesRiders() const { return !riders.empty(); }

    /// For the level script's step. Does nothing before Start.
    void Step(float dt);
    /// Leaves the platform where it is; a later Start sets off from there.
    void Stop() { clock = -1; }

    bool IsRunning() const { return clock >= 0; }
    /// Whether the whole time has passed.
    bool HasArrived() const { return IsRunning() && clock >= totalTime; }

private:
    Ref<GameObject> platform;
    std::vector<Ref<GameObject>> riders;
    Vec3 initialPos;
    Vec3 offset;
    float totalTime = 0;
    /// Below zero until it starts.
    float clock = -1;
};
