#pragma once

#include "engine/scene/component.h"

/// Destroys its object after so many seconds of simulation time.
class Timeout : public Component {
public:
    float timeout = 1;

    static void Describe(TypeInfo<Timeout>& type);

    void OnStep() override;
};
