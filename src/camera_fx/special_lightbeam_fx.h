#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class CharController;

/// A beam from the sky onto the spot where a player stood. Its clip times the strike and the end.
class Special_LightbeamFX : public Component {
public:
    // The capsule that it hits.
    Ref<GameObject> lowPoint;
    Ref<GameObject> highPoint;
    float radius = 0.4f;
    // Shown when it strikes.
    Ref<GameObject> blast;
    Ref<GameObject> distortion;
    Asset<AudioClip> blastAudio;
    // In x and z from the target, in y from its own height.
    float offsetX = 0;
    float offsetY = -14.06f;
    float offsetZ = 0;
    /// Aims at a random player when it starts.
    bool autotarget = true;
    bool doBlast = true;
    bool doSound = true;
    float audioVol = 0.07f;

    static void Describe(TypeInfo<Special_LightbeamFX>& type);

    void TargetOn(Ref<CharController> target);
    void BlastEvent();
    void EndEvent();

    void OnStart() override;
};
