#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Swings its lid open on "ChestOpened" and drops one of its templates.
class ChestScript : public Component {
public:
    Ref<GameObject> cap;
    /// Degrees about the lid's x axis.
    float FinalAngle = 132;
    float OpenTime = 1;
    Asset<AudioClip> sound;
    std::vector<Template> prefabsToSpawn;
    Ref<GameObject> prefabSpawnPoint;

    static void Describe(TypeInfo<ChestScript>& type);

    void ChestOpened();

    void OnCreate() override;
    void OnStep() override;
    void Validate() const override;

private:
    float openTimer = 0;
    float initAngle = 0;
    bool opening = false;
};
