#include "ai/attacks/special_grenade.h"
#include "core/level_settings.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "lab/bot/bot.h"

namespace {

/// A bomb that has left the thrower's hand bursts where it comes to rest: it runs this far beyond the
/// blast's edge, a hero's girth and a little more, waits by it rather than step back in, and looks out for
/// bombs this far off.
constexpr float CLEAR_OF_THE_BLAST = 1;
constexpr float WAITING_BY_THE_BLAST = 0.5f;
constexpr float BOMBS_SEEN_WITHIN = 4;
constexpr float BLAST_WITHOUT_A_REACH = 1.5f;

}  // namespace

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
