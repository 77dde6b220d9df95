/*
 * Small helpers shared by the attack scripts: they pick out fighters that can be hit, deliver
 * table hits with a side, and fade ground markers.
 */
#include "ai/attacks/attack_helpers.h"

#include "camera_fx/material_channel.h"
#include "engine/physics/collider.h"

Ref<CharController> AttackableFighter(const Collider& collider) {
    const Ref<CharController> fighter = collider.GetComponent<CharController>();
    return fighter && fighter->IsAttackable() ? fighter : nullptr;
}

void HitFrom(const GameObject& source, CharController& victim, Ref<CharController> attacker, int weaponID,
             int attackID, HitFlags flags) {
    HitReaction reaction = HitReaction::Hit;
    // Positive when the source lies at a greater x than the victim.
    const float side = Sign(source.Position().x - victim.Object().Position().x);
    victim.ReceiveHit(attacker, weaponID, attackID, UNNUMBERED_HIT, side, flags, reaction);
}

void SetAlpha(Renderer& renderer, float alpha) {
    Material& material = renderer.GetMaterial();
    material.SetColor("_Color", material.GetColor("_Color").WithAlpha(alpha));
}

void ShowWarning(Renderer& marker, float opacity) {
    SetAlpha(marker, opacity);
    // At opacity 0.25 Swell gives 0.5 and the channel 1.5; at 0.5 it peaks at 3, and at 0 or 1 it
    // is 0.
    SetChannel(marker, "_DirVector", 0, Lerp(0.f, 3.f, Swell(opacity)));
}
