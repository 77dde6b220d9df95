#pragma once

#include "combat_data/attack_collision.h"
#include "engine/physics/physics.h"

class ActiveObject;
class CharController;

/// One hit frame of an attack: offers the hit to everything that its box touches, then sounds the result.
class AttackSweep {
public:
    static constexpr float BLOCK_RECOIL = 3.5f;

    AttackSweep(CharController& attacker, int attackID, const AttackOverride& colOverride, HitFlags hitFlags);

    /// With `processRange` a player's weapon stretches the box.
    void Run(bool processRange);

    /// What a box touches whose centre is `offset` from the fighter, x along its facing.
    static CastHits Cast(const CharController& fighter, const Vec3& offset, const Vec3& halfExtents);

private:
    void FitBoxToWeapon();
    void Offer(GameObject& object);
    void HitObject(ActiveObject& object, float attackDir);
    bool MayHit(const CharController& target) const;
    void HitCharacter(CharController& target, float attackDir);
    void RewardRogue();
    void Recoil(float attackDir, Ref<CharController> target);
    void ShowHit(const GameObject& target, HitReaction reaction, const Template& ownEffect);
    void Finish();

    CharController& attacker;
    const AttackOverride& colOverride;
    /// None for an attack that the moveset lacks, which then strikes nothing.
    const AttackCollision* tabled;
    AttackCollision entry;
    /// The advance strike, the riposte and the double strike keep their own box, and count as a first combo
    /// strike with a flag.
    int id;
    HitFlags flags;
    bool hitSomething = false;
    bool blocked = false;
};
