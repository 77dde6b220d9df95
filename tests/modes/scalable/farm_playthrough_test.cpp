#include "ai/ai_game_manager.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "levels/story_script.h"
#include "modes/scalable/ls_farms_scalable.h"
#include "players/player_spawnpoint.h"
#include "support/game_test.h"

namespace {

using enum CharClass;

constexpr std::string_view CAMP = "ZeruCampLevel";
constexpr std::string_view FARM = "FarmsScalable";

class FarmPlaythrough : public GameTest, public testing::WithParamInterface<Playthrough::Options> {};

// Every sack is taken up once in the farmyard before any goes home, so that only one round of ambushes
// lies on the way back, alone as in a pair; and a mage springs each with his mana full.
TEST_P(FarmPlaythrough, TheHeroesBringTheGrainHomeAndGoBackToTheCamp) {
    Playthrough::Options options = GetParam();
    options.from = FARM;
    options.until = CAMP;
    options.level = 30;
    Playthrough run(options);
    int sprung = 0;
    int sprungShortOfMana = 0;
    std::array<bool, LS_FarmsScalable::TRAPS> armed{};
    run.onFrame = [&] {
        const auto farm = LevelScript::Instance.As<LS_FarmsScalable>();
        if (World::SceneName() != FARM || !farm || farm->triggeredSacks.empty()) return;
        for (int i = 0; i < LS_FarmsScalable::TRAPS; ++i) {
            const bool now = farm->TrapsA()[i] && farm->TrapsA()[i]->IsWPActive();
            if (armed[i] && !now && farm->TrapsB()[i]->ScriptBlocked) {
                ++sprung;
                const auto heroes = PlayerSpawnpoint::GetExistingCharControllers();
                sprungShortOfMana += std::ranges::any_of(heroes, [](const Ref<CharController>& hero) {
                    return hero->CharacterClass == Mage && hero->CurrentStamina < hero->MaxStamina;
                });
            }
            armed[i] = now;
        }
    };
    ASSERT_TRUE(run.Run()) << run.Failure();
    ASSERT_EQ(run.Visits().size(), 2u);
    EXPECT_EQ(run.Visits()[0].deaths, 0);
    EXPECT_GT(run.Visits()[0].level, 30);
    EXPECT_EQ(sprung, LS_FarmsScalable::TRAPS);
    EXPECT_EQ(sprungShortOfMana, 0);
}

INSTANTIATE_TEST_SUITE_P(Parties, FarmPlaythrough,
                         testing::Values(Playthrough::Options{.charClass = Warrior, .seed = 11},
                                         Playthrough::Options{.charClass = Mage, .players = 2, .seed = 12}),
                         [](const auto& party) {
                             return fmt::format("{}{}", EnumName(party.param.charClass),
                                                party.param.players == 2 ? "AndFriend" : "");
                         });

// Falling with a sack on the way goes back to the Challenges file written as the heroes set out.
TEST_F(FarmPlaythrough, AHeroWhoFallsOnTheFarmIsBackInTheCampWithNothingThatItGave) {
    Playthrough run({.from = std::string(FARM), .until = std::string(CAMP), .level = 30});
    bool fallen = false;
    run.onFrame = [&] {
        // The bot puts its sack down to fight, so the fall comes in the first fight after a sack was taken
        // up.
        const auto hero = StoryScript::Player();
        const auto farm = LevelScript::Instance.As<LS_FarmsScalable>();
        if (!fallen && World::SceneName() == FARM && hero && farm && !farm->triggeredSacks.empty() &&
            AIGameManager::IsFighting()) {
            fallen = true;
            hero->Spike(0);
        }
    };
    ASSERT_TRUE(run.Run()) << run.Failure();
    EXPECT_TRUE(fallen);
    EXPECT_EQ(run.Visits().at(0).deaths, 1);
    EXPECT_EQ(Persistence::GetPData(0)->charLevel, 30);
    EXPECT_EQ(Persistence::GetVar(CGMMissionRecord::VarChallenges), 0) << "written after the save";
    EXPECT_EQ(Persistence::GetVar("CGM.blue") + Persistence::GetVar("CGM.yellow"), 0);
}

}  // namespace
