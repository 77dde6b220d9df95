#pragma once

#include "engine/scene/component.h"

class CharController;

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

/// Glides a backdrop along the world's x, on the pixel grid.
class Script_IslandFlythrough : public Component {
public:
    float speedX = 0;
    /// The lowest x that it reaches.
    float maxPos = 0;

    static void Describe(TypeInfo<Script_IslandFlythrough>& type);

    void OnCreate() override;
    void OnStep() override;

private:
    float accumPos = 0;
};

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
