#include "ai/attacks/script_zuzodi_meteor_attack.h"
#include "core/objects/breakable_object.h"
#include "lab/bot/route.h"

namespace {

/// Fights as the plain route does, and breaks every cage that it sees between fights, each hero the one
/// nearest to him. It steps out from under the warship's shells, as it does out of a missile's way, when
/// it sees them coming.
class BeachRescueRoute : public Route {
    /// Up against the bars at the cage's side, where the shortest blow reaches it.
    static constexpr float STRIKING_DISTANCE = 1.8f;
    /// Where a shell's mark is this near, it gets out from under it.
    static constexpr float SHELL_REACH = 2.6f;
    static constexpr int FRAMES_BETWEEN_LOOKS = 10;
    /// As with blows, one in so many marks goes unseen, until the shell itself comes down out of the sky.
    static constexpr size_t SHELLS_MISSED_ONE_IN = 4;

    void Play(Bot& bot) override {
        if (!bot.Hero() || DodgeShells(bot) || bot.Fight() || CollectHealth(bot)) return;
        if (const BreakableObject* cage = NearestCage(bot)) {
            if (bot.Approach(Bot::PlaceOf(cage->Object()), 0.4f, STRIKING_DISTANCE))
                bot.pad.Tap(bot.SwingButton());
            return;
        }
        Route::Play(bot);
    }

    bool DodgeShells(Bot& bot) {
        if (Clock::FrameCount() - shellsFoundAt >= FRAMES_BETWEEN_LOOKS) {
            shells = World::FindComponents<Script_ZuzodiMeteorAttack>();
            shellsFoundAt = Clock::FrameCount();
        }
        // With two marks about it, it gets away from both at once rather than waver between them.
        Vec2 toShells{0};
        float nearest = SHELL_REACH;
        for (const Ref<Script_ZuzodiMeteorAttack>& shell : shells) {
            if (!shell) continue;
            const bool falling = shell->boulder && shell->boulder->ActiveSelf();
            if (!falling && std::hash<EntityId>{}(shell->Id()) % SHELLS_MISSED_ONE_IN == 0) continue;
            const Vec2 way = Bot::PlaceOf(shell->Object()) - bot.Place();
            const float distance = Length(way);
            if (distance > SHELL_REACH) continue;
            toShells += (distance > 0.01f ? way / distance : Vec2(0)) * (SHELL_REACH - distance);
            nearest = std::min(nearest, distance);
        }
        if (nearest >= SHELL_REACH) return false;
        const Vec2 out = WayOut(bot, toShells, SHELL_REACH - nearest);
        bot.pad.Hold(PadElement::RightTrigger);
        bot.pad.Tilt(out.x, out.y);
        return true;
    }

    /// Away from the shell's mark, running along the beach rather than up or down it, where the ground and
    /// the screen leave room: with a cage or the screen's edge in the way it runs the other way, past the
    /// mark.
    static Vec2 WayOut(const Bot& bot, Vec2 toShell, float needed) {
        const Vec2 away{toShell.x > 0 ? -1.f : 1.f, toShell.y > 0 ? -0.5f : 0.5f};
        // A hero runs only straight along the beach.
        const Vec2 ways[] = {{away.x, 0}, {-away.x, 0}, {0, away.y * 2}, {0, -away.y * 2}};
        for (const Vec2& way : ways) {
            const Vec2 step = Normalized(way) * std::max(needed, 1.f);
            if (bot.HasRoomAt(step / 2.f) && bot.HasRoomAt(step) && Bot::IsOnScreen(bot.Place().x + step.x))
                return way;
        }
        return ways[0];
    }

    const BreakableObject* NearestCage(const Bot& bot) {
        if (!looked) {
            looked = true;
            for (const Ref<BreakableObject>& breakable : World::FindComponents<BreakableObject>())
                if (breakable->EvtToCall.starts_with("OnCageBroken")) cages.push_back(breakable);
        }
        const BreakableObject* nearest = nullptr;
        float nearestDistance = 0;
        for (const Ref<BreakableObject>& cage : cages) {
            if (!cage || !cage->intactState || !cage->intactState->ActiveSelf()) continue;
            const float x = cage->Object().Position().x;
            if (!Bot::IsOnScreen(x)) continue;
            const float distance = std::abs(x - bot.Place().x);
            if (!nearest || distance < nearestDistance) {
                nearest = cage.Get();
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    std::vector<Ref<BreakableObject>> cages;
    bool looked = false;
    std::vector<Ref<Script_ZuzodiMeteorAttack>> shells;
    int shellsFoundAt = -1000;
};

const RouteRegistration<BeachRescueRoute> beach("BeachRescueScalable");

}  // namespace
