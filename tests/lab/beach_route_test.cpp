#include "ai/attacks/script_zuzodi_meteor_attack.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "lab/bot/bot.h"
#include "lab/bot/route.h"
#include "modes/scalable/ls_beach_scalable.h"
#include "players/my_action_input.h"
#include "support/mission_test.h"

namespace {

using BeachRouteTest = MissionTest<LS_BeachScalable>;

// A shell's mark on the sand may go unseen, as a blow may, but not the shell itself as it comes down out of
// the sky: the hero still gets out from under it in time.
TEST_F(BeachRouteTest, TheBotGetsOutFromUnderEveryShellThatFalls) {
    constexpr uint64_t SEED = 5;
    // Which hero each shell falls on, and where, is drawn; the warship's gunners keep to one draw here.
    Random::Seed(SEED);
    Equip(WeaponSkin::Sword);
    Arrive("BeachRescueScalable");
    Bot bot(0, 1);
    MyActionInput::AssignGamepadToPlayer(Input::Player(0), *Input::FindPad(bot.pad.Id()));
    const std::unique_ptr<Route> route = Route::For("BeachRescueScalable");
    const auto shellsDown = [] { return !World::FindComponents<Script_ZuzodiMeteorAttack>().empty(); };
    // Down from the cliffs onto the sand, where each shell is brought down on him afresh.
    ASSERT_FALSE(RunUntil(
        [&] {
            KnockOutAll();
            route->Play(bot);
            bot.pad.Commit();
            return shellsDown();
        },
        3));
    const Vec3 start = Hero().Object().LocalPosition();
    constexpr int SALVOES = 8;
    for (int salvo = 0; salvo < SALVOES; ++salvo) {
        Hero().Object().SetLocalPosition(start);
        Mission().ProjectileEvent();
        ASSERT_TRUE(RunUntil(shellsDown, 6));
        const int life = Hero().CurrentLife;
        const bool over = RunUntil(
            [&] {
                KnockOutAll();
                route->Play(bot);
                bot.pad.Commit();
                return !shellsDown();
            },
            6);
        ASSERT_TRUE(over);
        EXPECT_EQ(Hero().CurrentLife, life) << "struck by shell " << salvo + 1;
    }
}

}  // namespace
