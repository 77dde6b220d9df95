#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class CharController;
class SpriteRenderer;

/// On a child of the mage: a light for each point of mana, shown for a moment after every change.
/// The template draws its first light lit and its second unlit; the last ones light first.
class ManaIndicators : public Component {
public:
    Asset<AudioClip> mannaPoint;

    static void Describe(TypeInfo<ManaIndicators>& type);

    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;

private:
    struct Look {
        Asset<Sprite> sprite;
        float alpha = 1;
    };

    Ref<CharController> mage;
    std::vector<Ref<SpriteRenderer>> mannaIndPics;
    std::vector<Vec3> mannaIndPos;
    Look lit;
    Look unlit;
    int lastManna = -1;
    /// Counts down from 1 after a change.
    float lastUpdTimer = -1;
};
