#pragma once

#include <vector>

#include "ui/gui_driver.h"

/// One player's half of the pause menu.
struct PausePane {
    static constexpr int NO_TAB = -1;

    struct Tab {
        /// The move that leads here, which also says what kind of page it is.
        ScheduledAction kind;
        Ref<GameObject> page;
    };

    /// The last one, Dov'Ireziz, exists only in the Challenges mode.
    std::vector<Tab> tabs;
    std::vector<Ref<Image>> icons;
    Ref<Text> title;
    Ref<GameObject> closeIcon;

    int current = 0;
    int underPointer = NO_TAB;
    ScheduledAction scheduledAction = ScheduledAction::None;
    bool buttonsReshuffled = false;

    Ref<GameObject> Page() const { return tabs.at(current).page; }
    int TabCount() const;
    /// `NO_TAB` for a move that is no jump. A pane without a journal goes to the page in its place.
    int TabOf(ScheduledAction kind) const;
    /// Asks the current page, which may put a question to its player instead.
    bool MayLeavePage() const;
    /// Makes room for the Dov'Ireziz tab.
    void CloseUpIcons();
};
