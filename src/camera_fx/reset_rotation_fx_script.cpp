/*
 * Registers an effect that adds only a rotation reset to BaseFXScript.
 */
#include "camera_fx/reset_rotation_fx_script.h"

REGISTER_COMPONENT(ResetRotationFXScript);
