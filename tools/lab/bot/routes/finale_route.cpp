#include "ai/bosses/special_skelwar_script.h"
#include "ai/bosses/special_vererud_arch_battle.h"
#include "camera_fx/special_lightbeam_fx.h"
#include "characters/char_controller.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"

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
constexpr float EDGE_OF_THE_GROUND = 2.8f;
/// A beam from the sky falls on the mark it shows for a second before; this far from the mark it misses.
/// Until it has fallen, the hero comes no nearer to the mark than the second distance, lest its way back to
/// the fight lead under it.
constexpr float CLEAR_OF_THE_BEAM = 1.1f;
constexpr float WAITS_FOR_THE_BEAM = 1.8f;
/// How far a step off a mark goes, and by how much a new way must be better to be taken instead.
constexpr float STEP_OFF_THE_MARK = 1.4f;
constexpr float STEADINESS = 0.15f;

/// What a hero keeps from frame to frame while he gets out of the way of the beams.
struct BeamDodge {
    /// The way it has taken, which holds while it stays about as good, so that it does not turn back under a
    /// mark.
    Vec2 way{0};
    /// Each beam it has seen, and whether it noticed that one: each is a blow of its own.
    std::vector<std::pair<Ref<GameObject>, bool>> seen;
};

/// Steps off the marks of beams that are about to fall, the way that keeps it furthest from all of them on
/// its way and at its end, and waits beside them until they are struck; returns whether it does.
bool LeaveBeamMarks(Bot& bot, const CharController& caster, BeamDodge& dodge) {
    std::erase_if(dodge.seen, [](const auto& beam) { return !beam.first; });
    const Vec2 at = bot.Place();
    std::vector<Vec2> marks;
    for (const Ref<Special_LightbeamFX>& beam : World::FindComponents<Special_LightbeamFX>()) {
        if (!beam->doBlast || !beam->lowPoint || (beam->blast && beam->blast->ActiveSelf())) continue;
        const Vec2 mark = Bot::PlaceOf(*beam->lowPoint);
        if (Length(at - mark) > 2 * WAITS_FOR_THE_BEAM) continue;
        auto seen = std::ranges::find(dodge.seen, &beam->Object(),
                                      [](const auto& known) { return known.first.Get(); });
        if (seen == dodge.seen.end()) seen = dodge.seen.insert(seen, {&beam->Object(), bot.Notices(caster)});
        if (seen->second) marks.push_back(mark);
    }
    const auto gap = [&](Vec2 from) {
        float nearest = WAITS_FOR_THE_BEAM;
        for (const Vec2& mark : marks) nearest = std::min(nearest, Length(from - mark));
        return nearest;
    };
    if (gap(at) >= WAITS_FOR_THE_BEAM) {
        dodge.way = Vec2(0);
        return false;
    }
    if (gap(at) > CLEAR_OF_THE_BEAM) {
        dodge.way = Vec2(0);
        return true;
    }
    // The nearest it comes to a mark along a step that way, or nothing where the ground or the screen ends.
    const auto along = [&](Vec2 way) {
        float nearest = WAITS_FOR_THE_BEAM;
        for (float part = 0.25f; part <= 1; part += 0.25f) {
            const Vec2 to = at + way * (part * STEP_OFF_THE_MARK);
            if (std::abs(to.y) > EDGE_OF_THE_GROUND || !Bot::IsOnScreen(to.x)) return -1.f;
            nearest = std::min(nearest, gap(to));
        }
        return nearest;
    };
    Vec2 best = dodge.way;
    float bestGap = Length(best) > 0 ? along(best) : -1;
    for (int turn = 0; turn < 8; ++turn) {
        const float angle = static_cast<float>(turn) * glm::pi<float>() / 4;
        const Vec2 way{std::cos(angle), std::sin(angle)};
        if (const float wayGap = along(way); wayGap > bestGap + STEADINESS) {
            best = way;
            bestGap = wayGap;
        }
    }
    dodge.way = best;
    bot.pad.Tilt(best.x, best.y);
    return true;
}

/// Steps out of his lane while he sends spikes or lightning along it, and stays out until he is done; returns
/// whether it does.
bool LeaveHisLane(Bot& bot, const CharController& caster) {
    if (!caster.InState({ROW_OF_SPIKES, LIGHTNING})) return false;
    const Vec2 him = Bot::PlaceOf(caster.Object());
    const Vec2 way = bot.Place() - him;
    if (Sign(way.x) != caster.Facing() || !bot.Notices(caster)) return false;
    // Out of it, it waits for the spell to end, with its guard ready for anyone else, rather than step back
    // in.
    if (std::abs(way.y) > OUT_OF_HIS_LANE) {
        bot.Defend();
        return true;
    }
    // To the side it is on, unless that is beyond the edge of the ground.
    float side = way.y > 0 ? 1.f : -1.f;
    if (std::abs(him.y + side * OUT_OF_HIS_LANE) > EDGE_OF_THE_GROUND) side = -side;
    bot.WalkTo({bot.Place().x, him.y + side * (OUT_OF_HIS_LANE + 0.3f)});
    return true;
}

/// Gets out of the way of the arch-mage's spells: it jumps the ring of his nova as its front comes, steps off
/// the marks of his beams and out of the lane of his spikes and lightning. Returns whether it does.
bool MeetSpell(Bot& bot, const CharController& caster, BeamDodge& dodge) {
    if (caster.IsDead() || !caster.GetComponent<Special_VererudArchBattle>() || !bot.Hero()->IsCanControl())
        return false;
    return bot.JumpOverMagic() || LeaveBeamMarks(bot, caster, dodge) || LeaveHisLane(bot, caster);
}

/// While the barrier stands, stays on this side of it: it throws back and hurts whoever touches it, and the
/// mage behind it cannot be hurt. Only the warriors on this side are fought until the roots are up.
class FinaleRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts* level = SceneFacts::OfScene();
        const Ref<GameObject> mageBody = level ? level->Thing(Fact::Mage) : nullptr;
        const Ref<CharController> mage = mageBody ? mageBody->GetComponent<CharController>() : nullptr;
        if (bot.Hero() && mage && MeetSpell(bot, *mage, beamDodges.at(bot.player))) return;
        if (!bot.Hero() || !level) return Route::Play(bot);
        const Ref<GameObject> barrier = level->Thing(Fact::Barrier);
        if (!barrier->ActiveSelf()) return Route::Play(bot);
        const float limit = barrier->LocalPosition().x - BARRIER_FACE - KEEP_CLEAR;
        if (bot.Place().x > limit) {
            bot.WalkTo({limit - 1, bot.Place().y});
            return;
        }
        Ref<CharController> nearest;
        for (const Ref<GameObject>& warrior : level->Things(Fact::Warriors)) {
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

    std::array<BeamDodge, 2> beamDodges;
};

const RouteRegistration<FinaleRoute> registration("Zeru02");

}  // namespace
