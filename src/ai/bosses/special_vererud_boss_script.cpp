/*
 * Settles the hits on the mage in one handler. A superstrike from bossCC goes to TakeLightning,
 * which takes life and plays the hurt or death clip; any other hit is blocked and goes to Repel
 * for a sound and an effect.
 */
#include "ai/bosses/special_vererud_boss_script.h"

#include "characters/inclined_physics.h"
#include "core/g.h"
#include "core/level_events.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "players/player_spawnpoint.h"

void Special_VererudBossScript::Describe(TypeInfo<Special_VererudBossScript>& type) {
    type.Fields(MEMBER(bossCC), MEMBER(ShieldCollideEffect));
}
REGISTER_COMPONENT(Special_VererudBossScript);

void Special_VererudBossScript::OnStart() {
    myCC->OnReceiveHit.Add(this, [this](Ref<CharController> attacker, int, int attackID, int, float attackDir,
                                        HitFlags, HitReaction& reaction) {
        // The attacker is tested for null first, because a null attacker would equal a bossCC that
        // is not set.
        const bool getsThrough = attacker && attacker == bossCC && attackID == AttackId::Superstrike;
        reaction = getsThrough ? HitReaction::Hit : HitReaction::Blocked;
        getsThrough ? TakeLightning() : Repel(attackDir);
        return true;
    });
}

void Special_VererudBossScript::TakeLightning() {
    // The loss is one life unit, whatever damage the strike itself carried.
    myCC->DoDmg(G::LIFE_MULT);
    // The blow is the golem's, so player 1's last target has to be set by hand.
    if (const Ref<CharController> player = PlayerSpawnpoint::GetPlayerCC(0)) player->ForceSetLastTarget(myCC);
    // He leaves here while he lives; the rest belongs to the killing blow.
    if (!myCC->IsDead()) return myCC->ForcePlayAnimation("Special_VererudHurt");

    myCC->CantBeAttacked = false;
    myCC->physComp->LevitateEffect = false;
    myCC->ForcePlayAnimation("Special_VererudDie");
    SendToLevel("EventFinish");
}

void Special_VererudBossScript::Repel(float attackDir) {
    const Ref<AudioSource> myAudioSource = GetComponent<AudioSource>();
    // A pitch between 0.85 and 1.15 keeps repeated blocks from sounding alike.
    myAudioSource->Pitch = 1 + Random::Range(-0.15f, 0.15f);
    myAudioSource->PlayOneShot(ShieldCollideEffect);
    RequestEffect(0, attackDir);
}
