#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Camera;

/// Takes the picture to the screen: through the chosen video filter, faded, and fitted to the screen's shape.
class CameraScript : public Component {
public:
    static constexpr int FADE_IN = 1;
    static constexpr int FADE_OUT = -1;

    /// 0 is black, 1 the full picture.
    float Fade = 0;
    /// The length of a fade in real seconds.
    float fadeSpeed = 1;
    // The video filters, in the order of the option.
    Material mat{"PostProcessMat"};
    Material matFilter{"PostProcessMatHQ2"};
    Material matScanline{"PostProcessMatScanline"};
    Material matScanlineWarp{"PostProcessMatScanlineWarp"};

    static void Describe(TypeInfo<CameraScript>& type);

    /// The scene's post-processing camera. Searches the scene.
    static Ref<CameraScript> Find();

    /// Always starts from the direction's own beginning, whatever the picture shows now.
    void StartFade(int dir);

    void OnCreate() override;
    void OnFrame() override;
    void Validate() const override;

private:
    void AdvanceFade();
    void Show();

    Ref<Camera> camera;
    int shownFilter = -1;
    float fadeTimer = 0;
    int fadingStatus = FADE_IN;
    bool frameSkipped = false;
};
