/*
 * Turns one set of scene parts off and another on when the scene starts, both through the shared
 * Switch helper. TouchSwitcher first asks whether its player uses touch; PlatformSwitcher swaps
 * without asking.
 */
#include "players/switchers.h"

#include "players/my_action_input.h"

namespace {

void Switch(const std::vector<Ref<Component>>& components, const std::vector<Ref<GameObject>>& objects,
            bool on) {
    for (const Ref<Component>& component : components) component->SetEnabled(on);
    for (const Ref<GameObject>& object : objects) object->SetActive(on);
}

}  // namespace

void TouchSwitcher::Describe(TypeInfo<TouchSwitcher>& type) {
    type.Fields(MEMBER(ordComponents), MEMBER(gameObjects), MEMBER(touchComponents), MEMBER(touchObjects),
                MEMBER(PlayerID));
}
REGISTER_COMPONENT(TouchSwitcher);

void TouchSwitcher::OnStart() {
    // For other players both sets stay as the scene has them.
    if (!MyActionInput::IsPlayerTouch(PlayerID)) return;
    Switch(ordComponents, gameObjects, false);
    Switch(touchComponents, touchObjects, true);
}

void PlatformSwitcher::Describe(TypeInfo<PlatformSwitcher>& type) {
    type.Fields(MEMBER(pcComponents), MEMBER(pcObjects), MEMBER(androidComponents), MEMBER(androidObjects));
}
REGISTER_COMPONENT(PlatformSwitcher);

void PlatformSwitcher::OnStart() {
    // Off comes before on, so a part listed on both sides ends up on.
    Switch(pcComponents, pcObjects, false);
    Switch(androidComponents, androidObjects, true);
}
