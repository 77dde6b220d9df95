/*
 * Listens to its character's damage from creation on and tells the level once a limit is passed.
 */
#include "core/props/special_berserk.h"

#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_events.h"

namespace {

constexpr int STRIKES_A_BERSERK_IGNORES = 4;

}  // namespace

REGISTER_COMPONENT(Special_Berserk);

void Special_Berserk::OnCreate() {
    GetComponent<CharController>()->OnReceiveDmg.Add(this, &Special_Berserk::ReceiveHit);
}

void Special_Berserk::ReceiveHit() {
    const CharController& character = *GetComponent<CharController>();
    // Strikes one to four stay silent unless G::LIFE_MULT of life is missing; from the fifth on,
    // each sends the message.
    if (++strikes > STRIKES_A_BERSERK_IGNORES || character.MaxLife - character.CurrentLife >= G::LIFE_MULT) {
        SendToLevel("BerserkHitEvent", {}, Delivery::Optional);
    }
}
