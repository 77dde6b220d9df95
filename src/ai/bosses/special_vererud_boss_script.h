#pragma once

#include "ai/bosses/enemy_behaviour.h"
#include "engine/audio/audio_clip.h"

/// The mage of the mines, whose shield only his own golem's lightning gets through.
class Special_VererudBossScript : public EnemyBehaviour {
public:
    Ref<CharController> bossCC;
    Asset<AudioClip> ShieldCollideEffect;

    static void Describe(TypeInfo<Special_VererudBossScript>& type);
    void OnStart() override;

private:
    void TakeLightning();
    void Repel(float attackDir);
};
