/*
 * Lets the playthrough bot take whole parties through the ruins, from the first courtyard to the
 * world map, and checks the route and the reward. FromTheGate fixes the stretch to be played, the
 * run records a visit for each scene entered, and the tests compare those visits and then read the
 * persistent records. One test also hooks into the run's frames to make the hero fall on the way.
 */
#include "core/level_settings.h"
#include "core/objects/script_pressure_plate.h"
#include "core/save/persistence.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/playthrough.h"
#include "levels/story_script.h"
#include "support/game_test.h"

namespace {

using enum CharClass;
using Scenes = std::vector<std::string>;

// GetParam has a value only in the TEST_P test. The TEST_F test shares the helpers but has to
// supply its own options.
class RuinsPlaythrough : public GameTest, public testing::WithParamInterface<Playthrough::Options> {
protected:
    // Overwrites only the route and the level; class, number of players, difficulty and seed stay
    // as the caller gave them.
    static Playthrough::Options FromTheGate(Playthrough::Options options) {
        options.from = "LevelRuins01";
        options.until = "GlobalMap";
        options.level = 14;
        return options;
    }

    // Leaves out the two menu scenes and keeps the order and any repeats, so a scene entered twice
    // would make the comparison fail.
    static Scenes ScenesOf(const Playthrough& run) {
        Scenes scenes;
        for (const Playthrough::Visit& visit : run.Visits()) {
            if (visit.scene != "LangSelect" && visit.scene != "MainMenuScene") scenes.push_back(visit.scene);
        }
        return scenes;
    }

    // Asks for exactly one shield entry, so learning it twice fails too, and for at least one
    // weapon that has the attribute. Empty weapon slots are skipped.
    static bool PiercesShields(int player) {
        PersData& record = *Persistence::GetPData(player);
        return std::ranges::count(record.WeaponRollAttributes, WeaponRollAttribute::Shields) == 1 &&
               std::ranges::any_of(record.GetWeapons(), [](const auto& weapon) {
                   return weapon && weapon->RollableParams->Get(WeaponAttribute::DmgToShields) > 0;
               });
    }
};

TEST_P(RuinsPlaythrough, LeadsThroughTheCourtyardsAndTheUndercroftToTheSpiritsGift) {
    const Playthrough::Options options = FromTheGate(GetParam());
    Playthrough run(options);
    ASSERT_TRUE(run.Run()) << run.Failure();

    EXPECT_EQ(ScenesOf(run), (Scenes{"LevelRuins01", "LevelRuins01Undercroft", "GlobalMap"}));
    for (int player = 0; player < options.players; ++player) EXPECT_TRUE(PiercesShields(player)) << player;
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.Ruins01"), 1);
}

// Falling in the courtyards, or on a plate below, brings the heroes back to the scene they fell in.
TEST_F(RuinsPlaythrough, OneWhoFallsInEachSceneComesBackToIt) {
    Playthrough run(FromTheGate({.charClass = Archer, .seed = 13}));
    std::set<std::string> yetToFall{"LevelRuins01", "LevelRuins01Undercroft"};
    // Runs during play and does nothing while a script is active or nobody is alive. A scene is
    // struck off only once the hero is really dead, so a failed attempt is repeated on a later
    // frame, and after the return the hero is left in peace.
    run.onFrame = [&] {
        const std::string scene = World::SceneName();
        if (!yetToFall.contains(scene) || !LevelSettings::AnyAlive() || LevelSettings::IsScriptActive())
            return;
        const Ref<CharController> hero = StoryScript::Player();
        if (scene == "LevelRuins01Undercroft") {
            const Vec3 plate = World::FindComponent<Script_PressurePlate>()->Object().Position();
            // Moves him across the ground but keeps his own height; the plate has to do the rest.
            hero->Object().SetPosition({plate.x, hero->Object().Position().y, plate.z});
        } else {
            // A hero who blocks or dodges is struck again.
            StoryScript::KnockOut(hero);
        }
        if (hero->IsDead()) yetToFall.erase(scene);
    };
    ASSERT_TRUE(run.Run()) << run.Failure();
    EXPECT_TRUE(yetToFall.empty());
    EXPECT_EQ(ScenesOf(run), (Scenes{"LevelRuins01", "LevelRuins01Undercroft", "GlobalMap"}));
    // The route above still lists each scene once, so a fall shows up in the visit's death count
    // and not as another visit.
    for (const Playthrough::Visit& visit : run.Visits()) {
        if (visit.scene != "GlobalMap") {
            EXPECT_GT(visit.deaths, 0) << visit.scene;
        }
    }
    EXPECT_TRUE(PiercesShields(0));
}

const Playthrough::Options PARTIES[] = {
    {.charClass = Rogue, .difficulty = 1, .seed = 31},
    {.charClass = Mage, .players = 2, .difficulty = 0, .seed = 32},
};
// Test names must be unique within the suite, so two parties with the same class and the same
// number of players would clash here.
INSTANTIATE_TEST_SUITE_P(Ruins, RuinsPlaythrough, testing::ValuesIn(PARTIES), [](const auto& party) {
    return fmt::format("{}{}", EnumName(party.param.charClass), party.param.players == 2 ? "AndFriend" : "");
});

}  // namespace
