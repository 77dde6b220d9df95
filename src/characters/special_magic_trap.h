#pragma once

#include "camera_fx/base_fx_script.h"
#include "engine/audio/audio_clip.h"

class Light;

/// A book's trap. It explodes under everybody but its owner who steps on it, until its time is up.
class SpecialMagicTrap : public BaseFXScript {
public:
    /// The first is a scorch mark that stays in the level; the others go with the trap.
    std::vector<Template> explosionFXPrefabs;
    Asset<AudioClip> explosionFX;
    float lifetime = 10;
    float retractSpeed = 1.5f;

    static void Describe(TypeInfo<SpecialMagicTrap>& type);

    void SetOwner(Ref<CharController> cc) override { owner = cc; }
    void OnCreate() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void ShowExplosion();

    Ref<CharController> owner;
    Ref<Light> myLight;
    bool Active = true;
    /// From 1 to 0 while it shrinks away.
    float retractTimer = 1;
    float initialScale = 1;
    float initialRnage = 0;
};
