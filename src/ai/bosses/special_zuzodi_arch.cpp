/*
 * Replaces Strike1 with a random spell once the delay has passed and leaves other strikes as
 * chosen. OnStep advances the timer and OrdinaryStrike resets it.
 */
#include "ai/bosses/special_zuzodi_arch.h"

#include "engine/base/random.h"

void Special_ZuzodiArch::Describe(TypeInfo<Special_ZuzodiArch>& type) {
    type.Fields(MEMBER(invinsible), MEMBER(magicDelay));
}
REGISTER_COMPONENT(Special_ZuzodiArch);

void Special_ZuzodiArch::OnStart() {
    // The test reads the field whenever it is called, so a later change to invinsible counts.
    ShieldWhile([this] { return invinsible; });
    myAI->OnOrdinaryStrike.Add(this, &Special_ZuzodiArch::OrdinaryStrike);
}

void Special_ZuzodiArch::OnStep() {
    magicTimer += Clock::STEP;
}

int Special_ZuzodiArch::OrdinaryStrike(int attackID, float, float) {
    static constexpr std::array<Name, 4> SPELLS{
        "Special_VererudFlySpecialCast0", "Special_VererudFlySpecialCast1", "Special_VererudFlySpecialCast2",
        "Special_VererudFlySpecialCast3"};
    // With the default delay of 0, a single step after a spell is enough for the next Strike1 to
    // become another.
    if (attackID != AttackId::Strike1 || magicTimer <= magicDelay) return StrikeAnswer::Keep;
    magicTimer = 0;
    myCC->ForcePlayAnimation(Random::Pick(SPELLS));
    return StrikeAnswer::Cancel;
}
