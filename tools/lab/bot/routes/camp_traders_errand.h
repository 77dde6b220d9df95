#pragma once

#include <optional>
#include <vector>

#include "core/dialogue.h"
#include "lab/bot/bot.h"

class ActiveObject;

/// At the camp before Zeru's gates: improves one piece with a gem at the Cutter, then one at Rovadodo, and
/// gambles at the Cutter for a weapon when a hero's cannot pierce armour and shields. A camp route plays it
/// while it has something to do, and lets it answer the traders' menus. The traders are found by the talk
/// that their spots start, whatever the spots are called.
class CampTradersErrand {
public:
    /// Whether it has walked towards a trader or talked to one in this frame.
    bool Play(Bot& bot);
    /// Whether it has walked towards the Cutter or talked to him in this frame, to gamble for a weapon: while
    /// a hero's weapon would keep the map table shut and the purse holds the price. The new weapons are taken
    /// in the new-item dialog like any other loot.
    bool GambleForWeapon(Bot& bot);
    /// Whether it has walked towards the Cutter or talked to him in this frame, to gamble for a new piece
    /// of the heroes' level while the purse holds twice the price: the armour at an even level,
    /// the weapon at an odd one, once in a visit. A party that kept the gear it began with would soon
    /// face enemies of its level in the gear of a weaker one.
    bool KeepGearUp(Bot& bot);
    /// Whether every hero's weapon pierces both armour and shields, as the map table asks.
    static bool Armed();
    /// The index of the answer to a trader's menu; none for another menu.
    std::optional<int> Choose(const std::vector<DialogueOptionData>& options);
    bool Done() const { return dealtWith >= 2; }

private:
    static Ref<ActiveObject> SpotOf(std::string_view talk);
    bool Visit(Bot& bot, std::string_view talk);

    /// The traders that have dealtWith a piece: the Cutter first.
    int dealtWith = 0;
    /// What the walk to the Cutter is for, if not an improvement: the choice of his gamble.
    int gamble = 0;
    bool gearKeptUp = false;
};
