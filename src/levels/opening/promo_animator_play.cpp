/*
 * Stops the animator at the start and, once enough real time has passed, sets it going in the
 * chosen state.
 */
#include "levels/opening/promo_animator_play.h"

#include "engine/animation/animator.h"

void Promo_AnimatorPlay::Describe(TypeInfo<Promo_AnimatorPlay>& type) {
    type.Fields(MEMBER(whatToPlay), MEMBER(delay));
}
REGISTER_COMPONENT(Promo_AnimatorPlay);

void Promo_AnimatorPlay::OnStart() {
    GetComponent<Animator>()->Speed = 0;
}

void Promo_AnimatorPlay::OnFrame() {
    // The timer stays above the delay afterwards, so the state is started once.
    if (timer > delay) return;
    timer += Clock::RealDelta();
    if (timer <= delay) return;
    const Ref<Animator> animator = GetComponent<Animator>();
    animator->Speed = 1;
    animator->Play(Name(whatToPlay));
}
