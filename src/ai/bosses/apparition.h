#pragma once

#include "ai/bosses/dissolving_body.h"
#include "ai/bosses/enemy_behaviour.h"

class Light;
class Renderer;

/// A sword bearer who materialises or vanishes when a level script says so.
class Apparition : public EnemyBehaviour {
public:
    /// The speed at which it materialises, or when negative vanishes. At 0 it stays as it is.
    int appear = 0;
    /// The dissolve values of being gone and being whole.
    float timerStart = 2;
    float timerEnd = -1;
    Ref<GameObject> sword;
    Ref<Light> myLight;

    static void Describe(TypeInfo<Apparition>& type);

    /// Vanishes, starting from being whole.
    void AppearBack();

    void OnStart() override;
    void OnStep() override;

protected:
    /// 1 is the glow that the sword's material was given.
    void SetSwordGlow(float share);

    DissolvingBody body;

private:
    float timer = 2;
    float origIntensity = 0;
    Ref<Renderer> mySwordRenderer;
    Color origSwordEmissiveColor;
};
