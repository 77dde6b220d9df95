#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "lab/bot/bot.h"
#include "lab/bot/route.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/challenges/cgm_mission_record.h"
#include "players/my_action_input.h"
#include "support/level_test.h"

namespace {

/// A mission in the yard, with something that heals lying in the hero's way as he runs right.
class HealthInTheWay : public LevelTest {
protected:
    HealthInTheWay() { Persistence::Instance->gameMode = GameMode::Challenges; }

    /// Whether the hero, running past the draught or the root on the plain route, takes it up.
    bool RunsPastAndTakesIt(CGMChallenges challenges, const char* kind, float dropZ) {
        Persistence::SetVar(CGMMissionRecord::VarChallenges, static_cast<float>(ToInt(challenges)));
        Enter("base: kits/yard\nScalableLevelScript: {}\nLevelSettings: {DontSaveOnLevelEnter: true}");
        Place(-3, 0);
        Bot bot(0, 1);
        MyActionInput::AssignGamepadToPlayer(Input::Player(0), *Input::FindPad(bot.pad.Id()));
        const std::unique_ptr<Route> route = Route::For("Yard");
        const Ref<GameObject> drop = World::Instantiate(Template(kind), LevelSettings::SPT());
        drop->SetLocalPosition({0, 0.2f, dropZ});
        const bool taken = RunUntil(
            [&] {
                route->Play(bot);
                bot.pad.Commit();
                return !drop;
            },
            4);
        if (!taken) {
            EXPECT_GT(Bot::PlaceOf(Hero().Object()).x, 1) << "the hero never went past " << kind;
        }
        return taken;
    }
};

// Where healing hurts a player steps round a draught that lies in his way and leaves a healing root, and
// elsewhere takes them up.
TEST_F(HealthInTheWay, TheBotStepsRoundItOnlyWhereHealingHurts) {
    const struct {
        CGMChallenges challenges;
        const char* kind;
        float dropZ;
        bool taken;
    } CASES[] = {
        {CGMChallenges::None, "pickups/health", 0, true},
        {CGMChallenges::NoHeal, "pickups/health", 0, false},
        {CGMChallenges::NoHeal, "pickups/health", 0.5f, false},
        {CGMChallenges::NoHeal, "pickups/health", -0.5f, false},
        {CGMChallenges::None, "pickups/healing_root", 0, true},
        {CGMChallenges::NoHeal, "pickups/healing_root", 0, false},
    };
    for (const auto& drop : CASES) {
        EXPECT_EQ(RunsPastAndTakesIt(drop.challenges, drop.kind, drop.dropZ), drop.taken)
            << drop.kind << (drop.challenges == CGMChallenges::NoHeal ? " where healing hurts" : "")
            << " at z " << drop.dropZ;
    }
}

}  // namespace

namespace {

// Crossing the ground in depth, as it does to step round what blocks it, it goes round a draught too.
TEST_F(HealthInTheWay, TheBotStepsRoundADraughtInDepthToo) {
    Persistence::SetVar(CGMMissionRecord::VarChallenges, static_cast<float>(ToInt(CGMChallenges::NoHeal)));
    Enter("base: kits/yard\nScalableLevelScript: {}\nLevelSettings: {DontSaveOnLevelEnter: true}");
    Place(0, -1.5f);
    Bot bot(0, 1);
    MyActionInput::AssignGamepadToPlayer(Input::Player(0), *Input::FindPad(bot.pad.Id()));
    const Ref<GameObject> drop = World::Instantiate(Template("pickups/health"), LevelSettings::SPT());
    drop->SetLocalPosition({0, 0.2f, 0});
    const Vec2 goal{0, 1.5f};
    const bool arrived = RunUntil(
        [&] {
            const bool there = bot.WalkTo(goal, 0.3f);
            bot.pad.Commit();
            return there;
        },
        4);
    EXPECT_TRUE(arrived) << Bot::PlaceOf(Hero().Object()).x << " " << Bot::PlaceOf(Hero().Object()).y;
    EXPECT_TRUE(drop);
}

}  // namespace
