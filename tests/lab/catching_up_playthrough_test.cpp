#include "core/save/persistence.h"
#include "items/armor_full_desc.h"
#include "items/weapon_full_desc.h"
#include "items/weapons_database.h"
#include "lab/bot/outfit.h"
#include "lab/bot/playthrough.h"
#include "lab/bot/routes/smiths_gamble_errand.h"
#include "levels/opening/ls_town_script.h"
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
// lower of them is fit for, and never one harder than the fight itself. So it does on a run to Zeru, whose
// shut gates leave the road to lead there.
TEST_F(CatchingUpPlaythrough, HeroesBehindTheRoadClearASidePlaceFirst) {
    struct Case {
        int level;
        int partnerLevel;
        std::string firstPlace;
        std::string until = "LevelTemple";
    };
    const Case cases[] = {
        {17, 0, "LevelTemple"},
        {15, 0, "LevelShip"},
        {13, 0, "RandomForestEncounter"},
        // Either of a pair who lags holds both back.
        {18, 15, "LevelShip"},
        {15, 0, "LevelShip", "ZeruEntrance"},
        {17, 0, "LevelTemple", "ZeruEntrance"},
    };
    for (const Case& c : cases) {
        World::Reset();
        Playthrough run(
            {.from = "GlobalMap", .until = c.until, .players = c.partnerLevel > 0 ? 2 : 1, .level = 18});
        RunFrames(1);
        OnTheTempleRoad(c.level);
        if (c.partnerLevel > 0) Persistence::GetPData(1)->charLevel = c.partnerLevel;
        EXPECT_EQ(FirstPlace(run), c.firstPlace)
            << c.level << " and " << c.partnerLevel << " until " << c.until;
    }
}

// Short of the bridge no way leads to the temple beyond it yet: a run to the temple follows the road, and a
// hero who lags behind the bridge's tier catches up in a side place on the way.
TEST_F(CatchingUpPlaythrough, ARunBeyondTheBridgeCatchesUpOnTheWay) {
    Playthrough run({.from = "GlobalMap", .until = "LevelTemple", .level = 14});
    Persistence::SetVar("Map.Deactivate.Ruins01", 1);
    RunFrames(1);
    EXPECT_EQ(FirstPlace(run), "RandomForestEncounter");
}

// Back in the village a weapon made for weaker enemies than the road's, or one that pierces shields no better
// than the weakest of the smith's, is gambled for when the purse holds the price, and the new one is of the
// heroes' level.
TEST_F(CatchingUpPlaythrough, AWeaponThatLagsBehindTheRoadIsReplacedAtTheSmith) {
    struct Case {
        int weaponTier;
        bool barelyPiercesShields;
        int coins;
        bool gambles;
    };
    const Case cases[] = {
        {13, false, 200, true}, {13, false, 59, false}, {18, false, 200, false}, {18, true, 200, true}};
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
        // Of the highest rarity, whose stats are all above the lowest bracket.
        record.SetWeapon(
            0, WeaponFullDesc::Roll(record.charClass, record.WeaponRollAttributes, c.weaponTier, 3, 3));
        if (c.barelyPiercesShields) record.weapons[0]->RollableParams->Set(WeaponAttribute::DmgToShields, 1);
        const std::shared_ptr<WeaponFullDesc> before = record.GetCurrentWeaponDesc();
        ASSERT_TRUE(run.Run()) << run.Failure();

        std::vector<std::string> visited;
        for (const Playthrough::Visit& visit : run.Visits()) visited.push_back(visit.scene);
        const std::vector<std::string> straightOn{"GlobalMap", "LevelTemple"};
        const std::vector<std::string> byTheSmith{"GlobalMap", "FriendlyTown", "GlobalMap", "LevelTemple"};
        EXPECT_EQ(visited, c.gambles ? byTheSmith : straightOn)
            << c.weaponTier << ", " << c.barelyPiercesShields << ", " << c.coins;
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

class SmithsGamble : public GameTest {};

// While the weapon's make is behind the road the purse is kept for it, even where the smith could not yet
// roll a newer one, rather than spent on armour.
TEST_F(SmithsGamble, IsWantedForTheWeaponFirstAndArmourOnlyWithCoinsToSpare) {
    struct Case {
        int level;
        int weaponTier;
        int armourTier;
        int coins;
        bool wanted;
    };
    const Case cases[] = {
        {18, 18, 18, 500, false},  // nothing lags
        {18, 13, 18, 60, true},    // an old weapon, and its price
        {18, 13, 18, 59, false},
        {15, 13, 5, 50, false},  // the armour lags, and the weapon's make is behind the road: saving for it
        {15, 13, 5, 110, true},
        {18, 18, 5, 50, true},  // the weapon is fit: the armour may have the coins
    };
    for (const Case& c : cases) {
        PersData& record = BeginNewRecord(1);
        OutfitForLevel(record, 18);
        LS_Town_Script::SetStage(LS_Town_Script::SmithStage::Trading);
        record.charLevel = c.level;
        record.coins = c.coins;
        record.SetWeapon(
            0, WeaponFullDesc::Roll(record.charClass, record.WeaponRollAttributes, c.weaponTier, 3, 3));
        record.SetArmor(0, ArmorFullDesc::Roll(record.charClass, {}, c.armourTier, 3, 3));
        record.chosenWpn = record.chosenArmor = 0;
        EXPECT_EQ(SmithsGambleErrand::Wanted(), c.wanted)
            << c.level << ": weapon " << c.weaponTier << ", armour " << c.armourTier << ", " << c.coins;
    }
}
