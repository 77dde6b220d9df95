#pragma once

#include "engine/scene/component.h"

/// Slides its object from where it starts by an offset, and then holds it there.
class Script_Tween : public Component {
public:
    Vec3 offset;
    float time = 0;
    bool snapping = false;

    static void Describe(TypeInfo<Script_Tween>& type);

    void Restart() { timer = 0; }

    void OnStart() override;
    void OnStep() override;

private:
    float timer = 0;
    Vec3 init;
};
