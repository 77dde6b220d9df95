#include "ai/attacks/special_grenade.h"
#include "combat_data/projectile_emitter.h"
#include "combat_data/projectile_script.h"
#include "core/level_settings.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "lab/bot/bot.h"

namespace {

/// A shot that keeps to its lane misses one who stands this far aside of it.
constexpr float OUT_OF_THE_SHOT = 0.9f;
/// Standing aside by less than this more, it waits there for the shot rather than step back into it.
constexpr float KEPT_ASIDE = 0.5f;
/// The hero crosses lanes at this pace, and begins this long before he needs to, as a player who sees the
/// string go would.
constexpr float CROSSING_PACE = 4;
constexpr float SIDESTEP_MARGIN_SECONDS = 0.25f;
/// Farther off than this a shot is not worth stepping aside for yet.
constexpr float SHOT_RANGE = 16;

/// A bomb that has left the thrower's hand bursts where it comes to rest: it runs this far beyond the
/// blast's edge, a hero's girth and a little more, waits by it rather than step back in, and looks out for
/// bombs this far off.
constexpr float CLEAR_OF_THE_BLAST = 1;
constexpr float WAITING_BY_THE_BLAST = 0.5f;
constexpr float BOMBS_SEEN_WITHIN = 4;
constexpr float BLAST_WITHOUT_A_REACH = 1.5f;

/// The missile that this shooter sends, where it flies straight along his lane at a steady speed, as a
/// bolt or an arrow does; absent for a lobbed bomb or a guided spell.
Ref<const ProjectileScript> StraightShotOf(const CharController& enemy) {
    const Ref<ProjectileEmitter> emitter = enemy.Object().GetComponentInChildren<ProjectileEmitter>();
    if (!emitter || emitter->projectilesToSpawn.empty()) return nullptr;
    const Ref<GameObject> missile = emitter->projectilesToSpawn.front().Get();
    const Ref<ProjectileScript> shot = missile ? missile->GetComponent<ProjectileScript>() : nullptr;
    return shot && !shot->Guided && shot->speedZ == 0 && shot->speedX != 0 ? shot : nullptr;
}

}  // namespace

std::optional<bool> Bot::MeetShot(const CharController& enemy, Vec2 way) {
    const std::optional<float> leavesIn = SecondsToShot(enemy);
    const Ref<const ProjectileScript> shot = leavesIn ? StraightShotOf(enemy) : nullptr;
    if (!shot) return {};
    // Only one in front of him, in or beside his lane and within the shot's range need mind it.
    const float aside = std::abs(way.y);
    if (enemy.Facing() == Sign(way.x) || std::abs(way.x) > SHOT_RANGE || aside > OUT_OF_THE_SHOT + KEPT_ASIDE)
        return false;
    // A long wind-up is no reason to leave the fight: it steps aside only in time for the shot to go by,
    // and stays aside until it has.
    const float comesIn = *leavesIn + std::abs(way.x) / std::abs(shot->speedX);
    const float crossing = std::max(0.f, OUT_OF_THE_SHOT - aside) / CROSSING_PACE;
    if (comesIn < 0 || comesIn > crossing + SIDESTEP_MARGIN_SECONDS || !Notices(enemy)) return false;
    // Away from his lane; from right on it, across the middle of the ground.
    if (aside < OUT_OF_THE_SHOT) pad.Tilt(0, aside > 0.2f ? -Sign(way.y) : (Place().y > 0 ? -1.f : 1.f));
    return true;
}

bool Bot::KeepClearOfBombs() {
    const Ref<CharController> hero = Hero();
    if (!hero->IsCanControl()) return false;
    const Vec3 at = hero->Object().Position();
    for (const CastHit& hit :
         Physics::OverlapSphere(at, BOMBS_SEEN_WITHIN, Layers::Mask({"PhysicsNonPlayer"}))) {
        const Ref<SpecialGrenade> bomb = hit.collider->Object().GetComponent<SpecialGrenade>();
        // One still in the thrower's hand, or one that has burst, is no danger.
        if (!bomb || bomb->Object().Parent() != LevelSettings::SPT() ||
            (bomb->explosionCollider && bomb->explosionCollider->ActiveSelf()) ||
            std::ranges::any_of(bomb->mainRend, [](const Ref<Renderer>& look) { return !look->Enabled(); }))
            continue;
        const Ref<SphereCollider> reach =
            bomb->explosionCollider ? bomb->explosionCollider->GetComponent<SphereCollider>() : nullptr;
        const float blast = reach ? reach->GetRadius() : BLAST_WITHOUT_A_REACH;
        const Vec2 away = Place() - PlaceOf(bomb->Object());
        if (Length(away) > blast + CLEAR_OF_THE_BLAST + WAITING_BY_THE_BLAST || !Notices(*hero)) continue;
        if (Length(away) > blast + CLEAR_OF_THE_BLAST) return true;
        // Straight away from it; with the screen's edge at its back, along the lanes only.
        const Vec2 way = Length(away) > 0.1f ? Normalized(away) : Vec2(-hero->Facing(), 0);
        const bool roomBehind = IsOnScreen(Place().x + Sign(way.x) * 2);
        pad.Hold(PadElement::RightTrigger);
        pad.Tilt(roomBehind ? Sign(way.x) : 0, way.y > 0 ? 1.f : -1.f);
        return true;
    }
    return false;
}
