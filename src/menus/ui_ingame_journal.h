#pragma once

#include "menus/ui_pause_menu.h"

class Image;
class Text;
enum class LocMID : int;

/// The journal page: the quests, and the entries of one of them, newest first.
class UIIngameJournal : public UIPauseMenu {
public:
    static void Describe(TypeInfo<UIIngameJournal>& type);

    void OnActivated();
    void UserInput(MenuKey key);
    /// Gives the focus to the list (0) or to the text (1).
    void DirectSelect(int sel);
    /// `left` is the list.
    void DirectScroll(bool left, int scroll);

private:
    enum ColorIndex { PLAIN, SELECTED, SELECTED_UNFOCUSED, FOCUSED_TEXT, COMPLETED, COLOR_COUNT };

    void Redraw();
    std::string EntriesOf(LocMID quest) const;

    Ref<Text> questNames, journal;
    Ref<Image> frame, arrowUp, arrowDown;
    std::array<Color, COLOR_COUNT> colors;

    int selectedQuest = 0;
    /// How many of the newest entries are skipped.
    int scrolled = 0;
    bool textFocused = false;
};
