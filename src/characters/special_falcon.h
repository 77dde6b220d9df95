#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class Animator;
class CharController;

/// The archer's falcon. It crosses the screen once, and drops a gift near the archer or dives at an enemy.
class SpecialFalcon : public Component {
public:
    enum class Errand { Arrows, Food, Attack };

    /// It appears and vanishes this far from the camera.
    static constexpr float OFF_SCREEN = 15;

    Ref<GameObject> clawsSocket;
    float horSpeed = 10;
    float vertSpeed = 5;
    Template ArrowsPrefab;
    Template FoodPrefab;
    Asset<AudioClip> eagleCry;

    static void Describe(TypeInfo<SpecialFalcon>& type);

    /// `destination` is the enemy, or the archer.
    void SetTarget(Ref<CharController> archer, Errand errand, Ref<GameObject> destination);

    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;

private:
    void Strike();
    void DropGift();
    void SetGiftFree(bool free);

    Ref<Animator> myAnimator;
    Ref<CharController> owner;
    Errand target = Errand::Arrows;
    Ref<GameObject> targetTransform;
    Ref<GameObject> spawnedAsset;
    float initialHeight = 0;
    /// It has struck, or dropped its gift.
    bool attacked = false;
};
