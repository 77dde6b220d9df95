#pragma once

#include <optional>
#include <vector>

#include "core/dialogue.h"
#include "lab/bot/bot.h"

class ActiveObject;

/// At the camp before Zeru's gates: improves one piece with a gem at the Cutter, then one at Rovadodo. A camp
/// route plays it while it has something to do, and lets it answer the traders' menus. The traders are found
/// by the talk that their spots start, whatever the spots are called.
class CampTradersErrand {
public:
    /// Whether it has walked towards a trader or talked to one in this frame.
    bool Play(Bot& bot);
    /// The index of the answer to a trader's menu; none for another menu.
    std::optional<int> Choose(const std::vector<DialogueOptionData>& options);
    bool Done() const { return dealtWith >= 2; }

private:
    static Ref<ActiveObject> SpotOf(std::string_view talk);

    /// The traders that have dealtWith a piece: the Cutter first.
    int dealtWith = 0;
};
