/*
 * When play starts for a player on touch controls, hands the first pair of lists to `SwitchParts`
 * with false, then the touch pair with true.
 */
#include "players/touch_switcher.h"

#include "players/my_action_input.h"
#include "players/switch_parts.h"

void TouchSwitcher::Describe(TypeInfo<TouchSwitcher>& type) {
    type.Fields(MEMBER(ordComponents), MEMBER(gameObjects), MEMBER(touchComponents), MEMBER(touchObjects),
                MEMBER(PlayerID));
}
REGISTER_COMPONENT(TouchSwitcher);

void TouchSwitcher::OnStart() {
    if (!MyActionInput::IsPlayerTouch(PlayerID)) return;
    SwitchParts(ordComponents, gameObjects, false);
    SwitchParts(touchComponents, touchObjects, true);
}
