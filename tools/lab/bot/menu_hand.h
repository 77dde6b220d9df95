#pragma once

#include "items/char_class.h"
#include "lab/bot/route.h"

/// What the bots pick when they set up a new game.
/// What a bot plays: the story, Adventure Mode, or one of the arena's modes.
enum class PlayMode { Story, Adventure, Arena, Endless, Practice };

struct GameChoice {
    int difficulty = 0;
    int players = 1;
    std::array<CharClass, 2> classes{};
    /// Continues a saved story instead.
    bool resume = false;
    bool russian = false;
    /// What is begun from the main menu; with `resume` the story or the Adventure in the first slot.
    PlayMode mode = PlayMode::Story;
    /// A new Adventure copies the finished story of the first slot rather than begin from scratch.
    bool fromStory = false;
    /// Leaves every new piece but weapons, so that the heroes fight on in the armour they began with.
    bool leaveGear = false;
};

/// The bots' way with everything that is not the level: menus, popups, conversations and dialogs.
class MenuHand {
public:
    explicit MenuHand(GameChoice choice) : choice(choice) {}

    /// Returns whether something of the kind has the bot's pad in this frame.
    bool Work(Bot& bot, Route& route);

private:
    void WorkMainMenu(Bot& bot) const;
    void ChooseHero(Bot& bot, const class MainMenuScript& menu) const;

    GameChoice choice;
};
