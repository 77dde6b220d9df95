/*
 * Plays, mirrors and pauses a sprite's animations, using the enum's number as the index into
 * hashNames.
 */
#include "camera_fx/sprite_animation_controller.h"

#include "engine/animation/animator.h"

void SpriteAnimationController::Describe(TypeInfo<SpriteAnimationController>& type) {
    type.Fields(MEMBER(currentAnim), MEMBER(hashNames));
}
REGISTER_COMPONENT(SpriteAnimationController);

void SpriteAnimationController::OnStart() {
    SetAnimation(PBAnimationEnum::Idle);
}

void SpriteAnimationController::SetAnimation(PBAnimationEnum anim) {
    // Asking for the current animation again does nothing, so callers can ask on each step without
    // restarting it.
    if (std::exchange(currentAnim, anim) != anim)
        GetComponent<Animator>()->Play(hashNames.at(static_cast<size_t>(anim)));
}

void SpriteAnimationController::Rotate(int dir) {
    Vec3 scale = Object().LocalScale();
    // A dir of 1 gives a negative x scale and -1 a positive one, whatever the sign was before.
    scale.x = -std::abs(scale.x) * Sign(static_cast<float>(dir));
    Object().SetLocalScale(scale);
}

void SpriteAnimationController::AnimPause(int i) {
    GetComponent<Animator>()->Speed = i > 0 ? 0 : 1;
}
