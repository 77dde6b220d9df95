#pragma once

#include "engine/scene/component.h"

/// Plays its animator's state "Struck" whenever its ActiveObject is hit.
class TrainingDummy : public Component {
public:
    static void Describe(TypeInfo<TrainingDummy>& type);

    void OnParentHit();
};
