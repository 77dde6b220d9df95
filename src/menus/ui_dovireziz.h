#pragma once

#include "menus/ui_spending_page.h"

class Image;
class Sprite;
class Text;
struct PersDataProc;

/// The page of the Dov'Ireziz skills: four branches of three, each with points of its own.
class UIDovireziz : public UISpendingPage {
public:
    static void Describe(TypeInfo<UIDovireziz>& type);

    void OnActivated();
    /// A click on the icon of skill `num`.
    void DirectSelect(int num);
    int Player() const override { return PlayerID; }
    /// The selected branch and skill within it, as one skill number.
    int SelectedSkill() const;

private:
    void Move(MenuKey direction) override;
    bool TryToBuy() override;
    void KeepChanges() override;
    void UndoChanges() override;
    void Redraw() override;

    PersDataProc& State() const;
    Image& SymbolOf(int skill) const;
    void ShowSelectedSkill();

    int PlayerID = 0;
    /// By skill. The first child of each is its symbol.
    std::vector<Ref<Image>> skillIcons;
    Ref<Image> skillFrame;
    /// By rank.
    std::vector<Asset<Sprite>> imgSprites;
    /// The symbols of the weapon branch for each class after the warrior.
    std::vector<Asset<Sprite>> replacementSprites;
    Ref<Text> currentPoints, cost, available;
    Ref<Text> skillName, skillRank, skillDescLine1, skillDescLine2;
    std::vector<Ref<Text>> pointsBranch;

    /// The selected branch, and the skill within it.
    int selX = 0, selY = 0;
    std::vector<int> savedPoints, savedSkills;
};
