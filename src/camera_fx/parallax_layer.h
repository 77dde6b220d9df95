#pragma once

#include "engine/scene/component.h"

/// Distant scenery within the level itself, which spares drawing a background scene. It goes along with the
/// camera and so seems to pass slowly. Its own x is where it stands while the camera is at 0.
class ParallaxLayer : public Component {
public:
    /// How fast it passes, as a share of the level's own speed.
    float Speed = 0.2f;

    static void Describe(TypeInfo<ParallaxLayer>& type);

    void OnStart() override;

private:
    void FollowCamera();

    float homeX = 0;
};
