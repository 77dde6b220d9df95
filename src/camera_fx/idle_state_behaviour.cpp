/*
 * Writes a fixed debug line to the log whenever its OnStateEnter handler runs.
 */
#include "camera_fx/idle_state_behaviour.h"

#include "engine/base/log.h"

void IdleStateBehaviour::Describe(TypeInfo<IdleStateBehaviour>& type) {
    type.Handlers(MEMBER(OnStateEnter));
}
REGISTER_COMPONENT(IdleStateBehaviour);

void IdleStateBehaviour::OnStateEnter() {
    Log::Debug("AASAFDASDASD");
}
