/*
 * Registers the component and describes its five fields by name.
 */
#include "characters/char_fx_desc.h"

void CharFXDesc::Describe(TypeInfo<CharFXDesc>& type) {
    type.Fields(MEMBER(tex), MEMBER(ParamsA), MEMBER(ParamsB), MEMBER(ColorA), MEMBER(ColorB));
}
REGISTER_COMPONENT(CharFXDesc);
