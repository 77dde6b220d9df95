#pragma once

#include "levels/story_script.h"

class Light;
class ParticleSystem;

/// Under the fortress: plates that call down lightning on whoever treads on them, the warlords' captain of
/// the invaders, a shelf of rotten books, and at the end the chamber of the roots, where the spirit speaks,
/// a sword slides out of the wall, and the heroes' weapons learn to pierce shields.
class LS_LevelRuins01Undercroft : public StoryScript {
public:
    Ref<CharController> infantGeneral;
    /// Dark until the spirit speaks.
    Ref<Light> treeLight;
    /// The characters' additive highlight while the tree glows.
    Color highlightNewColor;
    /// Its world rotation is cleared when the chamber has gone dark.
    Ref<GameObject> highlight;
    Ref<Light> torchLight;
    Ref<Light> spotLight;
    Ref<ParticleSystem> torchPS;
    /// Slides six units to the left, out of the wall.
    Ref<GameObject> swordContainer;
    /// Where the plates' lightning comes from.
    Ref<GameObject> LightningSource;
    Ref<Light> LightningLight;

    static constexpr float TREE_FADE_SECONDS = 1.5f;
    static constexpr float SWORD_SECONDS = 3;
    static constexpr float SWORD_TRAVEL = 6;

    static void Describe(TypeInfo<LS_LevelRuins01Undercroft>& type);
    void Validate() const override;

    void OnStart() override;
    void OnStep() override;

    void Event000();
    void OnGeneralDie();
    void EventOldBookshelf();
    void PressurePlateDeath(Ref<CharController> character);
    void EventLastScript();
    void Event5();
    void Event10();
    void Event20();
    void DlgEvent0();
    void Event21();
    void Event15();
    void Event22();
    void Event23();

private:
    void Darken();
    void FadeTreeLight();
    void SlideSword();
    static void RefreshPlayersMaterials();

    float origLightIntensity = 0;
    float treelightTimer = -1;
    /// +1 brightening, -1 fading, 0 idle.
    int treeLightDir = 0;
    bool darkenTimerActive = false;
    float darkenTimer = 0;
    float torchOrigInt = 0;
    float spotOrigInt = 0;
    /// Seconds of the slide left; idle at zero or below.
    float swordTimer = -1;
    float origSwordX = 0;
    float LightningIntensity = 0;
    bool generalSubscribed = false;
};
