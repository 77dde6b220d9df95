#pragma once

#include "engine/base/random.h"
#include "engine/scene/component.h"

class ModelRenderer;

/// A crystal that grows into view, changes colour, cracks open and trembles. Its children are its pieces.
class Special_DissolveMagicCrystal : public Component {
public:
    // The dissolve value when hidden and when whole.
    float initValue = 0.3f;
    float finalValue = 9;
    float appearTime = 2.5f;
    /// +1 appears, -1 vanishes, 0 rests.
    int appearDir = 1;
    Color newColorA;
    Color newColorB;
    float colorizeTime = 1;
    bool shake = false;
    float shakeForce = 0.05f;
    /// Each child's rotation when cracked open.
    std::vector<Quat> finalRotations;
    float breakingTime = 0.5f;

    static void Describe(TypeInfo<Special_DissolveMagicCrystal>& type);

    void Appear(int dir);
    void StartColorize() { colorizeSequence = true; }
    void BreakApart() { breakingApart = true; }

    void OnStart() override;
    void OnStep() override;

private:
    void Dissolve();
    void Recolor();
    void Crack();
    void Tremble();

    std::vector<Ref<ModelRenderer>> pieces;
    std::vector<Quat> initialRotations;
    Color origColorA;
    Color origColorB;
    Vec3 origPos;
    float appearTimer = 0;
    float colorizeTimer = 0;
    float breakingTimer = 0;
    bool colorizeSequence = false;
    bool breakingApart = false;
    RandomGenerator noise;
};
