#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "lab/bot/bot.h"
#include "modes/challenges/cgm_challenges.h"
#include "players/my_action_input.h"
#include "support/level_test.h"

namespace {

/// A mission in the yard, with a draught of health lying in the hero's way as he runs right.
class HealthInTheWay : public LevelTest {
protected:
    HealthInTheWay() { Persistence::Instance->gameMode = GameMode::Challenges; }

    /// Whether the hero, running past the draught, takes it up.
    bool RunsPastAndTakesIt(CGMChallenges challenges, float dropZ) {
        Persistence::SetVar("CGM.Challenges", static_cast<float>(ToInt(challenges)));
        Enter("base: kits/yard\nScalableLevelScript: {}\nLevelSettings: {DontSaveOnLevelEnter: true}");
        Place(-3, 0);
        Bot bot(0, 1);
        MyActionInput::AssignGamepadToPlayer(Input::Player(0), *Input::FindPad(bot.pad.Id()));
        const Ref<GameObject> drop = World::Instantiate(Template("pickups/health"), LevelSettings::SPT());
        drop->SetLocalPosition({0, 0.2f, dropZ});
        const bool past = RunUntil(
            [&] {
                bot.Advance(1);
                bot.pad.Commit();
                return Bot::PlaceOf(Hero().Object()).x > 2;
            },
            4);
        EXPECT_TRUE(past);
        return !drop;
    }
};

// Where healing hurts a player steps round a draught that lies in his way, and elsewhere runs on through it.
TEST_F(HealthInTheWay, TheBotStepsRoundItOnlyWhereHealingHurts) {
    const struct {
        CGMChallenges challenges;
        float dropZ;
        bool taken;
    } CASES[] = {
        {CGMChallenges::None, 0, true},
        {CGMChallenges::NoHeal, 0, false},
        {CGMChallenges::NoHeal, 0.5f, false},
        {CGMChallenges::NoHeal, -0.5f, false},
    };
    for (const auto& drop : CASES) {
        EXPECT_EQ(RunsPastAndTakesIt(drop.challenges, drop.dropZ), drop.taken)
            << EnumName(drop.challenges) << " at z " << drop.dropZ;
    }
}

}  // namespace
