/*
 * Plays the heroes' moves through the pad and checks what they lead to. A table of moves is
 * multiplied by the weapons each one lists, and HeroMove runs every pair as its own test: equip,
 * enter, play the script, let go of all keys, then compare the states seen and the life the dummy
 * lost. The Movement tests measure the hero's position or velocity over a number of fixed steps
 * instead, for walking speeds, jump heights, the double jump and walls.
 */
#include "characters/inclined_physics.h"
#include "support/fight_test.h"

namespace {

using enum Perks;
using enum WeaponSkin;

/// One move, played through the pad against an enemy `distance` ahead.
struct Move {
    const char* name;
    // Each weapon listed gives a test of its own, with the same script and the same expected
    // damage.
    std::vector<WeaponSkin> weapons;
    std::vector<Perks> perks;
    float distance;
    // A word taps a key, + holds it, - lets it go, and a number waits that many steps. So "+run
    // +right 16 attack -right" runs for 16 steps before the attack.
    const char* script;
    // It has to be seen at some time during the test, not necessarily at the end.
    Name state;
    // Everything the dummy loses over the whole script: the combo's 50 is 10 + 10 + 10 + 20, while
    // the lapsed combo is four first strikes, 40.
    int damage;
};

const std::vector<WeaponSkin> WARRIOR = {Sword, Axe, Mace};
const std::vector<WeaponSkin> ROGUE = {Boomerang, Saber, Knife};
const std::vector<WeaponSkin> MAGE = {Staff, Wand, Book};
const std::vector<WeaponSkin> ARCHER = {Shortbow, Longbow, Bladebow};
// Leaves out the book and two bows, whose plain attacks have rows of their own, palm_blows and
// kick.
const std::vector<WeaponSkin> MELEE = {Sword, Axe, Mace, Boomerang, Saber, Knife, Staff, Wand, Bladebow};
// All weapons but the book, which reaches Block2 by attacking instead.
const std::vector<WeaponSkin> BLOCKING = {Sword, Axe,  Mace,     Boomerang, Saber,   Knife,
                                          Staff, Wand, Shortbow, Longbow,   Bladebow};
const std::vector<WeaponSkin> ALL = {Sword, Axe,  Mace, Boomerang, Saber,   Knife,
                                     Staff, Wand, Book, Shortbow,  Longbow, Bladebow};

// clang-format off
const Move MOVES[] = {
    {"strike",          MELEE,       {},                   1.4f, "attack",                              "Strike1",      10},
    {"combo",           MELEE,       {},                   1.6f, "attack 20 attack 20 attack 20 attack", "Strike4",     50},
    {"combo_upgraded",  {Sword},     {War_FinisherUpgrade}, 1.6f, "attack 20 attack 20 attack 20 attack", "Strike4",    70},
    {"combo_lapses",    {Sword},     {},                   1.6f, "attack 60 attack 60 attack 60 attack", "Strike1",     40},
    {"kick",            {Shortbow, Longbow}, {},           1.2f, "attack",                              "Strike1",      10},
    {"palm_blows",      {Book},      {},                   1.2f, "attack 22 attack",                    "Block2",       20},
    {"second_block",    BLOCKING,    {},                   5,    "block 22 block",                      "Block2",       0},
    {"advance",         ALL,         {},                   3,    "+attack 50 -attack",                  "Advance",      20},
    {"double_strike",   ALL,         {},                   1.2f, "+block +finish 2",                    "Doublestrike", 10},
    {"tackle",          ALL,         {},                   3.5f, "+run +right 16 attack -right",        "Tackle",       5},
    {"jump_strike",     WARRIOR,     {},                   1.3f, "jump 42 attack",                      "JumpStrike",   14},
    {"jump_strike",     ROGUE,       {Rog_JumpstrikeUpgrade}, 1.3f, "jump 42 attack",                   "JumpStrike",   28},
    {"flying_kick",     MAGE,        {},                   1.3f, "jump 42 attack",                      "JumpStrike",   14},
    {"kick_throw",      {Staff},     {Mag_KickThrow},      1.3f, "jump 42 attack",                      "JumpStrike",   34},
    {"fall_strike",     WARRIOR,     {War_Superjump, War_SuperjumpStrike}, 2.2f,
                                     "+run +right 12 jump 15 -right 32 attack",                         "StrikeFall",   21},
    {"dive",            ARCHER,      {},                   2.2f, "jump 32 attack",                      "Backflip",     14},
    {"double_jump",     {Knife},     {Rog_DoubleJump},     5,    "jump 20 jump",                        "DoubleJump",   0},
    {"double_jump",     {Staff},     {Mag_DoubleJump},     5,    "jump 20 jump",                        "DoubleJump",   0},
    {"slide",           {Staff},     {Mag_PowerSlide},     3,    "+run +right 12 +dodge 30",            "Slide",        0},
    {"slide",           {Shortbow},  {Gar_Slide},          3,    "+run +right 12 +dodge 30",            "Slide",        0},
    {"slide_into",      {Sword},     {War_Slide, War_SlideStrike}, 3, "+run +right 12 +dodge 30",       "Slide",        5},
    {"slide_strike",    WARRIOR,     {War_Slide, War_SlideStrike}, 4.2f, "+run +right 12 +dodge 10 attack 30", "SlideStrike", 20},
    {"slide_strike",    ROGUE,       {Rog_Slide, Rog_SlideStrike}, 4.2f, "+run +right 12 +dodge 10 attack 30", "SlideStrike", 20},
    {"dodge_strike",    WARRIOR,     {War_Evade, War_EvadeStrike}, 1.2f, "dodge 18 attack",             "DodgeStrike",  15},
    {"dodge_strike",    ROGUE,       {Rog_Evade, Rog_EvadeStrike, Rog_EvadeStrikeUpgrade}, 1.2f, "dodge 18 attack", "DodgeStrike", 38},
    {"quickshot",       ARCHER,      {Gar_Dodge, Gar_Quickshot}, 2, "dodge 18 attack",                  "DodgeStrike",  40},
    {"lightning_dodge", {Wand},      {Mag_Dodge, Mag_LightningDodge}, 0.7f, "dodge",                    "Dodge",        30},
    {"running_throw",   {Sword},     {War_Throw},          2,    "+run +right 16 block -right",         "Throw",        20},
    {"running_throw",   {Saber},     {Rog_Throw},          2,    "+run +right 16 block -right",         "Throw",        20},
    {"close_throw",     {Longbow},   {Gar_Throw},          0.3f, "attack",                              "Throw",        20},
    {"superstrike",     WARRIOR,     {War_Superstrike},    1.8f, "super",                               "Superstrike",  40},
    {"both_keys",       {Sword},     {War_Superstrike},    1.8f, "attack block",                        "Superstrike",  40},
    {"weapon_throw",    ROGUE,       {Rog_Superstrike},    4,    "super",                   "Special_RogueCatchWeapon", 40},
    {"long_throw",      ROGUE,       {Rog_Superstrike, Rog_SuperstrikeBuff}, 7, "super",    "Special_RogueCatchWeapon", 60},
    {"shot",            ARCHER,      {Gar_Shoot},          7,    "super",                               "Superstrike",  40},
    {"point_blank",     {Shortbow},  {Gar_Shoot, Gar_PowerShot}, 1.2f, "super",                         "Superstrike",  48},
    {"bolt",            {Staff, Book}, {Mag_BoltSpell},    6,    "super",                          "SpecialMageSpell0", 40},
    {"mastered_bolt",   {Wand},      {Mag_BoltSpell, Mag_BoltMastery}, 6, "super",              "SpecialMageSpellWand", 60},
    {"running_bolt",    {Staff},     {Mag_BoltSpell},      8,    "+run +right 12 super -right",         "Superstrike",  40},
    {"augment",         {Staff, Wand}, {Mag_WeaponAugSpell}, 1.4f, "+utility 2 left -utility 60 attack", "SpecialMageSpell1", 15},
    {"falcon",          {Shortbow},  {Gar_CallFalcon, Gar_FalconAttack}, 4, "+utility",                 "Idle",         100},
};
// clang-format on

struct MoveWithWeapon {
    Move move;
    WeaponSkin weapon;
};

std::vector<MoveWithWeapon> EveryMove() {
    std::vector<MoveWithWeapon> cases;
    // The strike row, for example, lists nine weapons and so becomes nine cases.
    for (const Move& move : MOVES) {
        for (const WeaponSkin weapon : move.weapons) cases.push_back({move, weapon});
    }
    return cases;
}

// GoogleTest finds this by its name and argument type and, through PrintToStringParamName, makes
// the test's name of it. Names must be unique and hold only letters, digits and underscores, so
// rows that share a name, such as jump_strike, must not share a weapon.
void PrintTo(const MoveWithWeapon& test, std::ostream* out) {
    *out << test.move.name << "_" << ToInt(test.weapon);
}

class HeroMove : public FightTest, public testing::WithParamInterface<MoveWithWeapon> {};

TEST_P(HeroMove, LandsItsDamageAndLeavesEverybodyFree) {
    const Move& move = GetParam().move;
    Equip(GetParam().weapon, move.perks);
    Enter();
    // Full stamina lets the moves that cost some be played at once.
    Hero().CurrentStamina = Hero().MaxStamina;
    const auto dummy = AddDummy(move.distance);

    Play(move.script);
    // Two more steps let the last key be read before everything is released. Some scripts leave
    // keys held, and these would otherwise go on acting through the 220 steps of recovery.
    Play("2");
    pad.ReleaseAll();
    Play("220");

    EXPECT_TRUE(statesSeen.contains(move.state)) << "never reached " << move.state.View();
    EXPECT_EQ(LifeLost(*dummy), move.damage);
    EXPECT_TRUE(IsFree(Hero())) << Hero().GetCurrentAnimationHash().View();
    // The dummy gets up to 15 seconds more, since it may still be lying or under an effect when
    // the hero is done.
    EXPECT_TRUE(RunUntil([&] { return IsFree(*dummy); }, 15)) << dummy->GetCurrentAnimationHash().View();
}

INSTANTIATE_TEST_SUITE_P(, HeroMove, testing::ValuesIn(EveryMove()), testing::PrintToStringParamName());

class Movement : public FightTest {
protected:
    // Measures from the height at the time of the call, so it has to be called while the hero
    // still stands. The caller presses the key just before, and the jump itself happens within the
    // 100 steps here.
    float Apex() {
        const float ground = Position().y;
        float top = ground;
        for (int step = 0; step < 100; ++step) {
            RunSteps(1);
            top = std::max(top, Position().y);
        }
        return top - ground;
    }
};

TEST_F(Movement, GaitsHaveTheirSpeeds) {
    const struct {
        WeaponSkin weapon;
        std::vector<Perks> perks;
        const char* keys;
        // The second number is the speed along the world's z. Both axes shrink to 0.7 on a
        // diagonal: 3 and 4 become 2.1 and 2.8, and holding run does not change that.
        Vec2 velocity;
        Name state;
    } gaits[] = {
        {Sword, {}, "+right", {3, 0}, "Walk"},
        {Sword, {}, "+left +run", {-6, 0}, "Run"},
        {Sword, {}, "+up", {0, 4}, "Walk"},
        {Sword, {}, "+right +down +run", {2.1f, -2.8f}, "Walk"},
        {Knife, {Rog_Speed}, "+right +run", {7.5f, 0}, "Run"},
        {Staff, {Mag_FastRun}, "+right +run", {8.4f, 0}, "Run"},
        {Longbow, {}, "+left", {-3, 0}, "Walk"},
        {Shortbow, {}, "+right +run", {6, 0}, "Run"},
    };
    for (const auto& gait : gaits) {
        SCOPED_TRACE(gait.keys);
        pad.ReleaseAll();
        Equip(gait.weapon, gait.perks);
        Enter();
        // Five steps to get up to speed, so that only steady movement is measured.
        Play(gait.keys + std::string(" 5"));
        const Vec3 from = Position();
        Play("10");
        // Distance over the time of ten steps gives units per second.
        const Vec3 velocity = (Position() - from) / (10 * Clock::STEP);
        EXPECT_NEAR(velocity.x, gait.velocity.x, 0.05);
        EXPECT_NEAR(velocity.z, gait.velocity.y, 0.05);
        EXPECT_EQ(Hero().GetCurrentAnimationHash(), gait.state);
    }
}

TEST_F(Movement, JumpsReachTheirHeights) {
    const struct {
        WeaponSkin weapon;
        std::vector<Perks> perks;
        const char* runUp;
        float apex;
    } jumps[] = {
        {Sword, {}, "", 1.74f},
        {Sword, {}, "+run +right 10", 1.74f},
        {Shortbow, {}, "", 2.23f},
        {Sword, {War_Superjump}, "+run +right 10", 3.44f},
    };
    for (const auto& jump : jumps) {
        // Keys held in the previous case would otherwise carry over into the next jump.
        pad.ReleaseAll();
        Equip(jump.weapon, jump.perks);
        Enter();
        Play(jump.runUp);
        // Held, not tapped, while Apex follows the jump.
        pad.Press(PadElement::Y);
        EXPECT_NEAR(Apex(), jump.apex, 0.05);
    }
}

TEST_F(Movement, TheGroundStillCountsOneStepIntoAJump) {
    // That is what gives back the jump that the double jump spends.
    Equip(Sword);
    Enter();
    const float ground = Position().y;
    pad.Press(PadElement::Y);
    ASSERT_TRUE(RunUntil([&] { return Position().y > ground; }, 0.2f));
    // The first step off the ground already lifts him by about 0.116, so the ground check below is
    // made on a hero who has visibly left it.
    EXPECT_NEAR(Position().y - ground, 0.116f, 0.005f);
    RunSteps(1);
    EXPECT_TRUE(Hero().IsGrounded());
    // One step after takeoff he still counts as grounded and no jump counts as used; the step
    // after that ends the contact.
    EXPECT_EQ(Hero().jumpcount, 0);
    RunSteps(1);
    EXPECT_FALSE(Hero().IsGrounded());
}

TEST_F(Movement, OnlyThePerkGivesASecondJumpAndThereIsNoThird) {
    for (const bool perk : {false, true}) {
        Equip(Knife, perk ? std::vector{Rog_DoubleJump} : std::vector<Perks>{});
        Enter();
        Play("jump 28 jump");
        // By 28 steps the first jump has lost its upward speed, so more than 4 can only come from
        // a second one.
        EXPECT_EQ(Hero().physComp->GetVelocityY() > 4, perk);
        Play("16 jump");
        // The third press must not lift him again, whether or not he had a second jump.
        EXPECT_LT(Hero().physComp->GetVelocityY(), 3);
    }
}

TEST_F(Movement, WallsStopAFighterAndOneAlongsideDoesNot) {
    Equip(Sword, {War_Evade});
    Enter(R"(
base: kits/yard
children: [{base: markers/wall, at: [3, 0, 0], scale: [1, 8, 10]}]
)");
    // Up stays held while he goes right, so he keeps pushing against what is beside him and must
    // still get ahead by more than 0.8 in 20 steps.
    Play("+up 60 +right 30");
    const Vec3 from = Position();
    Play("20");
    EXPECT_GT(Position().x - from.x, 0.8f);

    Play("-up +run 100");
    // Right is still held from before, and now he runs straight at the wall centred on x = 3; he
    // must come to rest at about 1.9.
    EXPECT_NEAR(Position().x, 1.9f, 0.15f);
    Play("-right -run left 20 dodge 60");
    // The dodge next to the wall may not carry him into it either, so he stays on the near side.
    EXPECT_LT(Position().x, 2.05f);
}

}  // namespace
