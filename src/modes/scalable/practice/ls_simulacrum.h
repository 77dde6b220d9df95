#pragma once

#include <array>

#include "core/level_script.h"
#include "core/scene_facts.h"
#include "engine/render/sprite.h"
#include "engine/resources/asset.h"
#include "modes/challenges/scalable_npc.h"
#include "players/keys.h"

class ActiveObject;
class ArmorFullDesc;
class CharController;
class Image;
class ItemFullDesc;
class Text;
class UIItemDescription;
class WeaponFullDesc;
struct ZubEvent;

/// The practice room: at its altar a player sets up an Illusion, a fight at a level of their choosing with
/// up to eight enemies of any kind and freshly rolled gear, and plays it until the enemies or a hero fall.
/// Nothing here is saved: the main menu made the records for this visit only.
class LS_Simulacrum : public LevelScript, public SceneFacts {
public:
    static constexpr int ROWS = 9;
    static constexpr int COLUMNS = 4;
    static constexpr int SLOTS = 8;
    static constexpr int MIN_LEVEL = 30;
    static constexpr int MAX_LEVEL = 999;
    static constexpr int LEVEL_ROW = 0;
    static constexpr int START_ROW = 7;
    static constexpr int CANCEL_ROW = 8;

    /// The kinds a slot cycles through, the empty slot first.
    static const std::array<ScalableNPC, 42> npcsRoll;

    Ref<GameObject> simulacrumUI;
    Ref<UIItemDescription> itmDesc;
    std::vector<Ref<GameObject>> bgPanels;
    std::vector<Ref<Image>> player1Items, player2Items;
    std::vector<Ref<Image>> enemiesPortaits;
    std::vector<Ref<Text>> enemiesTexts;
    Ref<Text> levelText;
    Ref<Image> highlightItems, highlightEnemies;
    Vec2 hlItemsOffset, hlEnemiesOffset;
    Ref<Image> player2Blocker;
    Ref<Text> hintText;
    std::vector<Ref<GameObject>> spawnPoints;
    /// Where the screen is opened. While an Illusion runs it offers nothing, since it would do nothing.
    Ref<ActiveObject> altar;

    /// The player who opened the screen; -1 before anyone has.
    int PlayerID = -1;
    int currentPosX = 0, currentPosY = 0;
    /// Kept while the heroes stay in the room, which is loaded anew after every Illusion.
    int Level = MIN_LEVEL;
    bool IllusionStarted = false;
    std::shared_ptr<WeaponFullDesc> p1Wpn, p2Wpn;
    std::shared_ptr<ArmorFullDesc> p1Arm, p2Arm;
    std::shared_ptr<ItemFullDesc> p1Itm, p1Heal, p2Itm, p2Heal;
    /// Indices into `npcsRoll`, 0 for an empty slot.
    std::array<int, SLOTS> currentNPCs{};

    // What the scene tells of itself.
    int Count(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Simulacrum>& type);

    void OnCreate() override;
    void OnStep() override;

    void Event000();
    void OnSimDie();
    void StartIllusionEvent(Ref<CharController> cc);
    void UserInput(const PlayerMenuKey& input);
    void OnBtnEnter(const ZubEvent& evt);
    void OnBtnClick(const ZubEvent& evt);
    void ResetEverything();
    void EndIllusionEvent(bool start);

    /// The group of the set-up grid's cell: neighbouring cells of one group make one button.
    static int GroupAt(int row, int column);
    /// The enemy slot that the cursor is on; only meaningful on the enemy rows.
    int SelectedSlot() const;

private:
    void MoveRight(int d);
    void MoveUp(int d);
    void RollEnemy(int i);
    void RollItemSim();
    void RollPiece(int player, int column);
    void UpdateLevel();
    void RefreshUI();
    void UpdateIconsForPlayer(int player);
    /// Whether pointer events come from the player at the screen, who must be using a mouse or a finger.
    bool HearsPointer() const;
    /// Moves the cursor to the button; false for a number that names none of the grid's buttons.
    bool PointTo(int number);
    void StartIllusion();

    Asset<Sprite> defaultSprite;
    static constexpr std::array<std::array<int, COLUMNS>, ROWS> gridStructure = {{
        {0, 0, 0, 0},  // the level
        {1, 2, 3, 4},  // player 1's weapon, armour, item, healing
        {5, 6, 7, 8},  // player 2's
        {1, 1, 2, 2},  // enemy slots, four rows of two
        {1, 1, 2, 2},
        {1, 1, 2, 2},
        {1, 1, 2, 2},
        {0, 0, 0, 0},  // start
        {0, 0, 0, 0},  // cancel
    }};
};
