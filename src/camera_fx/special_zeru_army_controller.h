#pragma once

#include "engine/scene/component.h"

class SpriteAnimationController;

/// A background army of sprite soldiers, who run to a clash point and strike there.
class Special_ZeruArmyController : public Component {
public:
    /// In the soldiers' parent's space. Only x counts.
    Vec3 coordPoint;
    bool active = false;

    static void Describe(TypeInfo<Special_ZeruArmyController>& type);

    void SetActive(bool act);
    /// Hides this share of the soldiers, and one more.
    void KillRatio(float ratio);
    /// Keeps the formation, with the first soldier at `xpos`.
    void Teleport(float xpos);

    void OnStart() override;
    void OnStep() override;

private:
    void Stagger();
    void March(size_t index);

    std::vector<Ref<SpriteAnimationController>> sacs;
    /// Unsnapped, so that snapping never slows the march.
    std::vector<Vec3> positions;
    /// Each soldier's x from the first one's.
    std::vector<float> deltas;
    int frameNumber = 0;
};
