#include "ai/bosses/special_skelwar_script.h"
#include "ai/bosses/special_vererud_arch_battle.h"
#include "camera_fx/special_lightbeam_fx.h"
#include "lab/bot/route.h"
#include "levels/later/ls_zeru02.h"

namespace {

/// From the barrier's middle to its face, and how far from that a hero keeps.
constexpr float BARRIER_FACE = 0.5f;
constexpr float KEEP_CLEAR = 2.5f;

/// The battle form's spells. He cannot be hurt while he casts one, so nothing is won by standing in reach.
constexpr Name ROW_OF_SPIKES{"Special_ArchVererudAttack2"};
constexpr Name LIGHTNING{"Special_ArchVererudAttack3"};
/// The spikes and the lightning run along his lane in front of him, the spikes the wider: this far to the
/// side of it they pass by.
constexpr float OUT_OF_HIS_LANE = 1.5f;
/// How far from the middle of the ground a hero can walk.
constexpr float EDGE_OF_THE_GROUND = 2.2f;
/// A beam from the sky falls on the mark it shows for a second before; this far from the mark it misses.
/// Until it has fallen, the hero comes no nearer to the mark than the second distance, lest its way back to
/// the fight lead under it.
constexpr float CLEAR_OF_THE_BEAM = 1.1f;
constexpr float WAITS_FOR_THE_BEAM = 1.8f;

/// Steps off the mark of a beam that is about to fall, the nearest first, and waits beside the marks until
/// they are struck; returns whether it does.
bool LeaveBeamMark(Bot& bot, const CharController& caster) {
    std::optional<Vec2> under;
    bool beside = false;
    for (const Ref<Special_LightbeamFX>& beam : World::FindComponents<Special_LightbeamFX>()) {
        if (!beam->doBlast || !beam->lowPoint || (beam->blast && beam->blast->ActiveSelf())) continue;
        const Vec2 away = bot.Place() - Bot::PlaceOf(*beam->lowPoint);
        if (Length(away) < CLEAR_OF_THE_BEAM && (!under || Length(away) < Length(*under))) under = away;
        beside = beside || Length(away) < WAITS_FOR_THE_BEAM;
    }
    if (!beside || !bot.Notices(caster)) return false;
    if (under) {
        // Across the ground, where a step takes it furthest; from right under it, toward the middle.
        const float z = bot.Place().y;
        const float side = std::abs(under->y) > 0.1f ? Sign(under->y) : (z > 0 ? -1.f : 1.f);
        bot.pad.Tilt(0, std::abs(z) > EDGE_OF_THE_GROUND && Sign(z) == side ? -side : side);
    }
    return true;
}

/// Steps out of his lane while he sends spikes or lightning along it; returns whether it does.
bool LeaveHisLane(Bot& bot, const CharController& caster) {
    if (!caster.InState({ROW_OF_SPIKES, LIGHTNING})) return false;
    const Vec2 him = Bot::PlaceOf(caster.Object());
    const Vec2 way = bot.Place() - him;
    if (std::abs(way.y) > OUT_OF_HIS_LANE || Sign(way.x) != caster.Facing() || !bot.Notices(caster))
        return false;
    // To the side it is on, unless that is beyond the edge of the ground.
    float side = way.y > 0 ? 1.f : -1.f;
    if (std::abs(him.y + side * OUT_OF_HIS_LANE) > EDGE_OF_THE_GROUND) side = -side;
    bot.WalkTo({bot.Place().x, him.y + side * (OUT_OF_HIS_LANE + 0.3f)});
    return true;
}

/// Gets out of the way of the arch-mage's spells: it jumps the ring of his nova as its front comes, steps off
/// the marks of his beams and out of the lane of his spikes and lightning. Returns whether it does.
bool MeetSpell(Bot& bot, const CharController& caster) {
    if (caster.IsDead() || !caster.GetComponent<Special_VererudArchBattle>() || !bot.Hero()->IsCanControl())
        return false;
    return bot.JumpOverMagic() || LeaveBeamMark(bot, caster) || LeaveHisLane(bot, caster);
}

/// While the barrier stands, stays on this side of it: it throws back and hurts whoever touches it, and the
/// mage behind it cannot be hurt. Only the warriors on this side are fought until the roots are up.
class FinaleRoute : public Route {
    void Play(Bot& bot) override {
        const Ref<LS_Zeru02> level = LevelScript::Instance.As<LS_Zeru02>();
        if (bot.Hero() && level && level->Mage() && MeetSpell(bot, *level->Mage())) return;
        if (!bot.Hero() || !level || !level->barrier->ActiveSelf()) return Route::Play(bot);
        const float limit = level->barrier->LocalPosition().x - BARRIER_FACE - KEEP_CLEAR;
        if (bot.Place().x > limit) {
            bot.WalkTo({limit - 1, bot.Place().y});
            return;
        }
        Ref<CharController> nearest;
        for (const Ref<Special_SkelwarScript>& warrior : level->skelwars) {
            const Ref<CharController> fighter = warrior ? warrior->GetComponent<CharController>() : nullptr;
            if (!fighter || fighter->IsDead() || !fighter->Object().ActiveInHierarchy() ||
                Bot::PlaceOf(fighter->Object()).x > limit) {
                continue;
            }
            const float distance = Length(Bot::PlaceOf(fighter->Object()) - bot.Place());
            if (!nearest || distance < Length(Bot::PlaceOf(nearest->Object()) - bot.Place()))
                nearest = fighter;
        }
        if (nearest) return bot.FightWith(*nearest);
        if (!bot.Defend()) bot.Heal();
    }
};

const RouteRegistration<FinaleRoute> registration("Zeru02");

}  // namespace
