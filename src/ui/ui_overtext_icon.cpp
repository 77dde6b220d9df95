/*
 * Chooses one of two sprites once, at start, by whether the player uses the keyboard; if the
 * chosen one is unset, the Image keeps its picture.
 */
#include "ui/ui_overtext_icon.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "players/my_action_input.h"

void UIOvertextIcon::Describe(TypeInfo<UIOvertextIcon>& type) {
    type.Fields(MEMBER(gamepadSprite), MEMBER(keyboardSprite), MEMBER(PlayerID));
}
REGISTER_COMPONENT(UIOvertextIcon);

void UIOvertextIcon::OnStart() {
    const Asset<Sprite>& sprite = MyActionInput::IsPlayerKeyboard(PlayerID) ? keyboardSprite : gamepadSprite;
    if (sprite) GetComponent<Image>()->sprite = sprite;
}
