#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// A wall of lightning that crawls to the left, widening, and stops for each strike.
class Special_ChainLightningFX : public Component {
public:
    float speedX = 1.5f;
    float interval = 1;
    Template lightningFX;
    /// Its far end and its near end.
    std::vector<Ref<GameObject>> points;
    /// The most depth that each end spreads to.
    float width = 7;
    float widthSpeed = 1;
    Asset<AudioClip> audioClip;

    float timer = 0;

    static void Describe(TypeInfo<Special_ChainLightningFX>& type);

    void OnStep() override;

private:
    void Strike();
    void Crawl();

    float castTimer = 0;
    std::optional<float> origX;
};
