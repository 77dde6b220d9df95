/*
 * Passes the desktop lists to SwitchParts with false, then the phone's with true, so the phone's
 * setting comes last.
 */
#include "players/platform_switcher.h"

#include "players/switch_parts.h"

void PlatformSwitcher::Describe(TypeInfo<PlatformSwitcher>& type) {
    type.Fields(MEMBER(pcComponents), MEMBER(pcObjects), MEMBER(androidComponents), MEMBER(androidObjects));
}
REGISTER_COMPONENT(PlatformSwitcher);

void PlatformSwitcher::OnStart() {
    SwitchParts(pcComponents, pcObjects, false);
    SwitchParts(androidComponents, androidObjects, true);
}
