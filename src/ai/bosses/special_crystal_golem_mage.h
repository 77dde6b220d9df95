#pragma once

#include "ai/bosses/enemy_behaviour.h"
#include "camera_fx/lightning.h"
#include "engine/audio/audio_clip.h"

/// A golem that shows a thin line of aim and then fires a beam along it. Any hit spoils the shot.
class Special_CrystalGolemMage : public EnemyBehaviour {
public:
    Ref<GameObject> magicBallWpn;
    Template thinLightningFX;
    Template battleLightningFX;
    Asset<AudioClip> prepareCrackle;
    Asset<AudioClip> shotSFX;

    /// The line of aim fades out after this, so the shot must follow sooner.
    static constexpr float LONGEST_AIM = 2.5f;

    static void Describe(TypeInfo<Special_CrystalGolemMage>& type);

    /// From its strike's clip: 0 aims, 1 shoots, 2 lets the hand's lightning go.
    void CustomEventInt(int i);

    void OnCreate() override;
    void OnStep() override;

    /// While the line of aim shows: from the far end of the beam's path to its muzzle, in the level's frame.
    Ref<const FXLightningEffect> LineOfAim() const { return targetLightning; }

private:
    Ref<CharController> ChooseTarget() const;
    void Aim();
    void Shoot();

    Ref<GameObject> lefthand;
    Ref<FXLightningEffect> thinLightning;
    /// Runs from `target`, above the ball, to `start`.
    Ref<FXLightningEffect> targetLightning;
};
