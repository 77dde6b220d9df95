/*
 * Runs long random fights and checks that every fighter stays within the level and can come to
 * rest afterwards. Each seed fixes weapons, perks, enemies and all button presses. A round first
 * lets everyone fight for a set number of steps while life is refilled, then switches the enemies'
 * brains off and waits for each fighter to stand free or be dead. The next round turns the brains
 * on again, so the two phases have to alternate.
 */
#include "ai/ai_controller.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/scalable_npc.h"
#include "players/my_action_input.h"
#include "support/fight_test.h"

namespace {

// Also the stride by which enemy kinds are shared out among the seeds, so all of these seeds are
// needed to cover every kind.
constexpr int SEEDS = 12;

/// Two heroes with every perk of their class mash their pads among enemies who fight back.
class Brawl : public FightTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int ROUNDS = 12;
    static constexpr int STEPS_PER_ROUND = 500;

    // Player 1 is shifted by 5 families: seed 9 gives him (9 + 5) % 12 = 2 while player 0 gets 9,
    // so the two never hold the same one.
    void EquipAtRandom(int player) {
        // Over the seeds, each player holds each family once.
        const auto skin = static_cast<WeaponSkin>((GetParam() + 5 * player) % 12);
        // Kept as a reference, so that the perks set next reach the equipped weapon and not a
        // copy.
        WeaponFullDesc& weapon = Equip(skin, {}, player);
        weapon.Perks = {
            skin == WeaponSkin::Book
                ? WeaponPerk(dice.Range(ToInt(WeaponPerk::BookSpell_Blaze), ToInt(WeaponPerk::Backstab)))
                : WeaponPerk(dice.Range(ToInt(WeaponPerk::Poison), ToInt(WeaponPerk::Adrenaline)))};
        const std::string_view prefix =
            std::array{"War", "Rog", "Mag", "Gar"}.at(ToInt(Record(player).charClass));
        for (int perk = 0; perk < NUM_PERKS; ++perk) {
            // Perks are chosen by the first three letters of their enum name, and the prefixes
            // follow the order of the classes. Renaming a perk or reordering the classes changes
            // the choice without an error.
            if (EnumName(Perks(perk)).starts_with(prefix)) Record(player).AddPerk(Perks(perk));
        }
        std::ranges::fill(Record(player).proc.DovirezizSkills, 1);
    }

    void Mash(VirtualPad& held) {
        using enum PadElement;
        for (const PadElement key :
             {A, B, X, Y, RightShoulder, LeftShoulder, RightStickButton, LeftTrigger}) {
            // Rolled anew every step, so presses are short; A comes up about three times as often
            // as the others.
            held.Set(key, dice.Range(0, key == A ? 12 : 40) == 0);
        }
        // On most steps the stick is left as it was, so a hero walks one way for a while instead
        // of trembling on the spot.
        if (dice.Range(0, 20) != 0) return;
        held.Tilt(dice.Range(-1, 2), dice.Range(0, 3) == 0 ? dice.Range(-1, 2) : 0);
        held.Set(RightTrigger, dice.Range(0, 2));
        held.Set(LeftTrigger, dice.Range(0, 8) == 0);
    }

    void LetLoose(CharController& enemy) {
        if (enemy.IsPossessed()) return;
        // The dummy's ID decides which hero it pursues: even for player 0, odd for player 1.
        const Vec3 gap = Position(enemy.ID % 2) - enemy.Object().LocalPosition();
        // Within 1.2 units it stops closing in, and passing 0 ends the earlier movement input.
        enemy.InputMoveRight(std::abs(gap.x) > 1.2f ? Sign(gap.x) : 0);
        enemy.InputMoveUp(std::abs(gap.z) > 0.2f ? Sign(gap.z) : 0);
        // One roll picks at most one action per step: 0 to 3 strikes, 4 and 5 block, 6 throws, 7
        // tackles, and anything higher leaves it idle.
        const int roll = dice.Range(0, 300);
        enemy.InputStrike(roll < 4 ? AttackId::Strike1 : roll < 6 ? AttackId::Block1 : AttackId::None);
        if (roll == 6) enemy.InputThrow(1.5f, 1, 0.5f, true, {}, {}, 0.2f, 0, 1);
        if (roll == 7) enemy.SetStatus(CharStatus::Tackle);
    }

    /// Over the seeds, every kind of the packs takes part.
    void Begin() {
        // Odd seeds fight in the challenge mode, even ones in the mode already set.
        if (GetParam() % 2 == 1) Persistence::Instance->gameMode = GameMode::Challenges;
        AddSecondPlayer(CharClass::Warrior);
        MyActionInput::AssignGamepadToPlayer(Input::Player(1), *Input::FindPad(secondPad.Id()));
        EquipAtRandom(0);
        EquipAtRandom(1);
        Enter();
        dummy = AddDummy(-3);
        // Seed 3 takes kinds 3, 15, 27 and so on below NUM, so the seeds share out all kinds
        // without overlap.
        for (int kind = GetParam() % SEEDS; kind < ToInt(ScalableNPC::NUM); kind += SEEDS) {
            const Vec3 place = Hero().Object().Position() + dice.Range(2.f, 7.f) * Axis::Right;
            LevelSettings::SpawnAICharacter(QarnResources::GetScalableNPC(ScalableNPC(kind)), place);
        }
    }

    // Keeps the fight going through all rounds. The dead are skipped, as giving them life would
    // leave a corpse with full health.
    static void HealAll() {
        for (const auto& fighter : CharController::All()) {
            if (!fighter->IsDead()) fighter->CurrentLife = fighter->MaxLife;
        }
    }

    void FightRound() {
        for (const auto& fighter : CharController::All()) {
            // Brains were switched off at the end of the last round. The dummy's stays off because
            // LetLoose steers it.
            if (fighter->myAIController && fighter != dummy) fighter->myAIController->SetEnabled(true);
            fighter->CurrentStamina = fighter->MaxStamina;
            fighter->DovirezizBar = CGM::GetMaxDovirezizBarInt();
        }
        for (int step = 0; step < STEPS_PER_ROUND; ++step) {
            Mash(pad);
            Mash(secondPad);
            LetLoose(*dummy);
            RunSteps(1);
            HealAll();
            for (const auto& fighter : CharController::All()) {
                const Vec3 position = fighter->Object().LocalPosition();
                // A fatal assertion leaves just this method, so the caller has to check for it
                // before going on.
                ASSERT_TRUE(position.y > 0 && std::abs(position.z) < 4 && std::abs(position.x) < 80)
                    << fighter->Object().name << " is at " << position.x << ", " << position.y << ", "
                    << position.z;
            }
        }
        // Without this, buttons held in the last step would keep the heroes acting while they
        // should come to rest.
        pad.ReleaseAll();
        secondPad.ReleaseAll();
    }

    /// Whether the fighter ends up standing free or properly dead once everybody is left alone.
    bool ComesToRest(const CharController& fighter) {
        // The condition also acts: at every check it heals the living and takes brain, movement
        // and strikes from the enemies, so nobody starts a new fight while the fighter recovers.
        const auto calm = [&] {
            HealAll();
            for (const auto& enemy : CharController::All()) {
                if (enemy->IsPlayer) continue;
                enemy->myAIController->SetEnabled(false);
                enemy->InputMoveRight(0);
                enemy->InputMoveUp(0);
                enemy->InputStrike(AttackId::None);
            }
            return fighter.bDied || IsFree(fighter);
        };
        return RunUntil(calm, 40);
    }

    // Seeded by the parameter, so a failing seed can be replayed. Adding or reordering a roll
    // changes everything that follows it.
    RandomGenerator dice{static_cast<uint64_t>(GetParam())};
    VirtualPad secondPad{"second"};
    /// It grabs and tackles at moments when no brain would.
    Ref<CharController> dummy;
};

TEST_P(Brawl, LeavesNobodyStuckProtectedOrLost) {
    Begin();
    for (int round = 0; round < ROUNDS; ++round) {
        // Stops the test if the round failed inside the helper, which would otherwise return here
        // as if all were well.
        ASSERT_NO_FATAL_FAILURE(FightRound());
        for (const auto& fighter : CharController::All()) {
            ASSERT_TRUE(ComesToRest(*fighter))
                << "round " << round << ": " << fighter->Object().name << " is "
                << EnumName(fighter->GetStatus()) << " in " << fighter->GetCurrentAnimationHash().View()
                << ", control " << fighter->IsCanControl() << ", invulnerable " << fighter->IsInvulnerable();
        }
    }
}

// The end of the range is exclusive, giving seeds 0 to 11.
INSTANTIATE_TEST_SUITE_P(Seeds, Brawl, testing::Range(0, SEEDS));

}  // namespace
