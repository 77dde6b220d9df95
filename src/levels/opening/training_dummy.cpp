/*
 * Answers the hit event by starting an animation, through a handler registered by name.
 */
#include "levels/opening/training_dummy.h"

#include "engine/animation/animator.h"

void TrainingDummy::Describe(TypeInfo<TrainingDummy>& type) {
    type.Handlers(MEMBER(OnParentHit));
}
REGISTER_COMPONENT(TrainingDummy);

void TrainingDummy::OnParentHit() {
    GetComponent<Animator>()->Play("Struck", 0);
}
