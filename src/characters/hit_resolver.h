#pragma once

#include "combat_data/attack_collision.h"
#include "engine/scene/ref.h"

class CharController;

struct IncomingHit {
    /// Absent for a hazard.
    Ref<CharController> attacker;
    int weaponID;
    int attackID;
    int gAttackID;
    float attackDir;
    HitFlags flags;
    int projTypeID;
    const AttackOverride& attackOverride;
};

/// Decides what one hit does to the character that it is offered to. The amount is in
/// hit_resolver_damage.cpp.
class HitResolver {
public:
    HitResolver(CharController& target, const IncomingHit& hit, HitReaction& reaction)
        : target(target), hit(hit), reaction(reaction) {}

    /// Whether the hit was consumed, absorbed, blocked or taken.
    bool Resolve();

private:
    bool Has(HitFlags flag) const { return HasFlag(hit.flags, flag); }
    bool FacesAttacker() const;
    bool ByPlayer() const;
    void Remember();
    bool IsConsumed();
    bool IsDeflected() const;
    bool TryAbsorb();

    bool InBlockPosture() const;
    bool PostureStopsIt() const;
    bool LuckStopsIt() const;
    bool TryBlock();
    void RollBlockStun();

    void Land();
    void FlashShield();
    void RewardAttacker();
    void DecideKnockdown();
    bool KnocksDownByKind() const;
    bool Beheads() const;
    void Behead();
    void React();
    void ApplyWeaponElements();
    void ApplyAttackElements();
    void ApplyFlagElements();

    void DealDamage();
    int PlayerDamage(int& extraUnits);
    int DamageToPlayer(int damage) const;
    int DamageBetweenOthers(int damage) const;
    int DamageCap(int extraUnits) const;

    struct Knockdown {
        float force, speed;
    };

    CharController& target;
    IncomingHit hit;
    HitReaction& reaction;
    AttackCollision entry;
    /// Before the hit.
    int healthType = 0;
    bool critical = false;
    /// It was worth at least the rest of the life unit.
    bool unitPassed = false;
    std::optional<Knockdown> knockdown;
};
