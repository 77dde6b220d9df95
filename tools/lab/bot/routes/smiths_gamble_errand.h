#pragma once

#include <optional>
#include <vector>

#include "core/dialogue.h"
#include "lab/bot/bot.h"

class ActiveObject;

/// In the village: gambles at the smith for a weapon, then for armour, while a hero's piece was made for
/// enemies weaker than those of the next fight on the main road and a gamble at the heroes' level would
/// bring a newer make, or while his weapon pierces no better than the weakest of the smith's. The town route
/// plays it once the story has nothing more to say there, and the map route comes to the village for it.
class SmithsGambleErrand {
public:
    /// Whether a gamble would bring a hero's gear up to the next fight and the purse holds its price.
    static bool Wanted();
    /// Whether it has walked towards the smith or talked to him in this frame.
    bool Play(Bot& bot, const ActiveObject& smith);
    /// The index of the answer to the smith's menu and to his question; none for another menu.
    std::optional<int> Choose(const std::vector<DialogueOptionData>& options);

private:
    /// Set once the smith has found the purse short, which ends the errand for this visit.
    bool refused = false;
};
