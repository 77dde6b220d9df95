#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Runs a spark along its spear, from `p0` to `p1`, as a warning.
class Special_ZuzodiSpearman : public Component {
public:
    Ref<GameObject> p0;
    Ref<GameObject> p1;
    Template lightningFX;
    Asset<AudioClip> prepareCrackle;

    static void Describe(TypeInfo<Special_ZuzodiSpearman>& type);
    /// From its clips: 0 sparks.
    void CustomEventInt(int i);
};
