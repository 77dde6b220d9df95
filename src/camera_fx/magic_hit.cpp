/*
 * Helpers for magic attacks: they find the fighters inside a capsule, strike one, or pick a random
 * player.
 */
#include "camera_fx/magic_hit.h"

#include "characters/char_controller.h"
#include "characters/fighter_layers.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "players/player_spawnpoint.h"

// The hit has no attacker object, so the direction must be given by the caller. The reaction is
// needed for the call, but its result is dropped.
void MagicHit::Deal(CharController& victim, float direction) {
    constexpr int ATTACK_ROW = 22;
    HitReaction reaction = HitReaction::Hit;
    victim.ReceiveHit(nullptr, ATTACK_ROW, AttackId::Strike1, UNNUMBERED_HIT, direction, HitFlags::Magic,
                      reaction);
}

std::vector<Ref<CharController>> MagicHit::VictimsBetween(const Vec3& a, const Vec3& b, float radius) {
    std::vector<Ref<CharController>> victims;
    for (const CastHit& hit : Physics::OverlapCapsule(a, b, radius, FighterLayers::Fighters())) {
        const auto victim = hit.collider->GetComponent<CharController>();
        // Trigger colliders do not count as a body, and fighters that cannot be attacked now are
        // left out.
        if (victim && !hit.collider->IsTrigger() && victim->IsAttackable()) victims.push_back(victim);
    }
    return victims;
}

// Returns null when no player exists, so callers must check.
Ref<CharController> MagicHit::RandomPlayer() {
    const auto players = PlayerSpawnpoint::GetExistingCharControllers();
    return players.empty() ? nullptr : Random::Pick(players);
}
