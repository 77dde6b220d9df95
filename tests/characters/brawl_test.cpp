#include "ai/ai_controller.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "modes/challenges/cgm.h"
#include "players/my_action_input.h"
#include "support/fight_test.h"

namespace {

/// Two heroes with every perk of their class mash their pads among enemies who fight back.
class Brawl : public FightTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int ROUNDS = 12;
    static constexpr int STEPS_PER_ROUND = 500;

    void EquipAtRandom(int player) {
        // Over the seeds, each player holds each family once.
        const auto skin = static_cast<WeaponSkin>((GetParam() + 5 * player) % 12);
        WeaponFullDesc& weapon = Equip(skin, {}, player);
        weapon.Perks = {
            skin == WeaponSkin::Book
                ? WeaponPerk(dice.Range(ToInt(WeaponPerk::BookSpell_Blaze), ToInt(WeaponPerk::Backstab)))
                : WeaponPerk(dice.Range(ToInt(WeaponPerk::Poison), ToInt(WeaponPerk::Adrenaline)))};
        const std::string_view prefix =
            std::array{"War", "Rog", "Mag", "Gar"}.at(ToInt(Record(player).charClass));
        for (int perk = 0; perk < NUM_PERKS; ++perk) {
            if (EnumName(Perks(perk)).starts_with(prefix)) Record(player).AddPerk(Perks(perk));
        }
        std::ranges::fill(Record(player).proc.DovirezizSkills, 1);
    }

    void Mash(VirtualPad& held) {
        using enum PadElement;
        for (const PadElement key :
             {A, B, X, Y, RightShoulder, LeftShoulder, RightStickButton, LeftTrigger}) {
            held.Set(key, dice.Range(0, key == A ? 12 : 40) == 0);
        }
        if (dice.Range(0, 20) != 0) return;
        held.Tilt(dice.Range(-1, 2), dice.Range(0, 3) == 0 ? dice.Range(-1, 2) : 0);
        held.Set(RightTrigger, dice.Range(0, 2));
        held.Set(LeftTrigger, dice.Range(0, 8) == 0);
    }

    void LetLoose(CharController& enemy) {
        if (enemy.IsPossessed()) return;
        const Vec3 gap = Position(enemy.ID % 2) - enemy.Object().LocalPosition();
        enemy.InputMoveRight(std::abs(gap.x) > 1.2f ? Sign(gap.x) : 0);
        enemy.InputMoveUp(std::abs(gap.z) > 0.2f ? Sign(gap.z) : 0);
        const int roll = dice.Range(0, 300);
        enemy.InputStrike(roll < 4 ? AttackId::Strike1 : roll < 6 ? AttackId::Block1 : AttackId::None);
        if (roll == 6) enemy.InputThrow(1.5f, 1, 0.5f, true, {}, {}, 0.2f, 0, 1);
        if (roll == 7) enemy.SetStatus(CharStatus::Tackle);
    }

    RandomGenerator dice{static_cast<uint64_t>(GetParam())};
    VirtualPad secondPad{"second"};
};

TEST_P(Brawl, LeavesNobodyStuckProtectedOrLost) {
    if (GetParam() % 2 == 1) Persistence::Instance->gameMode = GameMode::Challenges;
    AddSecondPlayer(CharClass::Warrior);
    MyActionInput::AssignGamepadToPlayer(Input::Player(1), *Input::FindPad(secondPad.Id()));
    EquipAtRandom(0);
    EquipAtRandom(1);
    Enter();
    const std::vector enemies = {AddDummy(3), AddDummy(5), AddDummy(-3)};

    for (int round = 0; round < ROUNDS; ++round) {
        for (const auto& fighter : CharController::All()) {
            fighter->CurrentStamina = fighter->MaxStamina;
            fighter->DovirezizBar = CGM::GetMaxDovirezizBarInt();
        }
        for (int step = 0; step < STEPS_PER_ROUND; ++step) {
            Mash(pad);
            Mash(secondPad);
            for (const auto& enemy : enemies) LetLoose(*enemy);
            RunSteps(1);
            for (const auto& fighter : CharController::All()) {
                fighter->CurrentLife = fighter->MaxLife;
                const Vec3 position = fighter->Object().LocalPosition();
                ASSERT_TRUE(position.y > 0 && std::abs(position.z) < 4 && std::abs(position.x) < 80)
                    << fighter->Object().name << " is at " << position.x << ", " << position.y << ", "
                    << position.z;
            }
        }

        pad.ReleaseAll();
        secondPad.ReleaseAll();
        for (const auto& fighter : CharController::All()) {
            const auto calm = [&] {
                for (const auto& enemy : enemies) {
                    enemy->InputMoveRight(0);
                    enemy->InputMoveUp(0);
                    enemy->InputStrike(AttackId::None);
                }
                for (const auto& anybody : CharController::All()) anybody->CurrentLife = anybody->MaxLife;
                return IsFree(*fighter);
            };
            ASSERT_TRUE(RunUntil(calm, 40))
                << "round " << round << ": " << fighter->Object().name << " is "
                << EnumName(fighter->GetStatus()) << " in " << fighter->GetCurrentAnimationHash().View()
                << ", control " << fighter->IsCanControl() << ", invulnerable " << fighter->IsInvulnerable();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Brawl, testing::Range(0, 12));

}  // namespace
