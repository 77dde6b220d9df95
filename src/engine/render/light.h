#pragma once

#include <span>

#include "engine/scene/component.h"

/// A point light. It falls off in five steps and casts no shadows; the sun is the Atmosphere's.
class Light : public Component {
public:
    Color Tint{1, 0.7f, 0.35f};
    float Intensity = 1;
    float Range = 5;
    /// How much it wavers, as a fraction of its range. Only the picture shows it.
    float Flicker = 0;

    static void Describe(TypeInfo<Light>& type);
    static std::span<Light* const> All();

    void OnEnable() override;
    void OnDisable() override;
};
