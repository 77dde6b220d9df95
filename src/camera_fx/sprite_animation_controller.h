#pragma once

#include "camera_fx/pb_animation_enum.h"
#include "engine/scene/component.h"

/// A flat background figure that runs, strikes or stands.
class SpriteAnimationController : public Component {
public:
    PBAnimationEnum currentAnim = PBAnimationEnum::Idle;
    /// The animator's states, by PBAnimationEnum.
    std::vector<Name> hashNames{"RunAnim", "StrikeAnim", "IdleAnim"};

    static void Describe(TypeInfo<SpriteAnimationController>& type);

    void SetAnimation(PBAnimationEnum anim);
    /// -1 shows the art as it is drawn, facing right; +1 mirrors it.
    void Rotate(int dir);
    /// Holds the animation while `i` is above 0.
    void AnimPause(int i);

    void OnStart() override;
};
