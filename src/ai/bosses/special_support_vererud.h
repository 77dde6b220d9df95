#pragma once

#include "ai/bosses/enemy_behaviour.h"
#include "camera_fx/lightning.h"
#include "engine/audio/audio_clip.h"

/// A healer: its strike heals a wounded ally, and it does not strike while there is none.
class Special_SupportVererud : public EnemyBehaviour {
public:
    Template thinLightningFX;
    Ref<GameObject> wpnObj;
    Ref<GameObject> handObj;
    Asset<AudioClip> prepareCrackle;
    Asset<AudioClip> cast;

    static void Describe(TypeInfo<Special_SupportVererud>& type);

    /// From its strike's clip: 0 gathers power, 1 heals.
    void CustomEventInt(int i);

    void OnStart() override;
    void OnStep() override;

private:
    int OrdinaryStrike(int attackID, float distX, float distZ);
    void Heal();

    Ref<FXLightningEffect> thinLightning;
    Ref<CharController> currentSpellTarget;
};
