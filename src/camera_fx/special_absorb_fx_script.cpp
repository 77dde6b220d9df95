/*
 * Registers an effect that adds only a rotation reset to its base.
 */
#include "camera_fx/special_absorb_fx_script.h"

REGISTER_COMPONENT(Special_AbsorbFXScript);
