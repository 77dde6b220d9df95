/*
 * Keeps the list that All() returns: a light joins it on enable and is erased from it on disable.
 */
#include "engine/render/light.h"

namespace {
auto& lights = *new std::vector<Light*>();
}

void Light::Describe(TypeInfo<Light>& type) {
    type.Fields(MEMBER(Tint), MEMBER(Intensity), MEMBER(Range), MEMBER(Flicker));
}
REGISTER_COMPONENT(Light);

std::span<Light* const> Light::All() {
    return lights;
}

void Light::OnEnable() {
    lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(lights, this);
}
