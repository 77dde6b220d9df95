/*
 * Plays the tutorial by asking the scene's facts on each call which lesson is on, and answers with
 * the pad input for that lesson. No plan is queued: apart from one flag for the tackle's run-up,
 * Play decides afresh from the script's state and the hero's position.
 */
#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"
#include "levels/opening/ls_tutorial_script.h"

namespace {

constexpr float RUN_UP = 4.5f;
constexpr float TACKLE_DISTANCE = 2;

/// Player 1 does every exercise, challenges the teacher and fights the duel out, while player 2 watches.
class TutorialRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts& script = *SceneFacts::OfScene();
        // This stands before the player check, so while the teacher is inactive the second hero
        // advances too.
        if (!script.Thing(Fact::Teacher)->ActiveSelf()) return bot.Advance(1);
        if (bot.player != 0) return;
        if (script.Holds(Fact::LessonOn)) {
            Practise(bot, script);
        } else {
            bot.Fight();
        }
    }

    bool MaySpendPoints() override { return SceneFacts::OfScene()->Holds(Fact::AwaitsSkillTree); }

    void Practise(Bot& bot, const SceneFacts& script) {
        using enum LS_TutorialScript::Lesson;
        const GameObject& dummy = *script.Thing(Fact::Dummy);
        switch (static_cast<LS_TutorialScript::Lesson>(script.Count(Fact::Lesson))) {
            case Strikes:
            case Combination: return bot.Strike(dummy);
            case JumpStrike: return StrikeFromTheAir(bot, Bot::PlaceOf(dummy));
            case Tackle: return Ram(bot, Bot::PlaceOf(dummy));
            case Finisher: return TapWhenIdle(bot, PadElement::RightShoulder);
            case Block: return TapWhenIdle(bot, bot.BlockButton());
            case Done: return bot.Strike(*script.Thing(Fact::Teacher));
        }
    }

    /// A move counts once it has ended, so the next must not follow straight on.
    static void TapWhenIdle(Bot& bot, PadElement button) {
        if (bot.Hero()->IsIdle()) bot.pad.Tap(button);
    }

    // Spread over several calls: approach, tap Y once idle, then strike on a later call that finds
    // the hero off the ground.
    static void StrikeFromTheAir(Bot& bot, Vec2 target) {
        if (!bot.Hero()->IsGrounded()) {
            bot.pad.Tap(bot.StrikeButton());
        } else if (bot.Approach(target, 0.9f, 1.4f)) {
            TapWhenIdle(bot, PadElement::Y);
        }
    }

    // Two phases: get back to RUN_UP short of the dummy, then run at it and strike. With the dummy
    // at x = 20 the run starts from 15.5, and the tap comes once he is past 18. Coming closer than
    // 1, or being in the tackle, clears the flag, so the next attempt takes a new run-up.
    void Ram(Bot& bot, Vec2 target) {
        const float distance = target.x - bot.Place().x;
        if (distance < 1 || bot.Hero()->GetStatus() == CharStatus::Tackle) charging = false;
        if (!charging) {
            charging = bot.WalkTo(target - Vec2(RUN_UP, 0));
            return;
        }
        bot.Advance(1);
        if (distance < TACKLE_DISTANCE) bot.pad.Tap(bot.StrikeButton());
    }

    bool charging = false;
};

const RouteRegistration<TutorialRoute> registration("Tutorial");

}  // namespace
