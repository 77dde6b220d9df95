#include "core/save/persistence.h"
#include "items/armor_full_desc.h"
#include "items/weapon_full_desc.h"
#include "items/weapons_database.h"
#include "lab/bot/playthrough.h"
#include "support/game_test.h"

namespace {

/// From the map, with the bridge behind them and the temple, of tier 18, next on the road.
class CatchingUpPlaythrough : public GameTest {
protected:
    static PersData& OnTheTempleRoad(int level) {
        PersData& record = *Persistence::GetPData(0);
        Persistence::SetVar("Map.Deactivate.BridgeLevel", 1);
        Persistence::SetVar("Map.Deactivate.Ruins02", 0);
        record.charLevel = level;
        return record;
    }

    /// The first place that the bot goes into from the map.
    std::string FirstPlace(Playthrough& run) {
        const bool left = RunUntil(
            [&] {
                run.Observe();
                run.PressButtons();
                return World::SceneName() != "GlobalMap";
            },
            120);
        return left ? World::SceneName() : run.Failure();
    }
};

// A party that lags more than a level behind the next fight clears a side place first: the hardest that the
// lower of them is fit for, and never one harder than the fight itself.
TEST_F(CatchingUpPlaythrough, HeroesBehindTheRoadClearASidePlaceFirst) {
    struct Case {
        int level;
        int partnerLevel;
        std::string firstPlace;
    };
    const Case cases[] = {
        {17, 0, "LevelTemple"},
        {15, 0, "LevelShip"},
        {13, 0, "RandomForestEncounter"},
        // Either of a pair who lags holds both back.
        {18, 15, "LevelShip"},
    };
    for (const Case& c : cases) {
        World::Reset();
        Playthrough run({.from = "GlobalMap",
                         .until = "LevelTemple",
                         .players = c.partnerLevel > 0 ? 2 : 1,
                         .level = 18});
        RunFrames(1);
        OnTheTempleRoad(c.level);
        if (c.partnerLevel > 0) Persistence::GetPData(1)->charLevel = c.partnerLevel;
        EXPECT_EQ(FirstPlace(run), c.firstPlace) << c.level << " and " << c.partnerLevel;
    }
}

// Back in the village a weapon made for weaker enemies than the road's is gambled for at the smith, when the
// purse holds the price, and the new one is of the heroes' level.
TEST_F(CatchingUpPlaythrough, AWeaponThatLagsBehindTheRoadIsReplacedAtTheSmith) {
    struct Case {
        int weaponTier;
        int coins;
        bool gambles;
    };
    const Case cases[] = {{13, 200, true}, {13, 59, false}, {18, 200, false}};
    for (const Case& c : cases) {
        World::Reset();
        Playthrough run(
            {.from = "GlobalMap", .until = "LevelTemple", .charClass = CharClass::Mage, .level = 18});
        RunFrames(1);
        PersData& record = OnTheTempleRoad(18);
        record.coins = c.coins;
        // Only the armour of their level, which does not lag, whichever the loadout picks.
        for (std::shared_ptr<ArmorFullDesc>& armour : record.GetArmors()) {
            if (armour) armour = record.GetArmors()[0];
        }
        record.chosenWpn = 0;
        record.SetWeapon(
            0, WeaponFullDesc::Roll(record.charClass, record.WeaponRollAttributes, c.weaponTier, 0, 1));
        const std::shared_ptr<WeaponFullDesc> before = record.GetCurrentWeaponDesc();
        ASSERT_TRUE(run.Run()) << run.Failure();

        std::vector<std::string> visited;
        for (const Playthrough::Visit& visit : run.Visits()) visited.push_back(visit.scene);
        const std::vector<std::string> straightOn{"GlobalMap", "LevelTemple"};
        const std::vector<std::string> byTheSmith{"GlobalMap", "FriendlyTown", "GlobalMap", "LevelTemple"};
        EXPECT_EQ(visited, c.gambles ? byTheSmith : straightOn) << c.weaponTier << ", " << c.coins;
        // Armour that the loadout took for the trip may be gambled for as well.
        if (c.gambles) {
            EXPECT_LE(record.coins, c.coins - 60);
        } else {
            EXPECT_EQ(record.coins, c.coins);
        }
        EXPECT_EQ(record.GetCurrentWeaponDesc() != before, c.gambles);
        if (c.gambles) {
            EXPECT_GE(WeaponsDatabase::GetSubtype(record.GetCurrentWeaponDesc())->TierMax, 18);
        }
    }
}

}  // namespace
