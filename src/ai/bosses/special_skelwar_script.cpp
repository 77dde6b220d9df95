/*
 * Registers the skeleton as a component and leaves its behaviour to Apparition.
 */
#include "ai/bosses/special_skelwar_script.h"

void Special_SkelwarScript::Describe(TypeInfo<Special_SkelwarScript>& type) {
    type.Inherits<Apparition>();
}
REGISTER_COMPONENT(Special_SkelwarScript);
