/*
 * Shows the list of quests beside the entries of the selected one, and moves through both. Keys
 * and direct calls change selectedQuest, scrolled and textFocused, then end in Redraw, which
 * rebuilds both texts from the saved data. Redraw has to write the journal text before it sets the
 * arrows, and the down arrow in turn limits the next scroll.
 */
#include "menus/ui_ingame_journal.h"

#include "core/save/persistence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_helpers.h"
#include "players/keys.h"
#include "text/journal_entries.h"
#include "ui/widgets.h"

void UIIngameJournal::Describe(TypeInfo<UIIngameJournal>& type) {
    type.Fields(MEMBER(questNames), MEMBER(journal), MEMBER(frame), MEMBER(arrowUp), MEMBER(arrowDown),
                MEMBER(colors));
    type.Handlers(MEMBER(OnActivated), MEMBER(UserInput));
}
REGISTER_COMPONENT(UIIngameJournal);

void UIIngameJournal::OnActivated() {
    selectedQuest = scrolled = 0;
    DirectSelect(0);
}

void UIIngameJournal::UserInput(MenuKey key) {
    if (key == MenuKey::Left || key == MenuKey::Right) DirectSelect(key == MenuKey::Left ? 0 : 1);
    if (key != MenuKey::Up && key != MenuKey::Down) return;
    // Another quest starts at its newest entry. With a single quest the same one is selected
    // again, so its scroll position stays.
    if (!textFocused && Persistence::GetPData(0)->currentQuests.size() > 1) scrolled = 0;
    DirectScroll(!textFocused, key == MenuKey::Up ? -1 : 1);
}

void UIIngameJournal::DirectSelect(int sel) {
    textFocused = sel == 1;
    Redraw();
}

void UIIngameJournal::DirectScroll(bool left, int scroll) {
    if (left) {
        // With three quests, down from 2 gives 3 and wraps to 0, and up from 0 gives -1 and wraps
        // to 2. Without quests `last` is 0, not -1, so the index stays at 0.
        const int last = std::max(0, static_cast<int>(Persistence::GetPData(0)->currentQuests.size()) - 1);
        selectedQuest += scroll;
        selectedQuest = selectedQuest > last ? 0 : selectedQuest < 0 ? last : selectedQuest;
    } else if (scroll < 0 || arrowDown->Enabled()) {
        // Downwards this is reached while the last drawn text overflowed its box, so scrolling
        // ends once the remaining entries fit.
        scrolled = std::max(0, scrolled + scroll);
    }
    Redraw();
}

std::string UIIngameJournal::EntriesOf(LocMID quest) const {
    const std::vector<LocMID>& entries = Persistence::GetQuestEntries(quest);
    std::string text;
    // Of five entries with two skipped, this shows 2, 1 and 0. The index is signed, so skipping
    // too many gives an empty text.
    for (auto i = std::ssize(entries) - 1 - scrolled; i >= 0; --i)
        text += JournalEntries::GLS(entries[i]) + "\n\n";
    return Colored(text, colors[textFocused ? FOCUSED_TEXT : PLAIN]);
}

void UIIngameJournal::Redraw() {
    std::vector<LocMID> quests;
    std::vector<bool> completed;
    Persistence::GetQuestsSorted(quests, completed);

    questNames->text.clear();
    for (int i = 0; i < std::ssize(quests); ++i) {
        const ColorIndex selectedColor = textFocused ? SELECTED_UNFOCUSED : SELECTED;
        const ColorIndex color = i == selectedQuest ? selectedColor : completed[i] ? COMPLETED : PLAIN;
        questNames->text += Colored(JournalEntries::GetQuest(quests[i]), colors[color]) + "\n";
    }
    journal->text = selectedQuest < std::ssize(quests) ? EntriesOf(quests[selectedQuest]) : "";
    ShowObject(frame, textFocused);
    arrowDown->SetEnabled(journal->PreferredHeight() > journal->Transform().Size().y);
    arrowUp->SetEnabled(scrolled > 0);
}
