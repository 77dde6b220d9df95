/*
 * Lowers the archer's speed by difficulty at the start, then animates the crossbow's moving part
 * with a timer that CustomEventInt sets.
 */
#include "ai/bosses/special_archer.h"

#include "core/save/persistence.h"

void Special_Archer::Describe(TypeInfo<Special_Archer>& type) {
    type.Fields(MEMBER(arbalist), MEMBER(p1), MEMBER(pt));
    type.Handlers(MEMBER(CustomEventInt));
}
REGISTER_COMPONENT(Special_Archer);

void Special_Archer::OnStart() {
    if (myCC && Persistence::GetDifficulty() == Difficulty::Normal) myCC->VelocityMultipler = 0.9f;
    if (myCC && Persistence::GetDifficulty() == Difficulty::Easy) {
        myCC->VelocityMultipler = 0.7f;
        myCC->AttackSpeedMultiplier1 /= 2;
        myCC->UpdateSpeedMultipliers();
    }
    if (!arbalist) return;
    // The slack place must be read before the part is moved to its drawn one.
    p1InitPos = p1->LocalPosition();
    p1->SetLocalPosition(pt->LocalPosition());
}

void Special_Archer::CustomEventInt(int i) {
    constexpr float RELOAD_SECONDS = 3;
    if (i == 0 && arbalist) intimer = RELOAD_SECONDS;
}

void Special_Archer::OnStep() {
    if (intimer <= 0) return;
    intimer -= Clock::STEP;
    // From 3 down to 1 the part stays slack; at 0.5 it is halfway, and at 0 drawn.
    p1->SetLocalPosition(Lerp(pt->LocalPosition(), p1InitPos, intimer));
}
