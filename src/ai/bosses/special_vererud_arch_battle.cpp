/*
 * Runs the duel from the AI's strikes and from the clips being played. OrdinaryStrike replaces
 * some strikes with a random spell or a special melee clip and cancels the original. OnStep
 * advances the spell timer, counts spell clips as they begin and forces the tired clip when the
 * count reaches the limit for the difficulty.
 */
#include "ai/bosses/special_vererud_arch_battle.h"

#include "core/g.h"
#include "core/level_events.h"
#include "core/save/persistence.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace {

constexpr std::array<Name, 4> SPELLS{"Special_ArchVererudAttack0", "Special_ArchVererudAttack1",
                                     "Special_ArchVererudAttack2", "Special_ArchVererudAttack3"};
/// By difficulty.
constexpr std::array SPELLS_UNTIL_TIRED{2, 3, 4};
constexpr float TELEPORT_DISTANCE = 2.3f;

}  // namespace

void Special_VererudArchBattle::Describe(TypeInfo<Special_VererudArchBattle>& type) {
    type.Fields(MEMBER(magicDistance), MEMBER(magicDelay), MEMBER(doDuplication), MEMBER(canBeTired));
    type.Handlers(MEMBER(TeleportEvent));
}
REGISTER_COMPONENT(Special_VererudArchBattle);

void Special_VererudArchBattle::OnStart() {
    if (doDuplication) myCC->OnReceiveDmg.Add(this, &Special_VererudArchBattle::OnReceiveDmg);
    myAI->OnOrdinaryStrike.Add(this, &Special_VererudArchBattle::OrdinaryStrike);
}

int Special_VererudArchBattle::OrdinaryStrike(int attackID, float distX, float) {
    if (!myCC->CanPerformAction()) return StrikeAnswer::Keep;
    const bool plainStrike = attackID == AttackId::Strike1 || attackID == AttackId::Strike4;
    // The timer starts at 0, so the first spell has to wait as well. By default it needs over 5
    // seconds and a foe nearer than 4.5.
    if (plainStrike && magicTimer > magicDelay && distX < magicDistance) {
        magicTimer = 0;
        PlaySpecial(Random::Pick(SPELLS));
    } else if (attackID == AttackId::Superstrike && Random::Range(0, 4) == 0) {
        PlaySpecial("Special_ArchVererudSpecialMelee");
    } else {
        return StrikeAnswer::Keep;
    }
    return StrikeAnswer::Cancel;
}

void Special_VererudArchBattle::OnReceiveDmg() {
    // The life test comes first, so lighter blows don't use up the flag. At 100 points a unit and
    // 500 at full life, 400 sends nothing and 399 does.
    if (myCC->CurrentLife < myCC->MaxLife - G::LIFE_MULT && !std::exchange(duplicateWorked, true)) {
        SendToLevel("DuplicateEvent");
    }
}

void Special_VererudArchBattle::OnStep() {
    magicTimer += Clock::STEP;
    // While he is fully incapped the count is kept, so the pause is put off and not lost.
    if (canBeTired && specialAttackcounter >= SPELLS_UNTIL_TIRED.at(ToInt(Persistence::GetDifficulty())) &&
        !myCC->IsIncappedFully()) {
        specialAttackcounter = 0;
        myCC->ForcePlayAnimation("Special_ArchVererudTired");
    }
    const Name state = myCC->GetCurrentAnimationHash();
    // Goes on only in the step where the clip changes; otherwise a single spell would be counted
    // again at each step it plays.
    if (std::exchange(lastHashIncreased, state) == state) return;
    if (myCC->IsIdle()) myCC->InvulnerableEvent(Invulnerability::None);
    // Counts the clip seen playing, so a spell that was asked for but never played doesn't tire
    // him.
    if (Contains(SPELLS, state)) ++specialAttackcounter;
}

void Special_VererudArchBattle::TeleportEvent() {
    if (!myAI->target) return;
    const Vec3 foe = myAI->target->LocalPosition();
    // With Facing() at 1 and the foe at x 10 he lands at 7.7, at the foe's z but at his own
    // height.
    Object().SetLocalPosition(
        {foe.x - TELEPORT_DISTANCE * myCC->Facing(), Object().LocalPosition().y, foe.z});
}
