#include <gmock/gmock.h>

#include <numeric>

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/scene/template.h"
#include "items/perks_data.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/outfit.h"
#include "lab/bot/playthrough.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/cgm_challenges.h"
#include "support/game_test.h"

namespace {

using Skill = CGM::VezidevudaSkills;

constexpr const char* CAMP = "ZeruCampLevel";

int RankOf(const PersData& record, Skill skill) {
    return record.proc.DovirezizSkills.at(ToInt(skill));
}

int PointsLeft(const PersData& record) {
    return std::accumulate(record.proc.DovirezizPoints.begin(), record.proc.DovirezizPoints.end(), 0);
}

class DovirezizPoints : public GameTest {};

// A hero who has beaten the first stage's boss holds two points in every branch. The bot spends them all on
// the pause menu's page, by its pad alone, and keeps what it bought when it leaves: the storm and the faster
// bar, the mastery of the weapon in its hand, the finishing blow or the signature attack, and the magical
// barrier. Each player works his own half of the menu.
TEST_F(DovirezizPoints, TheBotSpendsEveryPointOnThePausePageAndKeepsThem) {
    const struct {
        int level;
        int players;
        int ranks;
    } CASES[] = {{45, 1, 1}, {75, 2, 2}};
    for (const auto& c : CASES) {
        World::Reset();
        Playthrough run({.mode = Playthrough::Mode::Adventure,
                         .from = CAMP,
                         .charClass = CharClass::Mage,
                         .players = c.players,
                         .seed = 4,
                         .level = c.level});
        RunFrames(1);
        const auto spent = [&] {
            for (int player = 0; player < c.players; ++player) {
                if (PointsLeft(*Persistence::GetPData(player)) > 0) return false;
            }
            return true;
        };
        const bool done = RunUntil(
            [&] {
                run.Observe();
                run.PressButtons();
                return World::SceneName() == CAMP && spent() && !LevelSettings::IsPaused();
            },
            60);
        ASSERT_TRUE(done) << "level " << c.level << ": " << run.Failure();
        for (int player = 0; player < c.players; ++player) {
            const PersData& record = *Persistence::GetPData(player);
            const bool mage = record.charClass == CharClass::Mage;
            SCOPED_TRACE(fmt::format("level {}, player {}", c.level, player + 1));
            EXPECT_EQ(record.proc.DovirezizPower, 4 * c.ranks);
            EXPECT_EQ(RankOf(record, Skill::MagAOE), (c.ranks + 1) / 2);
            EXPECT_EQ(RankOf(record, Skill::CritChance), c.ranks / 2);
            EXPECT_EQ(RankOf(record, Skill::MagATK), 0);
            EXPECT_EQ(RankOf(record, CGM::MasteryOf(record.GetCurrentWeaponDesc()->Skin)), c.ranks);
            EXPECT_EQ(RankOf(record, mage ? Skill::Special : Skill::Finisher), (c.ranks + 1) / 2);
            EXPECT_EQ(RankOf(record, Skill::BlockChance), c.ranks);
        }
    }
}

// Beating a stage's boss gives a point in every branch and four of power, and takes every perk and skill
// point away: a record of the second stage holds only the perks of the levels gained since the boss at 60.
// The first stage keeps all its levels' perks.
TEST_F(DovirezizPoints, ARecordOfALaterStageHoldsWhatItsBossesLeft) {
    const struct {
        int level;
        int branchPoints;
        int power;
        int perkPoints;
    } CASES[] = {{45, 1, 4, 45}, {60, 1, 4, 60}, {75, 2, 8, 15}, {95, 3, 12, 5}};
    for (const auto& c : CASES) {
        World::Reset();
        Playthrough run({.mode = Playthrough::Mode::Adventure,
                         .from = CAMP,
                         .charClass = CharClass::Rogue,
                         .players = 2,
                         .level = c.level});
        for (int player = 0; player < 2; ++player) {
            const PersData& record = *Persistence::GetPData(player);
            SCOPED_TRACE(fmt::format("level {}, player {}", c.level, player + 1));
            EXPECT_THAT(record.proc.DovirezizPoints, testing::Each(c.branchPoints));
            EXPECT_EQ(record.proc.DovirezizPower, c.power);
            int points = record.skillPoints;
            for (const Perks perk : PerksData::OfClass(record.charClass)) {
                if (record.HasPerk(perk)) points += PerksData::GetDesc(perk).Cost();
            }
            EXPECT_EQ(points, c.perkPoints);
            EXPECT_EQ(NextPerkToBuy(record), std::nullopt);
        }
    }
}

class StormPlaythrough : public GameTest {
protected:
    static void Enemy(Vec2 at) {
        LevelSettings::SpawnAICharacter(Template("enemies/footman"),
                                        LevelSettings::SPT()->TransformPoint({at.x, 1.2f, at.y}));
    }
};

// The storm takes half the bar. The bot calls it when a pack closes round it, or two when it is badly hurt,
// and not for one enemy that it can fight on its feet.
TEST_F(StormPlaythrough, TheBotCallsTheStormWhenAPackPressesIt) {
    const struct {
        std::vector<float> enemies;
        float life;
        bool storm;
    } CASES[] = {
        {{-1.5f, 1.5f, 2.5f}, 1, true},
        {{-1.5f, 1.5f}, 0.4f, true},
        {{1.5f}, 1, false},
    };
    for (const auto& c : CASES) {
        World::Reset();
        Playthrough run({.mode = Playthrough::Mode::Adventure,
                         .from = "Yard",
                         .charClass = CharClass::Warrior,
                         .seed = 3,
                         .level = 45});
        RunFrames(1);
        const Ref<CharController> hero = CharController::All().front();
        // It first spends its points, the storm's among them, before anyone comes.
        const bool learnt = RunUntil(
            [&] {
                run.Observe();
                run.PressButtons();
                return RankOf(*hero->GetPersData(), Skill::MagAOE) == 1 && !LevelSettings::IsPaused();
            },
            30);
        ASSERT_TRUE(learnt) << run.Failure();
        hero->DovirezizBar = CGM::GetMaxDovirezizBarInt() / 2;
        hero->CurrentLife = static_cast<int>(c.life * static_cast<float>(hero->MaxLife));
        const Vec2 at = Bot::PlaceOf(hero->Object());
        for (const float aside : c.enemies) Enemy({at.x + aside, at.y});
        const bool called = RunUntil(
            [&] {
                run.Observe();
                run.PressButtons();
                return hero->InState({CharStates::AnimationHash_DovirezizAir});
            },
            3);
        EXPECT_EQ(called, c.storm) << c.enemies.size() << " enemies, life " << c.life;
        EXPECT_EQ(hero->DovirezizBar == 0, c.storm);
    }
}

}  // namespace
