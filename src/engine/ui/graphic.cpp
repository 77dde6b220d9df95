/*
 * Lists the fields that derived graphics take over through `Inherits`.
 */
#include "engine/ui/graphic.h"

void Graphic::Describe(TypeInfo<Graphic>& type) {
    type.Fields(MEMBER(color), MEMBER(pointerTarget));
}
