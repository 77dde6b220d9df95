#pragma once

#include "engine/scene/component.h"

/// Gives each copy of a template a colour and phases of its own.
class ShaderParamsSetter : public Component {
public:
    /// Float parameters, or "_InstColor", which takes one of `colors`.
    std::vector<Name> Params;
    std::vector<float> Values;
    /// Added to the values, times a number that is unique to the object.
    std::vector<float> ValuesAddID;
    std::vector<Color> colors;

    static void Describe(TypeInfo<ShaderParamsSetter>& type);

    void OnStart() override;
    void Validate() const override;
};
