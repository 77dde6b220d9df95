/*
 * Animates a light in two independent ways on every step: Wobble moves its object between random
 * offsets, and CycleColors sets its tint from a repeating phase. OnStart must run first, since it
 * finds the light and records the resting place.
 */
#include "core/props/light_controller.h"

#include "engine/base/random.h"
#include "engine/render/light.h"

void LightController::Describe(TypeInfo<LightController>& type) {
    type.Fields(MEMBER(colors), MEMBER(colorTimes), MEMBER(CycleTime), MEMBER(jitter), MEMBER(jitterStep));
}
REGISTER_COMPONENT(LightController);

void LightController::OnStart() {
    myLight = GetComponent<Light>();
    originalPos = lastPos = targPos = Object().LocalPosition();
    jitterTimer = jitterStep + 0.1f;  // overdue, so that the first step picks an offset
}

void LightController::OnStep() {
    Wobble();
    CycleColors();
}

void LightController::Wobble() {
    jitterTimer += Clock::STEP;
    if (jitterTimer > jitterStep) {
        jitterTimer -= jitterStep;
        // The old target becomes the new start, so the path has no jump. Targets are measured from
        // originalPos, not from the last one, so the light cannot drift away.
        lastPos = targPos;
        for (int axis = 0; axis < 3; ++axis)
            targPos[axis] = originalPos[axis] + Random::Range(-1.f, 1.f) * jitter[axis];
    }
    Object().SetLocalPosition(Lerp(lastPos, targPos, jitterTimer / jitterStep));
}

// Finds the span that holds the phase and blends its two colours. With times 0, 0.25 and 1, phase
// 0.5 lies in the second span, a third of the way from colour 1 to colour 2. A phase outside every
// span leaves the tint as it was.
void LightController::CycleColors() {
    phase += Clock::STEP / CycleTime;
    if (phase > 1) phase -= 1;
    for (size_t i = 0; i + 1 < colorTimes.size(); ++i) {
        if (phase < colorTimes[i] || phase >= colorTimes[i + 1]) continue;
        myLight->Tint =
            Lerp(colors.at(i), colors.at(i + 1), InverseLerp(colorTimes[i], colorTimes[i + 1], phase));
        return;
    }
}

void LightController::Validate() const {
    if (!GetComponent<Light>()) Complain("needs a Light on its object");
    if (colors.size() != colorTimes.size()) Complain("expected one of colorTimes for each of colors");
}
