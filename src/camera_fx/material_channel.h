#pragma once

#include "engine/render/renderer.h"

/// Changes one of a parameter's four numbers and keeps the others.
inline void SetChannel(Renderer& renderer, Name parameter, int channel, float value) {
    Vec4 numbers = renderer.GetMaterial().GetVector(parameter);
    numbers[channel] = value;
    renderer.GetMaterial().SetVector(parameter, numbers);
}
