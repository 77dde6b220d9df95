/*
 * Fades the glow of a column's models in and out and swaps its intact parts for broken ones.
 * FadeIn and FadeOut only set a direction and a timer; OnStep does the fading until it passes
 * either end. OnCreate must come first, as it gathers the renderers and the colour that SetAlpha
 * scales.
 */
#include "core/props/special_activatable_column.h"

#include "core/level_settings.h"
#include "engine/render/model_renderer.h"

namespace {

constexpr Name GLOW_COLOR = "_ColorB";

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) object->SetActive(active);
}

}  // namespace

void Special_ActivatableColumn::Describe(TypeInfo<Special_ActivatableColumn>& type) {
    type.Fields(MEMBER(intacts), MEMBER(broken), MEMBER(pulseEffect), MEMBER(pulseOrigin), MEMBER(fadeTime),
                MEMBER(jitter));
}
REGISTER_COMPONENT(Special_ActivatableColumn);

void Special_ActivatableColumn::OnCreate() {
    for (GameObject* child : Object().ChildView()) {
        if (const auto renderer = child->GetComponent<ModelRenderer>()) renderers.push_back(renderer);
    }
    // Read before SetAlpha(0) blackens the materials. The first renderer's colour serves for all,
    // so at least one direct child needs a ModelRenderer; at() throws otherwise.
    origColor = renderers.at(0)->GetMaterial().GetColor(GLOW_COLOR);
    SetAllActive(broken, false);
    SetAlpha(0);
    jitter->SetActive(false);
}

// The share dims the glow towards black; the models do not become transparent.
void Special_ActivatableColumn::SetAlpha(float alpha) {
    const Color glow = Lerp(Colors::Black, origColor, alpha);
    for (const Ref<ModelRenderer>& renderer : renderers) renderer->GetMaterial().SetColor(GLOW_COLOR, glow);
}

void Special_ActivatableColumn::FadeIn() {
    FadeDir = 1;
    fadeTimer = 0;
}

void Special_ActivatableColumn::FadeOut() {
    FadeDir = -1;
    // Starts from full glow whatever the present brightness, just as FadeIn starts from black.
    fadeTimer = fadeTime;
}

void Special_ActivatableColumn::Pulse() {
    World::Instantiate(pulseEffect, pulseOrigin->Position(), Quat(), LevelSettings::SPT());
}

void Special_ActivatableColumn::Break() {
    SetAllActive(intacts, false);
    SetAllActive(broken, true);
    // FadeOut does not hide this object, so it is done here. The FadeOut that follows also ends an
    // unfinished fade-in, which would have shown it again.
    jitter->SetActive(false);
    FadeOut();
}

void Special_ActivatableColumn::OnStep() {
    if (FadeDir == 0) return;
    fadeTimer += Clock::STEP * static_cast<float>(FadeDir);
    // With fadeTime 2, a timer of 0.5 gives a quarter of the glow. The fade ends only once the
    // share has gone past 0 or 1, not on reaching it.
    const float alpha = fadeTimer / fadeTime;
    SetAlpha(alpha);
    if (alpha > 1) jitter->SetActive(true);
    if (alpha > 1 || alpha < 0) FadeDir = 0;
}
