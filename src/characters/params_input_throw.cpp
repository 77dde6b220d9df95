/*
 * Lists the fields of an enemy's grab for the engine's type description and registers the
 * component, without adding any behaviour.
 */
#include "characters/params_input_throw.h"

void Params_InputThrow::Describe(TypeInfo<Params_InputThrow>& type) {
    type.Fields(MEMBER(DistX), MEMBER(DistZ), MEMBER(DistY), MEMBER(ForceFaceThrower),
                MEMBER(EndAttachOffset), MEMBER(StartAttachOffset), MEMBER(TimeOffset), MEMBER(TweenDuration),
                MEMBER(ThrowForce));
}
REGISTER_COMPONENT(Params_InputThrow);
