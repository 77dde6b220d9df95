/*
 * Tests the tavern and the well in two ways: by firing events of their level scripts and checking
 * the result, and by letting the Playthrough bot play each scene until the map. The script tests
 * share SideLevelTest, whose parameter is the type that Level() gives; they call Arrive before
 * Level(), because the script belongs to the loaded scene.
 */
#include <unordered_set>

#include "camera_fx/fx_spawner.h"
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/objects/breakable_object.h"
#include "lab/bot/playthrough.h"
#include "levels/opening/ls_tavern.h"
#include "levels/opening/ls_tents_quest_level.h"
#include "players/keys.h"
#include "support/scene_visit_test.h"
#include "ui/gui_driver.h"

namespace {

template <class Script>
class SideLevelTest : public SceneVisitTest<Script> {
protected:
    // Deals each active enemy its full life as damage, then runs two steps so that the script can
    // answer the deaths, for instance with the next wave.
    void DefeatEverybody() {
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies())
            enemy->DoDmg(enemy->MaxLife);
        this->RunSteps(2);
    }
};

using TavernTest = SideLevelTest<LS_Tavern>;

TEST_F(TavernTest, TheFrontDoorHoldsUntilThreeWavesAreBeaten) {
    AddSecondPlayer(CharClass::Mage);
    Arrive("Tavern");
    Level().Event1();
    RunSteps(2);
    for (int wave = 0; wave < 3; ++wave) {
        EXPECT_EQ(LevelSettings::NumAlive(), 3);
        // Tried anew in each wave: with three enemies alive the hit must leave the blocker in
        // place. The same hit opens the way after the loop, when nobody is left.
        Level().doorObject->OnWpnHit(UNNUMBERED_HIT, -1);
        EXPECT_TRUE(Level().VisBlocker->ActiveSelf());
        DefeatEverybody();
    }
    EXPECT_EQ(LevelSettings::NumAlive(), 0);
    Level().doorObject->OnWpnHit(UNNUMBERED_HIT, -1);
    EXPECT_FALSE(Level().VisBlocker->ActiveSelf());
    EXPECT_FALSE(Level().frontDoorWaypoint->ScriptBlocked);
}

TEST_F(TavernTest, ABossWhoDiesBetweenHisEscapesPaysOnce) {
    Arrive("Tavern");
    const Ref<CharController> boss = Level().bersTwo->GetComponent<CharController>();
    const int coins = Record().coins;
    // A hundred damage makes the boss flee: he turns inactive and others come to fight. Once they
    // are beaten he is back, and the next blow kills him before another escape.
    boss->DoDmg(100);
    ASSERT_TRUE(RunUntil(LevelSettings::AnyAlive));
    EXPECT_FALSE(boss->Object().ActiveSelf());
    RunSeconds(1);
    DefeatEverybody();
    ASSERT_TRUE(boss->Object().ActiveSelf());

    boss->DoDmg(boss->MaxLife);
    // The condition also acts. On each check it closes an open item dialog and presses Accept, so
    // the closing talk runs on until the level finishes. A second payment would show as 100 coins
    // instead of 50.
    EXPECT_TRUE(RunUntil([this] {
        if (GUIDriver::IsEquipmentActive()) GUIDriver::KillNewItemDialog();
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        return LevelSettings::IsFinishing();
    }));
    EXPECT_EQ(Record().coins, coins + 50);
}

TEST_F(TavernTest, TheFirstBerserkersDeadlineDoesNotCutTheBossesEscapeShort) {
    Arrive("Tavern");
    Level().BerserkHitEvent();
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }));
    EXPECT_FALSE(Level().bersOne->Object().ActiveSelf());
    Level().BossEvent();
    // Fires the first berserker's deadline by hand while the boss's scene runs; that scene must
    // stay active.
    Level().Event3001();
    EXPECT_TRUE(LevelSettings::IsScriptActive());
}

using WellTest = SideLevelTest<LS_TentsQuestLevel>;

TEST_F(WellTest, TheKeeperCastsEachSpellInFullAndStaysDownIfItDiesCasting) {
    Arrive("TentsQuestLevel");
    const Ref<CharController> keeper = Level().finalBoss->GetComponent<CharController>();
    keeper->Object().SetActive(true);
    LevelSettings::BeginScript();

    std::map<std::string, int> effectsBySpell;
    // Which spell comes is not fixed here, so casting repeats until three names have been seen, at
    // most 20 times. A spell that did not come counts as 0 and fails below.
    for (int cast = 0; cast < 20 && effectsBySpell.size() < 3; ++cast) {
        Level().BossCastEvent();
        std::unordered_set<EntityId> effects;
        std::string spell;
        // Cleared so that an effect of the previous cast is not counted again. The set of ids then
        // counts an effect once, although lastSpawned may show it for many steps.
        Level().fxSpawner->lastSpawned = nullptr;
        for (int step = 0; step < 260; ++step) {
            RunSteps(1);
            if (const Ref<GameObject> effect = Level().fxSpawner->lastSpawned) {
                effects.insert(effect->Id());
                spell = effect->name;
            }
        }
        EXPECT_TRUE(keeper->InState({"GoldenBossLongcastEnd"}));
        effectsBySpell[spell] = static_cast<int>(effects.size());
    }
    EXPECT_EQ(effectsBySpell["wave"], 6);
    // A count of 10 or 11 passes here, and 7 or 8 on the next line.
    EXPECT_NEAR(effectsBySpell["fireball"], 10.5, 0.5);
    EXPECT_NEAR(effectsBySpell["beam"], 7.5, 0.5);

    RunSeconds(3);
    Level().BossCastEvent();
    StoryScript::KnockOut(keeper);
    // Here the timeout is the success: a keeper felled during the cast must not reach its end
    // state within six seconds.
    EXPECT_FALSE(RunUntil([&] { return keeper->InState({"GoldenBossLongcastEnd"}); }, 6));
    EXPECT_TRUE(Level().pickupParticleSystem->ActiveSelf());
}

class SideLevelPlaythrough : public GameTest {
protected:
    static void Win(const char* scene, int level, int players) {
        Playthrough run(
            {.from = scene, .until = "GlobalMap", .players = players, .difficulty = 1, .level = level});
        EXPECT_TRUE(run.Run()) << run.Failure();
    }
};

TEST_F(SideLevelPlaythrough, TheTavernIsWon) {
    Win("Tavern", 10, 1);
    // A lower bound, unlike the exact sum in TavernTest, as a whole run may earn more on the way.
    EXPECT_GE(Persistence::GetPData(0)->coins, 50);
}

TEST_F(SideLevelPlaythrough, TwoHeroesGoDownTheWellAndFinishTheQuest) {
    Win("TentsQuestLevel", 25, 2);
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.tentslevel"), 1);
}

}  // namespace
