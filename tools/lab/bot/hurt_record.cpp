/*
 * Keeps a short text naming the cause of a hero's latest loss of life. Two handlers on the hero
 * share one state: the hit handler notes frame and attack, and the damage handler names that blow
 * if the frame matches, or else looks for burning, then poison.
 */
#include "lab/bot/hurt_record.h"

#include <fmt/format.h>

#include "combat_data/attack_id.h"
#include "engine/base/clock.h"

namespace {

std::string_view KindOfBlow(int attackID) {
    switch (attackID) {
        case AttackId::JumpStrike: return "jump strike";
        case AttackId::Superstrike: return "superstrike";
        case AttackId::Strike4: return "heavy blow or shot";
        case AttackId::FallStrike: return "blow from above";
        case AttackId::Tackle: return "tackle";
        case AttackId::ThrownBody: return "throw";
        default: return "blow";
    }
}

}  // namespace

void HurtRecord::Watch(CharController& hero) {
    if (hero.Id() == watched) return;
    watched = hero.Id();
    // Handlers added to an earlier hero hold on to the old state, so what befalls him no longer
    // reaches Last().
    state = std::make_shared<State>();
    // A blow that gets through is told just before its damage is dealt, in the same frame.
    hero.OnHit.Add(&hero, [state = state](int attackID) {
        state->blowFrame = Clock::FrameCount();
        state->blowAttack = attackID;
    });
    hero.OnReceiveDmg.Add(&hero, [state = state, &hero](int wasHealth, int newHealth, bool, bool) {
        // From 50 to 40 with 10 of magic life or shields left, 50 <= 50 leaves the record as it
        // was.
        if (wasHealth <= newHealth + hero.CurrentMagicLife + hero.TempShields) return;
        if (state->blowFrame == Clock::FrameCount()) {
            state->last = hero.LastAttacker ? fmt::format("{}'s {}", hero.LastAttacker->Object().name,
                                                          KindOfBlow(state->blowAttack))
                                            : fmt::format("a {} of no one's", KindOfBlow(state->blowAttack));
        } else if (hero.HasEffect(CharacterEffect::Burning)) {
            state->last = "a burn";
        } else if (hero.IsPoisoned()) {
            state->last = "poison";
        } else {
            state->last = "no blow";
        }
    });
}
