#pragma once

#include <cstdint>

#include "menus/ui_spending_page.h"

class Image;
class PerkIcon;
class Sprite;
class Text;

/// The character page with the perks: three trees, each a row of four levels.
class UISkillTree : public UISpendingPage {
public:
    static void Describe(TypeInfo<UISkillTree>& type);
    void OnCreate() override;

    void OnActivated();
    /// A click on the icon of perk `id`.
    void DirectSelect(int id);
    int Player() const override { return playerIndex; }
    PerkIcon& Selected() const { return *lists.at(posy).at(posx).at(internalCounter); }

private:
    static constexpr int TREES = 3;
    static constexpr int LEVELS = 4;
    /// One icon or two.
    using Cell = std::vector<Ref<PerkIcon>>;

    void Move(MenuKey direction) override;
    bool TryToBuy() override;
    void KeepChanges() override;
    void UndoChanges() override;
    void Redraw() override;

    void LayOutTree(int tree);
    void AddConnection(Vec2 position, bool fromTwo, bool toTwo);
    int CellSize() const { return static_cast<int>(lists.at(posy).at(posx).size()); }
    void ShowCharacter();

    int playerIndex = 0;
    Ref<Image> charIcon;
    Ref<Text> charName, charClass, charDesc, charLevel, charSkillpoints, charVitality;
    Ref<Text> skillName, skillCost, skillDesc;
    /// How to learn the selected perk; hidden once it is learnt.
    Ref<Text> learnHint;
    /// The parent of the icons and their connections.
    Ref<GameObject> grid;
    Template perkIconPrefab, connectionPrefab;
    /// One icon to one, one to two, two to one, two to two.
    std::array<Asset<Sprite>, 4> connectionSprites;

    std::array<std::array<Cell, LEVELS>, TREES> lists;
    /// The selection: level, tree, and icon within the cell.
    int posx = 0, posy = 0, internalCounter = 0;
    int storedSkillpoints = 0;
    uint64_t storedPerks = 0;
};
