#pragma once

#include "engine/scene/component.h"

enum class MenuKey;

/// A page of the pause menu. The frame sends its object "OnActivated" each time it shows the page, and
/// "UserInput" with a MenuKey for its player's keys other than the tab keys.
class UIPauseMenu : public Component {
public:
    /// Asked before the page is left. A page that refuses must call GUIDriver::PerformScheduledAction once
    /// the player has answered its question.
    virtual bool OnDeactivated() { return true; }
};
