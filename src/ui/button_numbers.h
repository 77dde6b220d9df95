#pragma once

#include <array>

/// The `buttonNumber`s that content gives the buttons which report to the interface driver.
namespace Buttons {

struct Range {
    int first;
    int last;

    constexpr bool Has(int number) const { return number >= first && number <= last; }
};
template <class T>
using PerPlayer = std::array<T, 2>;

// Where a range stands for answers, its first number accepts and the others go back.

constexpr PerPlayer<int> CLOSE_MENU{100, 101};
constexpr PerPlayer<int> PREVIOUS_TAB{500, 520};
constexpr PerPlayer<Range> NEXT_TAB{{{501, 505}, {521, 525}}};
constexpr PerPlayer<Range> TABS{{{1000, 1010}, {1020, 1030}}};

constexpr Range PERKS{2000, 2100};
constexpr PerPlayer<Range> PERK_ANSWERS{{{2200, 2201}, {2205, 2206}}};
constexpr Range DOVIREZIZ_SKILLS{2300, 2399};
constexpr Range DOVIREZIZ_ANSWERS{2400, 2405};
constexpr PerPlayer<Range> INVENTORY_SLOTS{{{3000, 3005}, {3010, 3015}}};
constexpr Range MENU_LINES{3500, 3510};
/// The list of quests, then the text.
constexpr Range JOURNAL_AREAS{3600, 3601};

constexpr int CLOSE_OPTIONS = 4000;
/// The last digit is the row.
constexpr Range OPTION_LEFT{4010, 4019};
constexpr Range OPTION_RIGHT{4020, 4030};
constexpr Range HELP_PAGES{4600, 4620};
constexpr int CLOSE_HELP = 4621;

constexpr PerPlayer<Range> NEW_ITEM_CHOICE{{{5000, 5001}, {5002, 5009}}};
constexpr PerPlayer<int> NEW_ITEM_TAKE{5000, 5005};
constexpr PerPlayer<Range> NEW_ITEM_SLOTS{{{5010, 5014}, {5015, 5020}}};
constexpr PerPlayer<Range> NEW_ITEM_ANSWERS{{{5050, 5054}, {5055, 5060}}};

constexpr int POPUP_ANSWER = 6000;
constexpr Range DIALOGUE_OPTIONS{6100, 6199};
constexpr Range CUSTOM_POPUP{6500, 6999};

}  // namespace Buttons
