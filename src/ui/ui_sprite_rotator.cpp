/*
 * Adds rate times the real frame time to the z rotation, so the speed does not depend on the frame
 * rate.
 */
#include "ui/ui_sprite_rotator.h"

void UISpriteRotator::Describe(TypeInfo<UISpriteRotator>& type) {
    type.Fields(MEMBER(rate));
}
REGISTER_COMPONENT(UISpriteRotator);

void UISpriteRotator::OnFrame() {
    Object().Rotate({0, 0, rate * Clock::RealDelta()});
}
