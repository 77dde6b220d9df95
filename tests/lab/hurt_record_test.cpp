#include "lab/bot/hurt_record.h"

#include "combat_data/attack_id.h"
#include "support/fight_test.h"

namespace {

class HurtRecordTest : public FightTest {
protected:
    void SetUp() override {
        Equip(WeaponSkin::Sword);
        Enter();
        dummy = AddDummy(1.4f);
        record.Watch(Hero());
    }

    Ref<CharController> dummy;
    HurtRecord record;
};

TEST_F(HurtRecordTest, NamesWhatLastTookLife) {
    EXPECT_EQ(record.Last(), "");

    Strike(dummy, Hero(), AttackId::Strike4);
    EXPECT_EQ(record.Last(), fmt::format("{}'s heavy blow or shot", dummy->Object().name));

    // A blow that a guard or a shield takes whole costs no life, and the last that did is still told.
    Hero().AddShield(Hero().LifeUnit());
    Strike(dummy, Hero(), AttackId::Strike1);
    EXPECT_EQ(record.Last(), fmt::format("{}'s heavy blow or shot", dummy->Object().name));

    Hero().TempShields = 0;
    ASSERT_TRUE(RunUntil([] { return IsFree(Hero()); }, 5));
    HitReaction reaction;
    Hero().ReceiveHit(nullptr, 0, AttackId::Strike1, UNNUMBERED_HIT, -1, HitFlags::None, reaction);
    EXPECT_EQ(record.Last(), "a blow of no one's");

    Hero().AddEffect(CharacterEffect::Poisoned, true, 8, dummy);
    EXPECT_TRUE(RunUntil([this] { return record.Last() == "poison"; }, 10));

    // What strikes without a blow: a superstrike's price, a fall, healing where it hurts.
    ASSERT_TRUE(RunUntil([] { return Hero().GetCharacterEffects().empty(); }, 10));
    Hero().DoDmg(5);
    EXPECT_EQ(record.Last(), "no blow");
}

TEST_F(HurtRecordTest, WatchesOnlyTheLatestHero) {
    HurtRecord other;
    other.Watch(*dummy);
    other.Watch(Hero());
    Strike(&Hero(), *dummy, AttackId::Strike1);
    EXPECT_EQ(other.Last(), "");
    Strike(dummy, Hero(), AttackId::Strike1);
    EXPECT_EQ(other.Last(), fmt::format("{}'s blow", dummy->Object().name));
}

}  // namespace
