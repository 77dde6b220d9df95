#pragma once

#include "menus/hidden_sequences.h"
#include "menus/ui_pause_menu.h"

class RectTransform;
class Text;

/// The first page of each pane: the menu, or the rules for two players.
class UIHelp : public UIPauseMenu {
public:
    static void Describe(TypeInfo<UIHelp>& type);
    void OnCreate() override;

    void OnActivated();
    void UserInput(MenuKey key);
    void DirectSelect(int sel);
    void DirectApply(int sel);

private:
    struct Style {
        int size = 0;
        Color color;
    };

    void ShowTwoPlayerRules();
    void Redraw();

    int playerIndex = 0;
    bool NoMenu = false;
    Ref<Text> journalText, helpText;
    /// The last one, as content has it, is the style of the selected line, and the first of the others.
    std::vector<Ref<Text>> lines;
    Ref<RectTransform> highlight;

    Style activeStyle, otherStyle;
    /// From the selected line to the marker.
    float highlightOffset = 0;
    int selected = 0;
    int maxSelected = 0;
    HiddenSequences sequences;
};
