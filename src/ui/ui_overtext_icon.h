#pragma once

#include "engine/scene/component.h"

class Sprite;

/// Gives the Image beside it the picture of the action key on the player's kind of controller.
class UIOvertextIcon : public Component {
public:
    Asset<Sprite> gamepadSprite;
    Asset<Sprite> keyboardSprite;
    int PlayerID = 0;

    static void Describe(TypeInfo<UIOvertextIcon>& type);
    void OnStart() override;
};
