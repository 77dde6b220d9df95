#pragma once

#include "engine/scene/component.h"

class Light;
class Renderer;

/// A glowing column with a stream of force, which the story puts out and lights again.
class Special_ManaColumnScript : public Component {
public:
    Ref<Light> myLight;
    Ref<Renderer> forceStream;
    float fadeTime = 0.3f;
    /// Starts dark.
    bool startFaden = false;

    static void Describe(TypeInfo<Special_ManaColumnScript>& type);

    void StartFade();
    void FadeIn();

    void OnStart() override;
    void OnStep() override;

private:
    void ShowDarkness(float darkness);

    Color initialBColor;
    float initialIntensity = 0;
    float fadeTimer = -1;
    /// +1 while it goes dark, -1 while it lights up.
    int fadeDir = 0;
};
