/*
 * Puts a weapon's clips and moveset on its wielder, and hands the moveset back through the
 * character. The clip table comes from the weapon or from the character's defaults, passes through
 * the character's extension if there is one, then goes slot by slot to the animator.
 */
#include "characters/weapon_style_override.h"

#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"

void WeaponStyleOverride::Describe(TypeInfo<WeaponStyleOverride>& type) {
    type.Fields(MEMBER(WeaponIDOverride), MEMBER(CanDecapitate));
    DescribeClips(type, Holder::Weapon);
}
REGISTER_COMPONENT(WeaponStyleOverride);

void WeaponStyleOverride::ApplyOverrides(CharController& character, Animator& animator,
                                         const ClipTable& defaults) const {
    ClipTable clips = TableFor(Holder::Weapon);
    if (const auto extension = character.GetExt()) extension->ProcessAnimationOverrides(character, clips);
    for (const auto& [slot, clip] : clips) {
        const auto own = defaults.find(slot);
        // The fallback runs after the extension, so a clip that the extension put in an empty slot
        // wins over the default. A slot that is empty in both tables is still set, to the empty
        // clip.
        animator.SetOverride(slot, clip || own == defaults.end() ? clip : own->second);
    }
    if (WeaponIDOverride >= 0) character.CurrentWeapon = WeaponIDOverride;
    if (CanDecapitate >= 0) character.CanDecapitate = CanDecapitate != 0;
}

void WeaponStyleOverride::ApplyOverridesStatic(CharController& character, Animator& animator,
                                               ClipTable defaults) {
    if (const auto extension = character.GetExt()) extension->ProcessAnimationOverrides(character, defaults);
    for (const auto& [slot, clip] : defaults) animator.SetOverride(slot, clip);
}

void WeaponStyleOverride::RestoreDefaults(CharController& character) {
    character.RestoreOwnMoveset();
}
