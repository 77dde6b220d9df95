#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

/// On a template under CharacterFX: the shader values of one full-body look. The w of both vectors fades.
class CharFXDesc : public Component {
public:
    Asset<Sprite> tex;
    Vec4 ParamsA;
    Vec4 ParamsB;
    Color ColorA;
    Color ColorB;

    static void Describe(TypeInfo<CharFXDesc>& type);
};

/// Fades one look at a time in and out on the materials of the character beside it.
class CharFXApplicator : public Component {
public:
    /// The looks with ids below 100.
    std::vector<Template> FXPrefabs;

    static void Describe(TypeInfo<CharFXApplicator>& type);

    /// Without `reset` the look changes and the fade goes on.
    void ApplyFX(int index, bool reset);
    void DisableFX();

    void OnStep() override;

private:
    Ref<CharFXDesc> myCFXD;
    bool started = false;
    float lerp = 0;
    /// The change of `lerp` in a second.
    int dir = 1;
};
