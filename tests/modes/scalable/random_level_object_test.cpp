/*
 * Checks how a mission parameter is turned into a landscape and how a scene is dressed for it. The
 * fixture enters a small yard, gathers its props into the lists that DressForBiome takes, and the
 * tests read back which objects are active. Dressing is repeated on the same objects within a
 * test, so each run must also undo what the one before it hid or showed.
 */
#include "modes/scalable/random_level_object.h"

#include "engine/base/random.h"
#include "support/player_test.h"

namespace {

// The parameter is rounded, not cut off: 2.6 gives 3. Of 102 only the 2 counts, while the 9 of 219
// names no landscape and falls back to 0, as does a negative number.
TEST(BiomeOf, TheLastDigitNamesTheLandscapeAndAnyOtherIsTheForest) {
    for (const auto& [parameter, biome] : {std::pair{0.f, 0},
                                           {1.f, 1},
                                           {102.f, 2},
                                           {12.f, 2},
                                           {133.f, 3},
                                           {2.6f, 3},
                                           {7.f, 0},
                                           {219.f, 0},
                                           {-3.f, 0}}) {
        EXPECT_EQ(BiomeOf(parameter), biome) << parameter;
    }
}

/// A strip of ground with a prop for each landscape, a chancy one with a partner, and three alternatives.
class DressingTest : public PlayerTest {
protected:
    // The yard must be entered before the lists are filled, as they hold objects found in it.
    void SetUp() override {
        PlayerTest::SetUp();
        Enter(R"(base: kits/yard
children:
  - {name: Pine, RandomLevelObject: {flags: Flag1}}
  - {name: Reeds, RandomLevelObject: {flags: [Flag2, Flag3]}}
  - {name: Dune, RandomLevelObject: {flags: Flag4}}
  - {name: Barrel, RandomLevelObject: {flags: [Flag1, Flag2, Flag3, Flag4], chanceToBeVisible: -1, switchPartners: ["@Crate"]}}
  - {name: Crate, active: false}
  - {name: Keeper, RandomLevelObject: {switchPartners: ["@Stand-in"]}}
  - {name: Stand-in}
  - {name: Forest}
  - {name: Beach}
  - {name: First}
  - {name: Second}
  - {name: Third}
)");
        // Keeper is left out on purpose, so dressing is never handed it and its state comes from
        // its own start. Crate is reached only as Barrel's partner.
        for (const char* name : {"Pine", "Reeds", "Dune", "Barrel"})
            flagged.push_back(Object(name)->GetComponent<RandomLevelObject>());
        forest = {Object("Forest")};
        beach = {Object("Beach")};
        or2 = {Object("First"), Object("Second"), Object("Third")};
    }

    // Dressing hides objects, so the search has to include inactive ones.
    static Ref<GameObject> Object(const char* name) { return World::Find(name, Search::IncludeInactive); }
    static bool Shown(const char* name) { return Object(name)->ActiveSelf(); }

    // Two landscapes get no object list here, which covers null entries as well. The lists are
    // passed by address and stay owned by the fixture.
    int Dress(float parameter) {
        return DressForBiome(
            parameter,
            {.or2 = &or2, .biomeObjects = {&forest, nullptr, &beach, nullptr}, .flaggedObjects = &flagged});
    }

    std::vector<Ref<RandomLevelObject>> flagged;
    std::vector<Ref<GameObject>> forest, beach, or2;
};

TEST_F(DressingTest, EachLandscapeShowsItsOwnPropsAndASureOneAlwaysStays) {
    // A prop that is certain to stay hides its stand-in even before any dressing.
    EXPECT_TRUE(Shown("Keeper"));
    EXPECT_FALSE(Shown("Stand-in"));
    struct Case {
        float parameter;
        bool pine, reeds, dune, forest, beach;
    };
    // The parameters are run one after another in one scene: Pine is hidden by 1, 12 and 133 and
    // must come back for 9, which counts as landscape 0.
    for (const Case& run :
         {Case{0, true, false, false, true, false}, Case{1, false, true, false, false, false},
          Case{12, false, true, false, false, true}, Case{133, false, false, true, false, false},
          Case{9, true, false, false, true, false}}) {
        const int biome = Dress(run.parameter);
        EXPECT_EQ(biome, BiomeOf(run.parameter));
        EXPECT_EQ(Shown("Pine"), run.pine) << run.parameter;
        EXPECT_EQ(Shown("Reeds"), run.reeds) << run.parameter;
        EXPECT_EQ(Shown("Dune"), run.dune) << run.parameter;
        EXPECT_EQ(Shown("Forest"), run.forest) << run.parameter;
        EXPECT_EQ(Shown("Beach"), run.beach) << run.parameter;
        EXPECT_TRUE(Shown("Keeper")) << run.parameter;
        EXPECT_FALSE(Shown("Stand-in")) << run.parameter;
        // No roll keeps a prop whose chance is below any roll, and its partner takes its place.
        EXPECT_FALSE(Shown("Barrel")) << run.parameter;
        // Crate starts inactive and Barrel carries all four flags, so it is Barrel's failed
        // chance, not the landscape, that brings Crate out.
        EXPECT_TRUE(Shown("Crate")) << run.parameter;
    }
}

TEST_F(DressingTest, OfThreeAlternativesExactlyOneShowsAndTheThirdHalfAsOftenAsTheOthers) {
    // The braces set the counters to zero; without them they would start with arbitrary values.
    std::array<int, 3> shown{};
    constexpr int RUNS = 1500;
    for (int run = 0; run < RUNS; ++run) {
        Dress(0);
        int count = 0;
        for (size_t i = 0; i < or2.size(); ++i) {
            if (or2[i]->ActiveSelf()) {
                ++shown[i];
                ++count;
            }
        }
        // Stops at the first run that shows none or several, before the totals are judged.
        ASSERT_EQ(count, 1);
    }
    // Expected 600, 600 and 300.
    EXPECT_NEAR(shown[0], 600, 90);
    // The shares are two, two and one fifth of 1500. The spread of such a count is about 19 for
    // 600 and 15 for 300, so the margins leave more than four times that and chance alone hardly
    // ever fails the test.
    EXPECT_NEAR(shown[1], 600, 90);
    EXPECT_NEAR(shown[2], 300, 70);
}

}  // namespace
