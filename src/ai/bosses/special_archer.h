#pragma once

#include "ai/bosses/enemy_behaviour.h"

/// Slows an enemy archer down on the easier difficulties, and draws a crossbow after each shot.
class Special_Archer : public EnemyBehaviour {
public:
    bool arbalist = false;
    /// The crossbow's moving part, built slack, and its place when drawn.
    Ref<GameObject> p1;
    Ref<GameObject> pt;

    static void Describe(TypeInfo<Special_Archer>& type);

    /// From its shot's clip: 0 lets the string go.
    void CustomEventInt(int i);

    void OnStart() override;
    void OnStep() override;

private:
    Vec3 p1InitPos;
    /// Seconds until it is drawn again; the string moves in the last one.
    float intimer = -1;
};
