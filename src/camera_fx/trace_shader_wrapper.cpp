/*
 * Adds up step time scaled by `speed` and writes the sum to channel 2 of "_Params".
 */
#include "camera_fx/trace_shader_wrapper.h"

#include "camera_fx/material_channel.h"

void TraceShaderWrapper::Describe(TypeInfo<TraceShaderWrapper>& type) {
    type.Fields(MEMBER(speed));
}
REGISTER_COMPONENT(TraceShaderWrapper);

void TraceShaderWrapper::OnStep() {
    timer += Clock::STEP * speed;
    SetChannel(*GetComponent<Renderer>(), "_Params", 2, timer);
}
