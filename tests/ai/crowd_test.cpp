#include "ai/ai_controller.h"
#include "core/level_settings.h"
#include "support/fight_test.h"

namespace {

/// The camera stands still at x = 0, so the screen ends at 10 either way.
const std::string YARD = R"(
base: kits/yard
children:
  - {base: markers/waypoint, at: [0, 3, 0], Waypoint: {Index: 0, ScriptBlocked: true}}
  - {base: markers/waypoint, at: [0.1, 3, 0], Waypoint: {Index: 1}}
  - {base: markers/floor, at: [-20, 0, 0], scale: [20, 2, 20]}
)";

struct Stand {
    std::string name;
    /// Each hero's x and z.
    std::vector<Vec2> posts;
    /// The sides of heroes that are open to attack.
    size_t openSides;
};

void PrintTo(const Stand& stand, std::ostream* out) {
    *out << stand.name;
}

/// Six enemies against heroes who keep to their posts and never run out of life.
class Crowd : public FightTest, public testing::WithParamInterface<Stand> {
protected:
    Crowd() {
        if (GetParam().posts.size() == 2) AddSecondPlayer(CharClass::Rogue);
        Enter(YARD);
        for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
            hero->OnReceiveHit.Add(hero.Get(), [this, hero](Ref<CharController> attacker, int, int, int,
                                                            float side, HitFlags, HitReaction&) {
                strikers.insert(attacker->ID);
                sidesStruck.insert({hero->GetPlayerID(), side > 0});
                quietFrames = 0;
                return false;
            });
        }
        for (int i = 0; i < 6; ++i) {
            const Vec3 place = LevelSettings::SPT()->TransformPoint({i < 4 ? 12 : -12, 1.2f, 0.1f * i});
            enemies.push_back({LevelSettings::SpawnAICharacter(Template("enemies/infant_low"), place)});
        }
    }

    void Watch(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            KeepHeroesAtTheirPosts();
            World::RunFrame();
            longestQuiet = std::max(longestQuiet, ++quietFrames);
            stackedFrames += AreTwoWaitingOnOneSpot();
        }
    }

    void RemoveStrikers() {
        std::erase_if(enemies, [&](const Enemy& enemy) {
            const bool hasStruck = strikers.contains(enemy.object->GetComponent<CharController>()->ID);
            if (hasStruck) World::Destroy(enemy.object);
            return hasStruck;
        });
    }

    std::set<int> strikers;
    std::set<std::pair<int, bool>> sidesStruck;
    int longestQuiet = 0;
    int stackedFrames = 0;

private:
    struct Enemy {
        Ref<GameObject> object;
        Vec3 lastPlace;
    };

    static void KeepHeroesAtTheirPosts() {
        for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
            const Vec2 post = GetParam().posts.at(hero->GetPlayerID());
            hero->CurrentLife = hero->MaxLife;
            if (IsFree(*hero))
                hero->Object().SetLocalPosition({post.x, hero->Object().LocalPosition().y, post.y});
        }
    }

    /// Walking against a wall counts as waiting. Attackers do not count: their lunges carry them onto a hero
    /// who never gives way.
    bool AreTwoWaitingOnOneSpot() {
        std::vector<Vec3> spots;
        bool stacked = false;
        for (Enemy& enemy : enemies) {
            const Vec3 place = enemy.object->LocalPosition();
            if (Distance(std::exchange(enemy.lastPlace, place), place) > 0.01f) continue;
            if (enemy.object->GetComponent<AIController>()->currentDirective != AIDirectives::None) continue;
            for (const Vec3& spot : spots) stacked |= Distance(spot, place) < 0.5f;
            spots.push_back(place);
        }
        return stacked;
    }

    const VirtualPad secondPad{"second"};
    std::vector<Enemy> enemies;
    int quietFrames = 0;
};

TEST_P(Crowd, SpreadsOutAndTakesTurns) {
    Watch(24);
    EXPECT_GE(sidesStruck.size(), GetParam().openSides);
    EXPECT_LT(strikers.size(), 6);
    EXPECT_LT(stackedFrames, 2 * 60);

    // Those who have waited step into the gaps.
    for (int turn = 0; turn < 5 && strikers.size() < 6; ++turn) {
        RemoveStrikers();
        const size_t before = strikers.size();
        for (int second = 0; second < 12 && strikers.size() == before; ++second) Watch(1);
    }
    EXPECT_EQ(strikers.size(), 6);
    EXPECT_LT(longestQuiet, 10 * 60);
}

const Stand STANDS[] = {
    {"Apart", {{-2.5f, -1}, {2.5f, 1}}, 4},      {"Abreast", {{0, -1}, {0, 1}}, 2},
    {"AtBothEdges", {{-9.3f, 0}, {9.3f, 0}}, 2}, {"AtTheRightEdge", {{9.3f, 0}}, 1},
    {"AtTheLeftEdge", {{-9.3f, 0}}, 1},          {"AtTheBackWall", {{0, 2.45f}}, 2},
    {"AtTheFrontWall", {{0, -2.45f}}, 2},        {"InACorner", {{9.3f, 2.45f}}, 1},
    {"WhereEnemiesWait", {{6, 0}}, 2},
};

INSTANTIATE_TEST_SUITE_P(Stands, Crowd, testing::ValuesIn(STANDS),
                         [](const auto& info) { return info.param.name; });

}  // namespace
