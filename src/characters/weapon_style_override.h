#pragma once

#include "characters/clip_overrides.h"
#include "engine/scene/component.h"

class Animator;
class CharController;

/// On a weapon model: the clips and the moveset that its wielder gets.
class WeaponStyleOverride : public Component, public ClipOverrides {
public:
    /// A row of the attack table; -1 keeps the wielder's.
    int WeaponIDOverride = -1;
    /// 0 no, above 0 yes, -1 keeps the wielder's.
    int CanDecapitate = -1;

    static void Describe(TypeInfo<WeaponStyleOverride>& type);

    /// A slot that the weapon leaves empty gets the character's own clip from `defaults`.
    void ApplyOverrides(CharController& character, Animator& animator, const ClipTable& defaults) const;
    /// For a weapon without a style.
    static void ApplyOverridesStatic(CharController& character, Animator& animator, ClipTable defaults);
    static void RestoreDefaults(CharController& character);
};
