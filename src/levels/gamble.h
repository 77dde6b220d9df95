#pragma once

#include "core/dialogue.h"
#include "engine/resources/asset.h"

class AudioClip;
class LevelScript;

/// A trader's gamble: one random piece of gear for each player, for one price that the party pays from player
/// 1's purse. The trader's menu offers it; choosing it asks whether to spend so much, and "(yes)" pays. What
/// is rolled, in which window, and how the talk ends are the trader's own.
struct GambleOffer {
    struct Wording {
        LocMID id;
        const char* english;
    };

    int pricePerPlayer;
    /// The gamble's line in the trader's menu, its "(yes)", and the way back to the menu.
    int menuChoice;
    int yesChoice;
    int backChoice;
    /// The menu's line for one player and for two: each names the party's price.
    Wording forOne;
    Wording forTwo;
    /// What the coins would be spent on, and the purse's caption after it.
    Wording question;
    void (*roll)();

    int Price() const;
    DialogueOptionData Option() const;
};

namespace Gamble {

/// A moment later, once the menu that chose the gamble has closed: "(yes)" and "(no)" under the question, or
/// only "(continue)" when the purse is short.
void AskToConfirm(LevelScript& level, const GambleOffer& offer);
/// Takes the price, with the sound of coins, and tells the players that something new has come.
void Pay(const GambleOffer& offer, const Asset<AudioClip>& rattle);

}  // namespace Gamble
