#pragma once

#include "engine/scene/component.h"

class ModelRenderer;

/// A column whose runes light up, pulse and go dark. The models on its direct children glow with "_ColorB".
class Special_ActivatableColumn : public Component {
public:
    std::vector<Ref<GameObject>> intacts;
    std::vector<Ref<GameObject>> broken;
    Template pulseEffect;
    Ref<GameObject> pulseOrigin;
    float fadeTime = 2;
    /// Shown from the moment it is fully lit.
    Ref<GameObject> jitter;

    static void Describe(TypeInfo<Special_ActivatableColumn>& type);

    void FadeIn();
    void FadeOut();
    void Pulse();
    void Break();

    void OnCreate() override;
    void OnStep() override;

private:
    void SetAlpha(float alpha);

    std::vector<Ref<ModelRenderer>> renderers;
    Color origColor;
    int FadeDir = 0;
    float fadeTimer = 0;
};
