/*
 * Works out which tabs a pane offers, where a move leads and whether its current page lets the
 * player go.
 */
#include "ui/pause_pane.h"

#include "engine/ui/image.h"
#include "menus/ui_pause_menu.h"
#include "modes/challenges/in_challenges.h"

namespace {

constexpr float ICON_SHIFT = 10;
constexpr float ICON_SQUEEZE = 3;

}  // namespace

int PausePane::TabCount() const {
    return static_cast<int>(tabs.size()) - (InChallenges() ? 0 : 1);
}

int PausePane::TabOf(ScheduledAction kind) const {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        if (tabs[i].kind == kind) return i;
    }
    return kind == ScheduledAction::MenuJournal ? 1 : NO_TAB;
}

bool PausePane::MayLeavePage() const {
    const Ref<UIPauseMenu> page = Page()->GetComponent<UIPauseMenu>();
    // A page without a UIPauseMenu has nothing to ask and can be left.
    return !page || page->OnDeactivated();
}

void PausePane::CloseUpIcons() {
    if (buttonsReshuffled) return;
    buttonsReshuffled = true;
    float shift = ICON_SHIFT;
    for (const Ref<Image>& icon : icons) {
        // Relative to the current place, hence the guard above: the icons move left by 10, 13, 16
        // and so on.
        icon->Transform().SetAnchoredX(icon->Transform().AnchoredPosition().x - shift);
        shift += ICON_SQUEEZE;
    }
}
