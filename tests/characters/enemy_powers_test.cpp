/*
 * Spawns every enemy template that has a fighter with an avatar, each in a freshly entered yard,
 * and runs a test body on it. One test lets the hero possess the enemy and drives its body from
 * the pad; the other blinds it and waits until it has the hero as its target again. Both bodies
 * return early for a kind that does not take the effect, which ends the pass for that kind alone
 * and lets the loop go on to the next.
 */
#include "ai/ai_controller.h"
#include "characters/char_extension.h"
#include "engine/resources/content.h"
#include "modes/challenges/cgm.h"
#include "support/fight_test.h"

namespace {

/// What heroes can do to the enemies' own templates, brains and all.
class AgainstEachEnemy : public FightTest {
protected:
    /// Enters the yard anew for each kind, with one of it just ahead of the hero.
    void ForEachKind(const std::function<void(CharController&)>& test) {
        constexpr std::string_view FOLDER = "enemies/";
        for (const std::string& path : Content::List("templates")) {
            // Spawn gets the path without the folder: enemies/x is spawned as x.
            if (!path.starts_with(FOLDER)) continue;
            const auto kind = Template(path)->GetComponent<CharController>();
            // Templates without a fighter or without an avatar cannot stand in the yard as
            // opponents, so they are passed over.
            if (!kind || !kind->avatar) continue;
            SCOPED_TRACE(path);
            pad.ReleaseAll();
            Enter();
            Hero().CurrentLife = Hero().MaxLife = 100000;
            test(*Spawn(path.substr(FOLDER.size()), 3));
        }
    }
};

TEST_F(AgainstEachEnemy, APossessedBodyWalksAndFightsForThePlayer) {
    Persistence::Instance->gameMode = GameMode::Challenges;
    Equip(WeaponSkin::Sword);
    Record().proc.DovirezizSkills.at(ToInt(CGM::VezidevudaSkills::MagATK)) = 1;
    ForEachKind([&](CharController& body) {
        // It must stand still to be caught.
        body.myAIController->SetEnabled(false);
        // Not every kind has an extension, hence the null checks here and below.
        if (body.GetExt()) body.GetExt()->SetEnabled(false);
        Hero().DovirezizBar = CGM::GetMaxDovirezizBarInt();
        Play("+run +right 12 super -right -run 50");
        // The brain has to be back on before the end of the test, where the released body must
        // attack or walk by itself.
        body.myAIController->SetEnabled(true);
        if (body.GetExt()) body.GetExt()->SetEnabled(true);
        // Checked in both directions: an immune kind must stay its own master, and any other kind
        // must be caught.
        ASSERT_EQ(body.IsPossessed(), !HasFlag(body.effectsImmunities, CharacterEffectImmunity::Possess));
        if (!body.IsPossessed()) return;

        const float from = body.Object().LocalPosition().x;
        Play("+right 30 -right 10");
        EXPECT_GT(body.Object().LocalPosition().x, from + 0.5f);
        const auto comrade = AddDummy(0);
        // The comrade stands exactly one attack range to the right, the way the body has just
        // walked.
        comrade->Object().SetLocalPosition(body.Object().LocalPosition() +
                                           Vec3(body.myAIController->AttackRange, 0, 0));
        Play("attack 200");
        // The healer has no attack, and an enemy's grenades hurt only players.
        const std::string& name = body.Object().name;
        // An equality, so the named kinds must do no harm and all the others must do some.
        EXPECT_EQ(LifeLost(*comrade) == 0, name == "zuzodi_support" || name.starts_with("grenadier"));

        for (const char* move : {"block", "super", "jump 20 attack", "+run +left 12 attack -left -run"}) {
            Play(move + std::string(" 30"));
            EXPECT_TRUE(RunUntil([&] { return IsFree(body); }, 4))
                << move << ": " << body.CurrentAnimationHash.View();
        }
        // No key is pressed here; the possession has to run out by itself within 40 seconds.
        ASSERT_TRUE(RunUntil([] { return !Hero().IsPossessing() && IsFree(Hero()); }, 40));
        EXPECT_TRUE(RunUntil([&] { return body.IsAttacking() || body.IsWalking(); }, 15));
    });
}

TEST_F(AgainstEachEnemy, ABlindedOneFlailsAboutAndComesToItsSenses) {
    constexpr float BLIND_SECONDS = 25;
    ForEachKind([&](CharController& enemy) {
        Hero().CantBeAttacked = true;
        enemy.AddEffect(CharacterEffect::Blind, true, BLIND_SECONDS, &Hero(),
                        CharacterEffectFlag::Everlasting);
        // Kinds that refuse the effect have nothing to recover from.
        if (!enemy.HasEffect(CharacterEffect::Blind)) return;
        EXPECT_TRUE(RunUntil([&] { return enemy.InState({"Blind", "Strike1"}); }, 10));
        EXPECT_FALSE(enemy.myAIController->target);
        ASSERT_TRUE(RunUntil([&] { return !enemy.HasEffect(CharacterEffect::Blind); }, BLIND_SECONDS));
        // The hero becomes a valid target only now, so finding him again is the enemy's first
        // chance to do so.
        Hero().CantBeAttacked = false;
        EXPECT_TRUE(RunUntil([&] { return enemy.myAIController->target == &Hero().Object(); }));
    });
}

}  // namespace
