/*
 * Registers the two visibility handlers, which switch a separate object.
 */
#include "camera_fx/special_banner.h"

void Special_Banner::Describe(TypeInfo<Special_Banner>& type) {
    type.Fields(MEMBER(banner));
    type.Handlers(MEMBER(OnBecameVisible), MEMBER(OnBecameInvisible));
}
REGISTER_COMPONENT(Special_Banner);
