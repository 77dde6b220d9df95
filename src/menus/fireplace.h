#pragma once

#include "engine/scene/component.h"

class CharController;
class Light;

/// The heroes' camp in the main menu: they sit by the fire, and get up to be chosen.
class Fireplace : public Component {
public:
    static void Describe(TypeInfo<Fireplace>& type);
    void OnStart() override;
    void OnFrame() override;

    void GetUp();
    void SitDown();

private:
    void PlayOnHeroes(std::string_view action);
    void SetMageFlash(float strength);
    void AnimateMageFlash();
    void AnimateArcher();
    void AnimateFalcon();

    Ref<CharController> warController, rogController, magController, garController;
    Ref<GameObject> mageFlashInstance;
    Ref<Light> mageFlashInstanceLight;
    Ref<GameObject> falcon;
    float falconFinalY = 0;

    // Each movement is a timer and the rate at which it runs; 0 is at rest.
    float mageFlashTimer = 0, garTimer = 0, falconTimer = 0;
    float mageFlashDir = 0, garDir = 0, falconDir = 0;
    // As the scene lays them out.
    float mageFlashInitialBrightness = 0, mageFlashInitialRange = 0, mageFlashInitialScale = 0;
    float garInitZ = 0, falconInitY = 0;
};
