/*
 * Fades a column's colour and light between their starting values and black, using one timer that
 * runs up to darken and down to light up. StartFade and FadeIn set the timer and its direction,
 * and OnStep moves it until the end is reached and the direction returns to 0. OnStart must run
 * first, since ShowDarkness works from the values it records.
 */
#include "camera_fx/special_mana_column_script.h"

#include "camera_fx/progress.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

void Special_ManaColumnScript::Describe(TypeInfo<Special_ManaColumnScript>& type) {
    type.Fields(MEMBER(myLight), MEMBER(forceStream), MEMBER(fadeTime), MEMBER(startFaden));
    type.Handlers(MEMBER(StartFade), MEMBER(FadeIn));
}
REGISTER_COMPONENT(Special_ManaColumnScript);

void Special_ManaColumnScript::OnStart() {
    initialBColor = GetComponent<Renderer>()->GetMaterial().GetColor("_ColorB");
    initialIntensity = myLight->Intensity;
    if (!startFaden) return;
    // Must follow the two reads above, or the column would remember darkness as its lit state.
    ShowDarkness(1);
    forceStream->Object().SetActive(false);
}

void Special_ManaColumnScript::StartFade() {
    fadeTimer = 0;
    fadeDir = 1;
    forceStream->Object().SetActive(false);
}

void Special_ManaColumnScript::FadeIn() {
    fadeTimer = fadeTime;
    fadeDir = -1;
    forceStream->Object().SetActive(true);
}

void Special_ManaColumnScript::OnStep() {
    if (fadeDir == 0) return;
    fadeTimer += Clock::STEP * static_cast<float>(fadeDir);
    ShowDarkness(Progress(fadeTimer, fadeTime));
    // The end depends on the direction: with fadeTime at 0.3, darkening stops at 0.3 or above and
    // lighting up at 0 or below.
    if (fadeDir > 0 ? fadeTimer >= fadeTime : fadeTimer <= 0) fadeDir = 0;
}

void Special_ManaColumnScript::ShowDarkness(float darkness) {
    GetComponent<Renderer>()->GetMaterial().SetColor("_ColorB", Lerp(initialBColor, Colors::Black, darkness));
    myLight->Intensity = initialIntensity * (1 - darkness);
}
