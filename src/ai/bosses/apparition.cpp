/*
 * Moves a dissolve timer between timerStart and timerEnd, and derives the body's dissolve, its
 * shadows, the light and the sword's visibility from it. OnStart must come first, as it gathers
 * the renderers and the original brightness that later steps use.
 */
#include "ai/bosses/apparition.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"

void Apparition::Describe(TypeInfo<Apparition>& type) {
    type.Fields(MEMBER(appear), MEMBER(timerStart), MEMBER(timerEnd), MEMBER(sword), MEMBER(myLight));
}

void Apparition::OnStart() {
    timer = timerStart;
    origIntensity = std::exchange(myLight->Intensity, 0);
    body = DissolvingBody(Object(), sword);
    mySwordRenderer = sword->GetComponentInChildren<Renderer>();
    origSwordEmissiveColor = mySwordRenderer->GetMaterial().GetColor("_EmissionColor");
    SetSwordGlow(0.5f);
    sword->SetActive(false);
    if (appear <= 0) return;
    // It may be drawn before its first step.
    body.SetDissolve(timer);
    body.SetShadows(false);
}

void Apparition::SetSwordGlow(float share) {
    mySwordRenderer->GetMaterial().SetColor("_EmissionColor", origSwordEmissiveColor * share);
}

// Resets the timer as well, because OnStep vanishes only while it is below timerStart.
void Apparition::AppearBack() {
    appear = -1;
    timer = timerEnd;
    body.SetShadows(false);
}

void Apparition::OnStep() {
    if (!(appear > 0 && timer > timerEnd) && !(appear < 0 && timer < timerStart)) return;
    // A negative `appear` makes the timer rise. At speed 1 the default way from 2 to -1 takes
    // three seconds.
    timer -= Clock::STEP * static_cast<float>(appear);

    // The sword comes last and goes first.
    const bool nearlyWhole = timer <= timerEnd + 0.3f;
    // With timerEnd at -1 the sword switches at -0.7: on when appearing, off when vanishing.
    if (nearlyWhole == (appear > 0)) sword->SetActive(nearlyWhole);
    if (timer <= timerEnd) body.SetShadows(true);
    body.SetDissolve(timer);
    myLight->Intensity = InverseLerp(timerStart, timerEnd, timer) * origIntensity;
}
