#include "characters/pickup_and_carry_manager.h"
#include "core/level_settings.h"
#include "support/fight_test.h"

namespace {

/// Forwards what a level script with sacks would.
class Porters : public Component {
public:
    static void Describe(TypeInfo<Porters>& type) {
        type.Handlers(MEMBER(OnSackPickup), MEMBER(EventAttachWpn), MEMBER(EventDetachWpn),
                      MEMBER(EventPickCarrierUp), MEMBER(EventPickCarrierDown), MEMBER(CarrierDropEvent),
                      MEMBER(CarrierCutShortEvent));
    }

    void OnSackPickup(const CharAndObjectPair& pair) { manager.OnSackPickup(pair); }
    void EventAttachWpn(Ref<CharController> cc) { manager.EventAttachWpn(cc); }
    void EventDetachWpn(Ref<CharController> cc) { manager.EventDetachWpn(cc); }
    void EventPickCarrierUp(Ref<CharController> cc) { manager.EventPickCarrierUp(cc); }
    void EventPickCarrierDown(Ref<CharController> cc) { manager.EventPickCarrierDown(cc); }
    void CarrierDropEvent(Ref<CharController> cc) { manager.CarrierDropEvent(cc); }
    void CarrierCutShortEvent(Ref<CharController> cc) {
        ++cutShort;
        manager.LetGo(cc);
    }

    PickupAndCarryManager manager;
    int cutShort = 0;
};
REGISTER_COMPONENT(Porters);

class Carrying : public FightTest {};

TEST_F(Carrying, ASackSlowsItsBearerAndEndsUpOnTheGroundHoweverItIsLetGo) {
    struct Ending {
        std::function<void()> letGo;
        /// Only a carry ended by no blow and no button is told to the level as cut short.
        bool cutShort;
    };
    const Ending endings[] = {
        {[] { Hero().ForcePlayAnimation("Special_Hide"); }, false},
        {[&] { Play("attack"); }, false},
        {[&] { Strike(AddDummy(1), Hero(), AttackId::Strike1); }, false},
        // Thrown off his feet by no blow, as by a burn that breaks a bar of his life.
        {[] { Hero().ForceKnockdown(1, 1); }, true},
        {[] { Hero().AddEffect(CharacterEffect::Stunned, false, 1); }, true},
        // Fallen out of the level, he is put back at the respawn point with the sack, not without it.
        {[] {
             Hero().Object().SetLocalPosition({Position().x, -25, 0});
         },
         true},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(&ending - endings);
        Enter(R"(
base: kits/yard
Porters: {}
children:
  - {name: Sack, base: props/sack, at: [-3.4, 0.4, 0]}
  - {base: markers/respawn, at: [-2, 1.2, 0]}
)");
        LevelSettings::SPT()->GetComponent<Porters>()->manager.Add(&Hero());
        const auto sack = World::Find("Sack");

        Play("100 attack 60");
        ASSERT_EQ(sack->Parent()->name, "RightHandSocket");
        EXPECT_EQ(Hero().GeneratedWeapon->Parent()->name, "HipsLeftSocket");
        Play("+right +run 50 jump");
        EXPECT_FLOAT_EQ(Hero().speedX, 2.1f);
        EXPECT_TRUE(Hero().IsGrounded());
        Play("-right -run 10");

        const float before = Position().x;
        ending.letGo();
        Play("120");
        EXPECT_TRUE(IsFree(Hero()));
        EXPECT_EQ(Hero().GeneratedWeapon->Parent()->name, "RightHandSocket");
        EXPECT_EQ(sack->Parent(), LevelSettings::SPT());
        EXPECT_NEAR(sack->LocalPosition().y, 0.4f, 0.1f);
        EXPECT_EQ(LevelSettings::SPT()->GetComponent<Porters>()->cutShort, ending.cutShort ? 1 : 0);
        // Where he stood, or on the way a fall flung him.
        EXPECT_GT(sack->LocalPosition().x, std::min(before, Position().x) - 2);
        EXPECT_LT(sack->LocalPosition().x, std::max(before, Position().x) + 2);
    }
}

TEST_F(Carrying, AStrangerIsRefusedWithoutHarm) {
    Enter(R"(
base: kits/yard
children: [{name: Sack, base: props/sack, at: [3, 0.4, 0]}]
)");
    PickupAndCarryManager manager;
    const auto sack = World::Find("Sack")->GetComponent<ActiveObject>();
    EXPECT_FALSE(manager.OnSackPickup({&Hero(), sack}));
    manager.EventPickCarrierUp(&Hero());
    manager.EventPickCarrierDown(&Hero());
    manager.CarrierDropEvent(&Hero());
    EXPECT_TRUE(TookError("never added"));

    // Added, but holding nothing: the clips that put a load down find none.
    manager.Add(&Hero());
    manager.EventPickCarrierDown(&Hero());
    manager.CarrierDropEvent(&Hero());
    EXPECT_TRUE(IsFree(Hero()));
    EXPECT_EQ(sack->Object().Parent(), LevelSettings::SPT());
}

}  // namespace
