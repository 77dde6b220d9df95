/*
 * Rolls enemy packs many times and checks what must hold for each roll, then which kinds can lead.
 * A roll is a list of kind numbers with the leader first; an elite leader is marked by adding 1000
 * to his number. As the rolls are random, sizes and leaders are gathered over hundreds of them
 * before the sets are compared.
 */
#include <set>

#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "support/mode_test.h"

namespace {

using enum ScalableNPC;
using Packs = ScalableEnemyPackRolls;
using Kinds = std::set<ScalableNPC>;

class EnemyPackTest : public ModeTest {
protected:
    // Takes the mark off elite leaders, so that both sorts compare as plain kinds. The sets must
    // match exactly, so there have to be enough rolls for a rare leader to turn up too.
    static Kinds LeadersOf(int band, bool elite) {
        Kinds leaders;
        for (int i = 0; i < 400; ++i)
            leaders.insert(
                static_cast<ScalableNPC>(Packs::Roll(band, band % 3, elite)[0] - (elite ? 1000 : 0)));
        return leaders;
    }
};

TEST_F(EnemyPackTest, EveryWaveGivesAPackOfItsGroupsSize) {
    const std::set<size_t> sizesByGroup[] = {{2, 3}, {2, 3, 4}, {3, 4}};
    for (int band = 0; band < 30; ++band) {
        SCOPED_TRACE(band);
        std::set<size_t> sizes;
        for (int i = 0; i < 300; ++i) {
            const std::vector<int> pack = Packs::Roll(band, band % 3, false);
            sizes.insert(pack.size());
            // Also shows that no member of a plain pack carries the elite mark.
            ASSERT_LT(std::ranges::max(pack), ToInt(NUM));
            ASSERT_LE(std::ranges::count(pack, ToInt(ZuzodiSupport)), 1);
            ASSERT_LE(std::ranges::count(pack, ToInt(Vererud)), 1);
            ASSERT_EQ(
                std::ranges::count(pack, ToInt(Crawler)) + std::ranges::count(pack, ToInt(CrawlerStrong)), 0);

            const std::vector<int> elite = Packs::Roll(band, band % 3, true);
            ASSERT_TRUE(elite.size() == 2 || elite.size() == 3);
            ASSERT_GE(elite[0], 1000);
            ASSERT_LT(elite.back(), ToInt(NUM));
        }
        EXPECT_EQ(sizes, sizesByGroup[band % 3]);
    }
}

TEST_F(EnemyPackTest, LeadersDependOnTheBandOnBeingEliteAndOnTheArena) {
    Kinds first = {Slave1, Slave2, Slave3, Slave4, Sailor, SailorAxe, SailorThrower, InfantLow};
    Kinds last = {InfantGeneral, ZuzodiWarrior, ZuzodiSpearman, BerserkerGeneral,
                  ArcherViolet,  FootmanViolet, InfantViolet};
    EXPECT_EQ(LeadersOf(0, false), first);
    EXPECT_EQ(LeadersOf(29, true), last);
    last.insert({ZuzodiBrawler, Vererud});
    EXPECT_EQ(LeadersOf(29, false), last);

    // Has to come after the checks above, because an arena run changes later rolls: a plain pack
    // may now be led by a crawler.
    BeginArenaRun();
    EXPECT_EQ(LeadersOf(0, true), first);
    first.insert(Crawler);
    EXPECT_EQ(LeadersOf(0, false), first);
}

}  // namespace
