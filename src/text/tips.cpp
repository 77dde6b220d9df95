/*
 * Holds the English loading tips with their ids and hands out one at random. The caller gets both
 * halves, so it can show the tip in the current language and word it again after a change.
 */
#include "text/tips.h"

#include "engine/base/random.h"
#include "text/loc_mid.h"
#include "text/localization.h"

namespace {

// GetRandom counts these with std::size, so a new tip needs only its line here.
const LocString all[] = {
    {LocMID::MM_UI_LoadingHint_00,
     "Game feels too fast or too slow? You can change speed at any time in game options!"},
    {LocMID::MM_UI_LoadingHint_01,
     "Controls feel uncomfortable? You can change controls at any time in game menu!"},
    {LocMID::MM_UI_LoadingHint_02, "Enemies are too hard to defeat? Consider trying easier difficulty!"},
    {LocMID::MM_UI_LoadingHint_03, "Cheat codes don't work on HARD difficulty!"},
    {LocMID::MM_UI_LoadingHint_04,
     "Don't just stand there! Move a lot! Moving can save your life in a fight!"},
    {LocMID::MM_UI_LoadingHint_05,
     "Special move of each character always deals full damage regardless of target's armor or shields. "
     "However, if weapon can't penetrate enemy armor at all - special move won't help!"},
    {LocMID::MM_UI_LoadingHint_06,
     "Block is a very useful move, which can get you out from a very tight corners! And it also builds up "
     "adrenaline!"},
    {LocMID::MM_UI_LoadingHint_07,
     "Don't forget to spend your skillpoints in character menu to make your character stronger!"},
    {LocMID::MM_UI_LoadingHint_08,
     "You're not sure how to play this game properly? Consider reading HOW-TO-PLAY tutorial accessible from "
     "the game menu!"},
};

}  // namespace

std::string Tips::GetRandom(LocMID& locOut) {
    // The nine tips have indexes 0 to 8, so this needs Range to leave out its upper bound, 9.
    const LocString& tip = all[Random::Range(0, static_cast<int>(std::size(all)))];
    locOut = tip.l;
    return tip.s;
}
