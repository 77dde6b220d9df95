/*
 * Checks that the YAML tables of weapons, enemy packs and missions are read correctly and that a
 * faulty one is reported by file and line. Most tests put a small table in place with AddContent
 * and then call the loader that reads it, so the content must come first. Loaders throw
 * ContentError at a faulty row, whereas the check for scenes logs its findings and goes on. The
 * last test leaves the content alone and walks the tables as they are, comparing their English
 * texts with the Russian ones.
 */
#include <gmock/gmock.h>

#include "items/weapons_database.h"
#include "modes/challenges/cgm_missions_database.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "support/game_test.h"
#include "text/loc_mid.h"
#include "text/text_table.h"

namespace {

using testing::HasSubstr;

class DataTablesTest : public GameTest {};

// Eight lists of four, the shape the loader insists on. The text has no line break, so it never
// shifts the line numbers that the cases expect.
constexpr const char* RANGES =
    "[[1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4], "
    "[1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4]]";

/// A catalogue of one handling and of one family, whose one row begins on line 5.
std::string Weapons(const std::string& row) {
    return "handling:\n  sword: {cgmClass: Sword, reach: 1, finisher: Sword, finisherSpeed: 1}\n"
           "families:\n  Sword:\n    - " +
           row + "\n";
}

// What `validate` says of a faulty row: its file, its line and what was expected there.
TEST_F(DataTablesTest, AFaultyRowIsReportedAtItsFileAndLine) {
    struct Case {
        std::string file;
        std::string yaml;
        // A plain function pointer, so the loaders below have to be lambdas without captures.
        void (*load)();
        const char* report;
    };
    const auto weapons = [] { WeaponsDatabase::Load(); };
    const auto factors = [] { WeaponsDatabase::LoadCGM(); };
    const auto packs = [] { ScalableEnemyPackRolls::Load(); };
    // Reads the same file as packs but another part of it: its cases hold followers alone, and
    // leaders are not missed.
    const auto followers = [] { ScalableEnemyPackRolls::LoadFollowers(); };
    const auto missions = [] { CGMMissionsDatabase::Load(); };
    // A row without fault, for the cases whose error lies outside the row, such as a family with
    // no rows or a bad factor.
    const std::string sword = std::string(
                                  "{name: A, text: MM_Empty, tiers: [0, 5], handling: sword, icon: a,\n"
                                  "       model: a, ranges: ") +
                              RANGES + "}";
    // The line expected is that of the fault where it has one of its own, not that of the row. A
    // stray reach on the row's second line is reported at 6 and a short list on its third at 7,
    // but a missing key has no line and is reported where the row begins, at 5. Moving a line
    // break inside a row therefore changes the report.
    const Case cases[] = {
        {"tables/weapons.yaml",
         Weapons(std::string("{name: A, text: MM_Empty, tiers: [0, 5], handling: club, icon: a, model: a,\n"
                             "       ranges: ") +
                 RANGES + "}"),
         weapons, "tables/weapons.yaml:5: handling: expected one of the handlings"},
        {"tables/weapons.yaml",
         Weapons(std::string("{name: A, tiers: [0, 5], handling: sword, icon: a, model: a, ranges: ") +
                 RANGES + "}"),
         weapons, "tables/weapons.yaml:5: expected the key 'text'"},
        {"tables/weapons.yaml",
         Weapons(std::string("{name: A, text: MM_Empty, tiers: [0, 5], handling: sword, icon: a, model: a,\n"
                             "       reach: 2, ranges: ") +
                 RANGES + "}"),
         weapons, "tables/weapons.yaml:6: reach: WeaponRow has no such field"},
        {"tables/weapons.yaml",
         Weapons("{name: A, text: MM_Empty, tiers: [0, 5], handling: sword, icon: a, model: a,\n"
                 "       ranges: [[1, 2, 3, 4], [1, 2, 3, 4]]}"),
         weapons, "tables/weapons.yaml:6: ranges: expected a list of 8"},
        {"tables/weapons.yaml",
         Weapons("{name: A, text: MM_Empty, tiers: [0, 5], handling: sword, icon: a, model: a,\n"
                 "       ranges: [[1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4],\n"
                 "                [1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3]]}"),
         weapons, "tables/weapons.yaml:7: expected a list of 4"},
        // A class must find rows in each of its families.
        {"tables/weapons.yaml", Weapons(sword), weapons,
         "tables/weapons.yaml:3: families: expected rows for every family; Axe has none"},
        {"tables/weapons.yaml", Weapons(sword) + "adventureFactors:\n  None: {damage: 2}\n", factors,
         "tables/weapons.yaml:8: None: a class that never drops has no factors"},
        {"tables/weapons.yaml", Weapons(sword) + "adventureFactors:\n  Dagger: {speed: 2}\n", factors,
         "tables/weapons.yaml:8: speed: Factors has no such field"},
        {"tables/enemy_packs.yaml",
         "companions:\n  Low:\n    - {npc: Slave1, bands: [0, 14], groups: [0, 1]}\n"
         "leaders:\n  - {npc: Dragon, bands: [0, 8], groups: [0, 1], companions: [Low]}\n",
         packs, "tables/enemy_packs.yaml:5: npc: expected a ScalableNPC, found 'Dragon'"},
        {"tables/enemy_packs.yaml",
         "companions:\n  Low:\n    - {npc: Slave1, bands: [0, 14], groups: [0, 1]}\n"
         "leaders:\n  - {npc: Slave1, bands: [0, 8], groups: [0, 1],\n     companions: [Low, Lowest]}\n",
         packs, "tables/enemy_packs.yaml:6: expected one of the lists of companions"},
        {"tables/enemy_packs.yaml",
         "companions:\n  Low:\n    - {npc: Slave1, bands: [0, 14], groups: [0, 1], flags: [ForbidDbl2, "
         "Shy]}\n"
         "leaders: []\n",
         packs, "tables/enemy_packs.yaml:3: expected a ScalFlags, found 'Shy'"},
        {"tables/enemy_packs.yaml",
         "companions: {}\nleaders:\n  - {npc: Slave1, bands: [0, 8], groups: [0, 1]}\n", packs,
         "tables/enemy_packs.yaml:3: expected the key 'companions'"},
        // Each wave needs a leader; the arena's own kinds and those that never lead an elite pack do not
        // count.
        {"tables/enemy_packs.yaml",
         "companions: {}\nleaders:\n  - {npc: Slave1, bands: [0, 29], groups: [0, 2], companions: [], flags: "
         "ForbidElite}\n"
         "  - {npc: Crawler, bands: [0, 29], groups: [0, 2], companions: [], flags: ArenaOnly}\n",
         packs, "tables/enemy_packs.yaml:2: leaders: expected a leader for band 0, group 0 of an elite pack"},
        {"tables/enemy_packs.yaml", "followers:\n  - [70, 30, 0]\n  - [20, 70]\n  - [0, 40, 60]\n", followers,
         "tables/enemy_packs.yaml:3: expected a list of 3"},
        // A group's draw would have no room.
        {"tables/enemy_packs.yaml", "followers:\n  - [70, 30, 0]\n  - [1, 0, 0]\n  - [0, 40, 60]\n",
         followers, "tables/enemy_packs.yaml:3: expected weights of 0 or more that add up to 2 or more"},
        {"tables/missions.yaml",
         "missions:\n  - {scene: Farm, map: [1, 2], name: [MM_CGM_Farm, Farm], type: [MM_CGM_Farm],\n"
         "     description: [MM_CGM_FarmDesc, Sacks]}\nbosses: []\n",
         missions, "tables/missions.yaml:2: type: expected [text id, \"English\"]"},
        {"tables/missions.yaml",
         "missions:\n  - {scene: Farm, kind: Maze, map: [1, 2], name: [MM_CGM_Farm, Farm],\n"
         "     type: [MM_CGM_Farm, Farm], description: [MM_CGM_FarmDesc, Sacks]}\nbosses: []\n",
         missions, "tables/missions.yaml:2: kind: expected a CGMMissionKind, found 'Maze'"},
    };
    for (const Case& table : cases) {
        SCOPED_TRACE(table.report);
        // Cases for one table share its path, so each puts its own text in place before loading.
        AddContent(table.file, table.yaml);
        try {
            table.load();
            // Reached only if the loader accepted the faulty table. The failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << "the table loaded";
        } catch (const ContentError& error) {
            // Only a part of the message has to match, which leaves the loader free to put more
            // around it.
            EXPECT_THAT(error.what(), HasSubstr(table.report));
        }
    }
}

// A misspelt scene reads as well as any other name, so only a look for the scene finds it.
TEST_F(DataTablesTest, AMissionOrBossWhoseSceneIsMissingIsReportedAtItsLine) {
    // A mission without fault apart from its scene, always two lines long, which the line numbers
    // below count on.
    const auto row = [](const char* scene) {
        return std::string("  - {scene: ") + scene +
               ", map: [1, 2], name: [MM_CGM_Farm, Farm], type: [MM_CGM_Farm, Farm],\n"
               "     description: [MM_CGM_FarmDesc, Sacks]}\n";
    };
    AddContent("tables/missions.yaml", "missions:\n" + row("FarmsScalable") + row("FarmScalable") +
                                           row("TavernScalable") + "bosses:\n" + row("CGMFireBoss"));
    CGMMissionsDatabase::CheckScenes();
    // Exactly two errors, in the order of the file: the search goes on after the first one and
    // covers bosses as well as missions.
    EXPECT_THAT(Log::TakeErrors(),
                testing::ElementsAre(
                    HasSubstr("tables/missions.yaml:4: scene: there is no scene called FarmScalable"),
                    HasSubstr("tables/missions.yaml:9: scene: there is no scene called CGMFireBoss")));
    // The same table with the names put right. The empty log shows both that real scenes pass and
    // that the first TakeErrors left nothing behind.
    AddContent("tables/missions.yaml",
               "missions:\n" + row("FarmsScalable") + "bosses:\n" + row("CGMFireBossLevel"));
    CGMMissionsDatabase::CheckScenes();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST_F(DataTablesTest, AClassOfWeaponTakesTheFactorsThatTheCatalogueGivesItAndOnesForTheRest) {
    // The weapon row is empty and would lack its required keys, but reading the factors does not
    // look at the rows.
    AddContent(
        "tables/weapons.yaml",
        Weapons("{}") + "adventureFactors:\n  Dagger: {damage: 0.5, jumpStrike: 2, critChance: 1.5}\n");
    const WeaponsDatabase::ClassFactors factors = WeaponsDatabase::LoadCGM();
    // All 15 classes get an entry although the table names just one; None is left out because it
    // never drops.
    EXPECT_EQ(factors.size(), 15u);
    EXPECT_FALSE(factors.contains(CGMWeaponClass::None));
    const CGMWeaponParams& dagger = factors.at(CGMWeaponClass::Dagger);
    EXPECT_EQ(dagger.DmgQ, 0.5f);
    EXPECT_EQ(dagger.JumpDmgQ, 2);
    EXPECT_EQ(dagger.CritChanceQ, 1.5f);
    // Samples factors that the table does not give: the other fields of Dagger, and a class that
    // is not mentioned at all. Both must stay at 1, which changes nothing when multiplied.
    for (const float unchanged : {dagger.SuperstrikeQ, dagger.DmgToShieldsQ, dagger.DmgToArmorQ,
                                  dagger.FinisherDmgQ, factors.at(CGMWeaponClass::Knife).DmgQ})
        EXPECT_EQ(unchanged, 1);
}

// The names in the tables are shown in either language.
TEST_F(DataTablesTest, EveryTextThatTheTablesNameHasRussianWithTheSamePlaceholders) {
    // Pairs of text id and the English written in the table, gathered from weapons, missions and
    // bosses so that one loop can check them all.
    std::vector<std::pair<LocMID, std::string>> texts;
    for (const auto& [skin, rows] : WeaponsDatabase::All()) {
        for (const WeaponSubtype& row : rows) texts.emplace_back(row.BasicNameMID, row.BasicName);
    }
    // Pointers let the loop run over both lists without copying them into the braces.
    for (const auto* missions : {&CGMMissionsDatabase::All(), &CGMMissionsDatabase::Bosses()}) {
        for (const CGMMission& mission : *missions) {
            texts.emplace_back(mission.LevelNameLoc, mission.LevelNameAct);
            texts.emplace_back(mission.LevelDescLoc, mission.LevelDescAct);
            texts.emplace_back(mission.MissionTypeLoc, mission.MissionTypeAct);
        }
    }
    for (const auto& [id, english] : texts) {
        // This id stands for a text without a translation to look up, so there is nothing to
        // compare.
        if (id == LocMID::MM_Empty) continue;
        const std::string* russian = TextTable::Get().Russian(id);
        // Has to be an assertion: a missing text comes back as a null pointer, and the next line
        // dereferences it.
        ASSERT_TRUE(russian) << EnumName(id) << " has no Russian";
        // A placeholder that is in one language only would lose a value or leave a gap when the
        // text is filled in.
        EXPECT_EQ(TextTable::Placeholders(*russian), TextTable::Placeholders(english)) << EnumName(id);
    }
}

}  // namespace
