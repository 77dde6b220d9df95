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
