/*
 * Runs small scenes through the physics steps and checks where bodies end up, which contacts they
 * hear of and what casts report. The tests on moving bodies load one tilted yard through Load, let
 * steps pass, then read heights along the level's own axis with Feet and the contact log with
 * Heard. Gravity comes from the TestGravity component, which adds a force at each step. The two
 * cast tests build scenes of their own and ask without running a step.
 */
#include "engine/physics/physics.h"

#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "support/game_test.h"

namespace {

/// Pulls its body down the level's own axis, as the game's movers do.
class TestGravity : public Component {
public:
    float Scatter = 0;

    static void Describe(TypeInfo<TestGravity>& type) { type.Fields(MEMBER(Scatter)); }
    void OnStep() override {
        // The pull follows the parent's axis, so in the yard, turned by 22 degrees, it is square
        // to the floor and gives a resting body no push downhill. The object must have a parent.
        GetComponent<Rigidbody>()->AddForce(Object().Parent()->Up() * -10.f +
                                            Random::InsideUnitSphere() * Scatter);
    }
};
REGISTER_COMPONENT(TestGravity);

class TestContacts : public Component {
public:
    Ref<GameObject> Tells;
    // A log without separators: "+" for a trigger entered, "-" for one left and "!" for a
    // collision begun, each followed by the name of the object that holds the other collider.
    std::string heard;

    static void Describe(TypeInfo<TestContacts>& type) { type.Fields(MEMBER(Tells)); }
    void OnTriggerEnter(Ref<Collider> other) override {
        heard += "+" + other->Object().name;
        if (Tells) Tells->Send("Tripped");
    }
    void OnTriggerExit(Ref<Collider> other) override { heard += "-" + other->Object().name; }
    void OnCollisionEnter(const Collision& collision) override {
        heard += "!" + collision.other->Object().name;
    }
};
REGISTER_COMPONENT(TestContacts);

class TestExit : public Component {
public:
    static void Describe(TypeInfo<TestExit>& type) { type.Handlers(MEMBER(Tripped)); }
    // The object's name is also the scene's. It is read after Destroy, so this relies on
    // destruction not taking effect at once.
    void Tripped() {
        World::Destroy(&Object());
        World::LoadScene(Object().name);
    }
};
REGISTER_COMPONENT(TestExit);

// Both floors have their top at y = 0 (centre -1, half of 2 above it) and meet at x = 200, where
// Floor ends and Floor2 begins (250 - 50). The text ends inside the list of children, so that Load
// can append more items, which must be indented by two spaces.
constexpr const char* YARD = R"(
turn: [-22, 0, 0]
children:
  - {name: Floor, at: [0, -1, 0], BoxCollider: {Size: [400, 2, 20]}}
  - {name: Floor2, at: [250, -1, 0], BoxCollider: {Size: [100, 2, 20]}}
  - name: Body
    at: [0, 3, 0]
    layer: CharacterCollisionLayer
    CapsuleCollider: {Height: 2.3}
    Rigidbody: {LockRotation: true}
    TestGravity:
    TestContacts:
)";

class PhysicsTest : public GameTest {
protected:
    void Load(const std::string& more = "") {
        LoadSceneText(YARD + more);
        body = Find<Rigidbody>("Body");
    }
    float Feet() const { return body->Object().LocalPosition().y - 1.15f; }
    // Empties the log as it reads it, so each call tells only what came since the last.
    std::string Heard(std::string_view name) { return std::exchange(Find<TestContacts>(name)->heard, ""); }

    Ref<Rigidbody> body;
};

TEST_F(PhysicsTest, ABodyLandsRestsAndJumpsOnATiltedFloor) {
    Load("  - {name: Balloon, at: [5, 6, 0], CapsuleCollider: , Rigidbody: }\n");
    RunSteps(100);
    EXPECT_EQ(World::Find("Balloon")->LocalPosition(), Vec3(5, 6, 0)) << "gravity is the game's to give";
    EXPECT_EQ(Heard("Body"), "!Floor");
    EXPECT_NEAR(Feet(), 0, 0.005);
    EXPECT_NEAR(body->Object().LocalPosition().z, 0, 0.001);

    body->AddForce(body->Object().Up() * 300.f);
    float apex = 0;
    for (int i = 0; i < 60; ++i, RunSteps(1)) apex = std::max(apex, Feet());
    EXPECT_NEAR(apex, 1.75, 0.03);
}

TEST_F(PhysicsTest, ARunnerCrossesASeamAndIsStoppedByAWall) {
    Load("  - {name: Wall, at: [206, 2, 0], BoxCollider: {Size: [1, 4, 20]}}\n");
    // Starts the capsule standing, its centre half of 2.3 above the floor, about five units before
    // the seam at 200. The wall's near face is at 206 - 0.5 = 205.5, so a capsule of radius 0.5
    // must stop at 205.
    body->Object().SetLocalPosition({195.03f, 1.15f, 0});
    for (int i = 0; i < 150; ++i) {
        body->velocity.x = 6;
        RunSteps(1);
        ASSERT_NEAR(Feet(), 0, 0.03) << "at x " << body->Object().Position().x;
    }
    EXPECT_NEAR(body->Object().Position().x, 205, 0.01);
}

TEST_F(PhysicsTest, AFallingBodyTripsATriggerWhoseHandlerLeavesTheScene) {
    AddContent("scenes/Next.yaml", "name: Arrived");
    // The box spans heights 0.1 to 0.3, so the falling body reaches it before the floor. Entering
    // it sends Tripped to Next, which destroys itself and loads the scene of its own name.
    Load(R"(
  - {at: [0, 0.2, 0], layer: Triggers, BoxCollider: {Trigger: true, Size: 0.2}, TestContacts: {Tells: "@Next"}}
  - {name: Next, TestExit: }
)");
    EXPECT_TRUE(RunUntil([] { return bool(World::Find("Arrived")); }));
    EXPECT_FALSE(body);
}

TEST_F(PhysicsTest, OneSeedGivesOneRun) {
    const auto run = [this](int seed) {
        World::Reset();
        Random::Seed(seed);
        Load(
            "  - {at: [0.3, 6, 0], layer: PhysicsPlayer, BoxCollider: , Rigidbody: {Friction: 0.5}, "
            "TestGravity: {Scatter: 20}, name: Crate}\n");
        RunSteps(200);
        return World::Find("Crate")->WorldMatrix();
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST_F(PhysicsTest, ATriggerThatComesOntoABodyReportsAnEnter) {
    // Each case pairs a trigger that does not yet touch the resting body with the change that
    // makes it do so. In the second, the body's side is 3 - 0.5 = 2.5 from the zone's centre, so a
    // radius of 2.6 just reaches it.
    const std::pair<const char*, void (*)(SphereCollider&)> cases[] = {
        {"at: [0, 1, 0], SphereCollider: {Trigger: true, enabled: false}",
         [](auto& c) { c.SetEnabled(true); }},
        {"at: [3, 1, 0], SphereCollider: {Trigger: true}", [](auto& c) { c.SetRadius(2.6f); }},
        {"at: [3, 1, 0], SphereCollider: {Trigger: true}",
         [](auto& c) {
             c.Object().SetLocalPosition({0, 1, 0});
         }},
        {"at: [0, 1, 0], SphereCollider: {Trigger: true}, active: false",
         [](auto& c) { c.Object().SetActive(true); }},
    };
    for (const auto& [zone, change] : cases) {
        Load(fmt::format("  - {{name: Zone, layer: Triggers, TestContacts: , {}}}\n", zone));
        // The body must have landed before the change, or its fall could cause the enter instead.
        RunSteps(60);
        change(*Find<SphereCollider>("Zone"));
        RunSteps(3);
        EXPECT_EQ(Heard("Zone"), "+Body") << zone;
        body->Object().SetLocalPosition({20, 1.15f, 0});
        RunSteps(1);
        EXPECT_EQ(Heard("Zone"), "-Body") << zone;
    }
}

TEST_F(PhysicsTest, AChildTriggerReportsToTheAncestorWithTheBodyAndLayersFilter) {
    Load(R"(
  - name: Grenade
    at: [0, 3, 0]
    Rigidbody: {IsKinematic: true}
    TestContacts:
    children:
      - {name: Blast, layer: Projectile, SphereCollider: {Trigger: true}}
      - {name: Deaf, layer: AINav, SphereCollider: {Trigger: true}}
)");
    RunSteps(2);
    // A single "+Body" also proves the filter: Deaf overlaps the body just as Blast does, and
    // would have added a second entry.
    EXPECT_EQ(Heard("Grenade"), "+Body");
    EXPECT_EQ(Heard("Body"), "+Blast");
}

TEST_F(PhysicsTest, CastsFindEverythingInOrderAsItIsNow) {
    LoadSceneText(R"(
children:
  - {name: Far, at: [9, 0, 0], BoxCollider: {Size: 2}}
  - {name: Around, SphereCollider: {Radius: 1, Trigger: true}}
  - {name: Near, at: [5, 0, 0], layer: AICollisionLayer, CapsuleCollider: }
  - {name: Aside, at: [5, 0, 2], BoxCollider: }
)");
    const auto seen = [](const CastHits& hits) {
        std::string text;
        for (const CastHit& hit : hits)
            text += fmt::format("{}@{:.2f} ", hit.collider->Object().name, hit.distance);
        return text;
    };
    // The direction has length 2 but the distances come out in world units, so it counts as a
    // direction alone. A cast that starts inside a collider reports it at 0; Near is met at 5 -
    // 0.5 = 4.5 and Far at 9 - 1 = 8.
    EXPECT_EQ(seen(Physics::Raycast({}, {2, 0, 0}, 20)), "Around@0.00 Near@4.50 Far@8.00 ");
    EXPECT_EQ(seen(Physics::SphereCast({}, 0.3f, Axis::Right, 5)), "Around@0.00 Near@4.20 ");
    // The box is given by its half sizes: it reaches x = 1, and Aside's face is at 4.5, which
    // leaves 3.5. Near is left out by its layer.
    EXPECT_EQ(seen(Physics::BoxCast({}, {1, 1, 2}, {}, Axis::Right, 4, Layers::Mask({"Default"}))),
              "Around@0.00 Aside@3.50 ");
    EXPECT_EQ(seen(Physics::CapsuleCast({9, 3, 0}, {9, 5, 0}, 0.5f, -Axis::Up, 2)), "Far@1.50 ");
    EXPECT_NEAR(Physics::Raycast({9, 5, 0}, -Axis::Up, 9)[0].normal.y, 1, 1e-4);

    // No step runs between these changes and the query, so casts must see them at once. The point
    // at height 3.5 then lies inside both shapes.
    World::Find("Far")->SetPosition({5, 4, 0});
    Find<CapsuleCollider>("Near")->SetHeight(8);
    EXPECT_EQ(seen(Physics::OverlapSphere({5, 3.5f, 0}, 0.1f)), "Far@0.00 Near@0.00 ");
}

TEST_F(PhysicsTest, AProbeMeetsTheSameCollidersAtTheSameDistancesAsACast) {
    RandomGenerator dice(5);
    std::string crowd = "turn: [-22, 0, 0]\nchildren:\n";
    for (int i = 0; i < 60; ++i) {
        const char* shape = i % 6 == 5   ? "BoxCollider: {Size: [0.6, 1, 0.8]}"
                            : i % 6 == 4 ? "SphereCollider: {Radius: 0.4}"
                                         : "CapsuleCollider: {Radius: 0.35, Height: 2.3}";
        crowd += fmt::format("  - {{at: [{}, {}, {}], turn: [0, 0, {}], {}}}\n", dice.Range(-4.f, 4.f),
                             dice.Range(0.f, 2.f), dice.Range(-1.5f, 1.5f), dice.Range(-30.f, 30.f), shape);
    }
    LoadSceneText(crowd);

    int overlaps = 0;
    for (int probe = 0; probe < 300; ++probe) {
        const Vec3 center{dice.Range(-4.f, 4.f), dice.Range(0.f, 2.f), dice.Range(-1.5f, 1.5f)};
        const Vec3 span{0, dice.Range(0.f, 0.6f), dice.Range(-0.2f, 0.2f)};
        const float radius = dice.Range(0.f, 0.4f);
        const Vec3 direction = dice.InsideUnitSphere() + 0.01f * Axis::Right;
        const float distance = probe % 4 == 0 ? 0 : dice.Range(0.f, 1.5f);
        const CastHits cast = Physics::CapsuleCast(center + span, center - span, radius, direction, distance);
        const CastHits probed =
            Physics::CapsuleProbe(center + span, center - span, radius, direction, distance);
        // Stops the test on a mismatch, since the loop below indexes both lists by the length of
        // one.
        ASSERT_EQ(probed.size(), cast.size()) << "probe " << probe;
        for (size_t i = 0; i < cast.size(); ++i) {
            EXPECT_EQ(probed[i].collider, cast[i].collider) << "probe " << probe;
            EXPECT_EQ(probed[i].distance, cast[i].distance) << "probe " << probe;
            overlaps += cast[i].distance == 0;
        }
    }
    // Or the quick way would not have been tried.
    EXPECT_GT(overlaps, 200);
}

}  // namespace
