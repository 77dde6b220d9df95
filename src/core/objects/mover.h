#pragma once

#include "engine/scene/component.h"

class CharController;

/// A trigger above a moving platform, which carries along whoever stands within it.
class Mover : public Component {
public:
    static void Describe(TypeInfo<Mover>&) {}

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    std::vector<Ref<CharController>> attached;
    Vec3 lastPos;
};
