#pragma once

#include "levels/story_script.h"

class HittableCrystalScript;
class Image;

/// The ship's crystal bursts, in slow motion, and a green shield closes round the heroes.
class LS_Level2_1_Script : public StoryScript {
public:
    Ref<HittableCrystalScript> crystal;
    Template lightningFX;
    Template shieldFX;
    // Thrown to the left and to the right.
    Ref<CharController> footsoldier;
    Ref<CharController> footsoldier2;
    Ref<Image> whiteOverlay;

    static void Describe(TypeInfo<LS_Level2_1_Script>& type);

    void Event0();
    void Event100();
    void Event200();

    void OnStart() override;
    void OnStep() override;

private:
    void StepStorm();
    void StrikeCrystal();
    void SpawnShield(Ref<CharController> character);

    bool init = false;
    // Seconds until the next bolt, and until the next ring of the crystal.
    float timerLS = 0;
    float timerSound = 0;
    /// The overlay's opacity, once `whiteTimerGo` is set.
    float whiteTimer = 0;
    bool whiteTimerGo = false;
};
