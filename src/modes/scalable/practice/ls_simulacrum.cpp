/*
 * Runs a practice room in which one hero sets up a fight on a menu screen at the altar and the
 * heroes then play it. StartIllusionEvent opens the screen, copies the current gear into working
 * pieces and pauses the level. UserInput and the pointer handlers move one shared cursor,
 * currentPosX and currentPosY, and change Level, the pieces and currentNPCs at it, while RefreshUI
 * redraws the screen. EndIllusionEvent closes it, and StartIllusion puts the pieces into the
 * records and spawns the enemies. OnStep ends the level once nobody is left alive to fight,
 * OnSimDie when a hero falls first.
 */
#include "modes/scalable/practice/ls_simulacrum.h"

#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "items/armor_full_desc.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"
#include "menus/equipment_list.h"
#include "menus/ui_item_description.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "players/my_action_input.h"
#include "players/player_spawnpoint.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"

using enum LocMID;

namespace {

constexpr float SOUND_VOLUME = 0.1f;
constexpr int BIG_LEVEL_STEP = 10;
constexpr int FIRST_ENEMY_ROW = 3;
constexpr int LAST_ENEMY_ROW = 6;
constexpr int PLAYER2_ROW = 2;
constexpr int LAST_COLUMN = LS_Simulacrum::COLUMNS - 1;
constexpr int RIGHT_SLOT_COLUMN = 2;
const char* const DUMMY_ICON = "Icons/Items/itemDummyIco";

// The numbers of the screen's pointer buttons, by range.
constexpr int LEVEL_DOWN = 500, LEVEL_DOWN_BIG = 501, LEVEL_UP = 502, LEVEL_UP_BIG = 503, LEVEL_UP_TOO = 504,
              LEVEL_LAST = 505;
constexpr int PLAYER1_FIRST = 1000, PLAYER1_SECOND_RUN = 1010, PLAYER2_FIRST = 1020,
              PLAYER2_SECOND_RUN = 1030, PLAYER2_LAST = 2039;
constexpr int SLOT_FIRST = 300, SLOT_RIGHT_COLUMN = 304, SLOT_LAST = 310;
constexpr int START_BUTTON = 5000, CANCEL_BUTTON = 5001;

/// The level last chosen at the altar, with the record of the visit in which it was chosen. The room is
/// loaded anew after every Illusion, and another try starts at the level the last one was set up at; the main
/// menu starts each visit with new records, and so at the lowest level.
struct KeptLevel {
    // Weak, so that keeping a level does not keep the record alive. Once the record is gone lock()
    // gives null, which matches no live record, and OnCreate leaves Level as it is.
    std::weak_ptr<const PersData> visit;
    int level = LS_Simulacrum::MIN_LEVEL;
} kept;

void Play(LibSoundEffect sound) {
    QarnResources::PlaySound(sound, SOUND_VOLUME);
}

bool TwoPlayers() {
    return Persistence::GetNumPlayers() > 1;
}

bool IsEnemyRow(int row) {
    return row >= FIRST_ENEMY_ROW && row <= LAST_ENEMY_ROW;
}

void ShowSprite(Image& image, const std::string& path) {
    image.SetEnabled(!path.empty());
    if (!path.empty()) image.SetSprite(path);
}

}  // namespace

// clang-format off
const std::array<ScalableNPC, 42> LS_Simulacrum::npcsRoll = [] {
    using enum ScalableNPC;
    // The place in this list is what currentNPCs holds, and RollEnemy steps through it in this
    // order. NUM at 0 stands for an empty slot, so it must stay first. The declared size of 42 has
    // to match the number of entries, or the array won't compile.
    return std::array{
        NUM, Slave1, Slave2, Slave3, Slave4, Sailor, SailorAxe, SailorThrower, InfantLow, Infant, Archer,
        Arbalist, Shieldman, GrenadierFire, GrenadierAcid, InfantLieutenant, ShieldmanLieutenant,
        ArcherLieutenant, Berserker, Footman, FootmanShield, HeavyKnight, Strongman, StrongmanLieutenant, SkelWar,
        CrystalGolem, CrystalGolemMage, FootmanLieutenant, FootmanShieldLieutenant, HeavyKnightLieutenant,
        InfantGeneral, BerserkerGeneral, ArcherViolet, FootmanViolet, InfantViolet, Crawler, CrawlerStrong,
        ZuzodiWarrior, ZuzodiSpearman, ZuzodiBrawler, ZuzodiSupport, Vererud};
}();
// clang-format on

void LS_Simulacrum::Describe(TypeInfo<LS_Simulacrum>& type) {
    type.Inherits<LevelScript>();
    type.Fields(MEMBER(simulacrumUI), MEMBER(itmDesc), MEMBER(bgPanels), MEMBER(player1Items),
                MEMBER(player2Items), MEMBER(enemiesPortaits), MEMBER(enemiesTexts), MEMBER(levelText),
                MEMBER(highlightItems), MEMBER(highlightEnemies), MEMBER(hlItemsOffset),
                MEMBER(hlEnemiesOffset), MEMBER(player2Blocker), MEMBER(hintText), MEMBER(spawnPoints),
                MEMBER(altar));
    type.Handlers(MEMBER(Event000), MEMBER(OnSimDie), MEMBER(StartIllusionEvent), MEMBER(UserInput),
                  MEMBER(OnBtnEnter), MEMBER(OnBtnClick), MEMBER(ResetEverything), MEMBER(EndIllusionEvent));
}
REGISTER_COMPONENT(LS_Simulacrum);

int LS_Simulacrum::GroupAt(int row, int column) {
    return gridStructure.at(row).at(column);
}

// Meant for the enemy rows only. The left column holds slots 0 to 3 in rows 3 to 6, the right one
// slots 4 to 7: row 5 gives 5 - 3 = 2 on the left and 5 + 1 = 6 on the right. On a gear row the
// left column would give a negative slot.
int LS_Simulacrum::SelectedSlot() const {
    return currentPosX == 0 ? currentPosY - FIRST_ENEMY_ROW : currentPosY + 1;
}

void LS_Simulacrum::OnCreate() {
    LevelScript::OnCreate();
    if (simulacrumUI) simulacrumUI->SetActive(false);
    if (itmDesc) itmDesc->Object().SetActive(false);
    // Taken before the first RefreshUI, which overwrites the portraits; afterwards the picture of
    // an empty slot could no longer be relied on to be there.
    if (!enemiesPortaits.empty() && enemiesPortaits[0]) defaultSprite = enemiesPortaits[0]->sprite;
    if (Persistence::Instance && kept.visit.lock() == Persistence::GetPData(0)) Level = kept.level;
}

void LS_Simulacrum::OnStep() {
    LevelScript::OnStep();
    // IllusionStarted is set only when there is a wave to spawn, so a room without enemies does
    // not end the level at once. It is cleared before the level is finished, so that happens once.
    if (!IllusionStarted || LevelSettings::AnyAlive()) return;
    IllusionStarted = false;
    LevelSettings::BeginScript(true);
    LevelSettings::FinishLevelG();
}

void LS_Simulacrum::Event000() {
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
        hero->OnDie.Add(this, &LS_Simulacrum::OnSimDie);
}

// The first hero to fall ends the Illusion for both.
void LS_Simulacrum::OnSimDie() {
    // Both heroes are let go and IllusionStarted is cleared, so neither a second death nor OnStep
    // finishes the level again.
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
        hero->OnDie.Remove(this, &LS_Simulacrum::OnSimDie);
    IllusionStarted = false;
    LevelSettings::FinishLevelG();
}

// The hero who opens the screen owns it: UserInput drops the keys of others by PlayerID. The enemy
// slots start empty at each opening, while the pieces start as the gear in the records, so a piece
// nobody rolls is the one StartIllusion puts back. Level stays as it was.
void LS_Simulacrum::StartIllusionEvent(Ref<CharController> cc) {
    if (IllusionStarted || !cc) return;
    PlayerID = cc->GetPlayerID();
    if (player2Blocker) player2Blocker->Object().SetActive(!TwoPlayers());
    currentNPCs.fill(0);
    const PersData& first = *Persistence::GetPData(0);
    p1Wpn = first.GetCurrentWeaponDesc();
    p1Arm = first.GetCurrentArmorDesc();
    p1Itm = first.GetCurrentItemDesc();
    p1Heal = first.GetCurrentHealingDesc();
    if (TwoPlayers()) {
        const PersData& second = *Persistence::GetPData(1);
        p2Wpn = second.GetCurrentWeaponDesc();
        p2Arm = second.GetCurrentArmorDesc();
        p2Itm = second.GetCurrentItemDesc();
        p2Heal = second.GetCurrentHealingDesc();
    }
    currentPosX = currentPosY = 0;
    RefreshUI();
    if (simulacrumUI) simulacrumUI->SetActive(true);
    if (MyActionInput::IsPlayerKeyboard(PlayerID)) LevelSettings::EnableMouseCursor(true, -1);
    LevelSettings::Instance->inputInterrupter = &Object();
    LevelSettings::SetPausedNoMenu(true);
}

// What a key does depends on the cursor's row. Accept rolls a piece on a gear row, takes the next
// enemy on an enemy row and closes the screen on the start or cancel row; on the level row it does
// nothing. Back only turns an enemy slot back and does not close the screen. The tab keys move the
// level by 10 or the enemy by 1.
void LS_Simulacrum::UserInput(const PlayerMenuKey& input) {
    if (input.playerID != PlayerID) return;
    const int row = currentPosY;
    const bool gear = row == 1 || row == PLAYER2_ROW;
    switch (input.key) {
        case MenuKey::Left: return MoveRight(-1);
        case MenuKey::Right: return MoveRight(1);
        case MenuKey::Up: return MoveUp(1);
        case MenuKey::Down: return MoveUp(-1);
        case MenuKey::Accept:
            if (gear) {
                Play(LibSoundEffect::MenuPage);
                return RollItemSim();
            }
            if (IsEnemyRow(row)) {
                Play(LibSoundEffect::MenuPage);
                return RollEnemy(1);
            }
            if (row == START_ROW || row == CANCEL_ROW) {
                Play(LibSoundEffect::MenuSelect);
                return EndIllusionEvent(row == START_ROW);
            }
            return;
        case MenuKey::Back:
            if (IsEnemyRow(row)) {
                Play(LibSoundEffect::MenuPage);
                RollEnemy(-1);
            }
            return;
        case MenuKey::NextTab:
        case MenuKey::PrevTab: {
            const int d = input.key == MenuKey::NextTab ? 1 : -1;
            if (row == LEVEL_ROW) {
                Play(LibSoundEffect::MenuMove);
                Level += d * BIG_LEVEL_STEP;
                UpdateLevel();
                RefreshUI();
            } else if (IsEnemyRow(row)) {
                Play(LibSoundEffect::MenuPage);
                RollEnemy(d);
            }
            return;
        }
        default: return;
    }
}

// On the level row d is added to the level, which is why the pointer buttons may pass 10 here.
// Elsewhere neighbouring columns with the same group number form one cell, and the cursor steps on
// until the group changes: in a row grouped 7 7 8 8, a step right from column 0 passes 1 and stops
// at 2. At the edge the group may not change; RefreshUI then brings the cursor back to the cell's
// first column.
void LS_Simulacrum::MoveRight(int d) {
    Play(LibSoundEffect::MenuMoveLight);
    if (currentPosY == LEVEL_ROW) {
        Level += d;
        UpdateLevel();
        return RefreshUI();
    }
    const int group = GroupAt(currentPosY, currentPosX);
    while (!(currentPosX == 0 && d < 0) && !(currentPosX == LAST_COLUMN && d > 0)) {
        currentPosX = std::clamp(currentPosX + d, 0, LAST_COLUMN);
        if (GroupAt(currentPosY, currentPosX) != group) break;
    }
    RefreshUI();
}

// Up comes in as 1 and lowers the row number. With one hero, down from row 1 passes 2 and ends at
// 3, and up from 3 ends at 1. The clamp stops the cursor at either end instead of wrapping it.
void LS_Simulacrum::MoveUp(int d) {
    Play(LibSoundEffect::MenuMoveLight);
    currentPosY -= d;
    // With one hero the second one's gear row is passed over.
    if (!TwoPlayers() && currentPosY == PLAYER2_ROW) currentPosY -= d;
    currentPosY = std::clamp(currentPosY, 0, ROWS - 1);
    RefreshUI();
}

// Turns through npcsRoll in a ring that includes the empty entry: one step on from the last index,
// 41, gives 0, and one step back from 0 gives 41. The wrap fits steps of 1, as a larger one would
// lose its remainder.
void LS_Simulacrum::RollEnemy(int i) {
    int& kind = currentNPCs.at(SelectedSlot());
    kind += i;
    if (kind >= static_cast<int>(npcsRoll.size())) kind = 0;
    if (kind < 0) kind = static_cast<int>(npcsRoll.size()) - 1;
    RefreshUI();
}

void LS_Simulacrum::RollItemSim() {
    RollPiece(currentPosY == 1 ? 0 : 1, currentPosX);
    RefreshUI();
}

void LS_Simulacrum::RollPiece(int player, int column) {
    const PersData& record = *Persistence::GetPData(player);
    const CharClass charClass = record.charClass;
    auto& weapon = player == 0 ? p1Wpn : p2Wpn;
    auto& armor = player == 0 ? p1Arm : p2Arm;
    auto& item = player == 0 ? p1Itm : p2Itm;
    auto& healing = player == 0 ? p1Heal : p2Heal;
    constexpr int MIN_RARITY = 0;
    constexpr int MAX_RARITY = 3;
    switch (column) {
        case 0:
            weapon =
                WeaponFullDesc::Roll(charClass, record.WeaponRollAttributes, Level, MIN_RARITY, MAX_RARITY);
            break;
        case 1:
            armor = ArmorFullDesc::Roll(charClass, record.ArmorRollAttributes, Level, MIN_RARITY, MAX_RARITY);
            break;
        case 2:
            // Items and healing roll with the same arguments but for the healing subtypes, which
            // come last here and one place earlier below. That position is all that tells the two
            // rolls apart.
            item = ItemFullDesc::Roll(charClass, record.ItemRollAttributes, Level, MIN_RARITY, MAX_RARITY, {},
                                      ItemFullDesc::GetHealingSubtypes());
            break;
        default:
            healing = ItemFullDesc::Roll(charClass, record.ItemRollAttributes, Level, MIN_RARITY, MAX_RARITY,
                                         ItemFullDesc::GetHealingSubtypes());
            break;
    }
}

// Every change of the level replaces all the rolled gear, so that it always suits the fight.
void LS_Simulacrum::UpdateLevel() {
    // A step past either end is clamped, yet the gear is rolled anew all the same. The clamped
    // level is the one kept for the next time the room is loaded.
    Level = std::clamp(Level, MIN_LEVEL, MAX_LEVEL);
    kept = {Persistence::GetPData(0), Level};
    constexpr std::array COLUMN_ORDER{0, 1, 3, 2};  // weapon, armour, healing, item
    for (int player = 0; player < (TwoPlayers() ? 2 : 1); ++player) {
        for (const int column : COLUMN_ORDER) RollPiece(player, column);
    }
}

void LS_Simulacrum::RefreshUI() {
    // Settles the cursor on the first column of its cell, whichever way it got there, so the code
    // below and SelectedSlot see one position for each cell.
    while (currentPosX > 0 && GroupAt(currentPosY, currentPosX - 1) == GroupAt(currentPosY, currentPosX))
        --currentPosX;
    if (levelText) levelText->text = G::Loc(MM_Level, "LEVEL") + " " + std::to_string(Level);
    UpdateIconsForPlayer(0);
    UpdateIconsForPlayer(1);

    const int row = currentPosY;
    const int panel = row <= FIRST_ENEMY_ROW ? row : row <= LAST_ENEMY_ROW ? 3 : row == START_ROW ? 4 : 5;
    for (size_t i = 0; i < bgPanels.size(); ++i)
        if (bgPanels[i]) bgPanels[i]->SetActive(static_cast<int>(i) == panel);

    const bool gear = row == 1 || row == PLAYER2_ROW;
    if (highlightItems) highlightItems->Object().SetActive(gear);
    if (itmDesc) itmDesc->Object().SetActive(gear);
    if (gear) {
        const auto& icons = row == 1 ? player1Items : player2Items;
        if (highlightItems && currentPosX < static_cast<int>(icons.size())) {
            highlightItems->Transform().SetAnchoredPosition(
                icons[currentPosX]->Transform().AnchoredPosition() - hlItemsOffset);
        }
        const bool first = row == 1;
        // Weapon, armour, item, healing: the same column order as in RollPiece and
        // UpdateIconsForPlayer. If they differed, the description would speak of another piece
        // than the highlighted icon.
        const std::array<Piece, COLUMNS> pieces{
            first ? Piece(p1Wpn) : Piece(p2Wpn), first ? Piece(p1Arm) : Piece(p2Arm),
            first ? Piece(p1Itm) : Piece(p2Itm), first ? Piece(p1Heal) : Piece(p2Heal)};
        if (itmDesc) {
            if (const Piece& piece = pieces.at(currentPosX)) {
                itmDesc->UpdateFor(piece);
            } else {
                itmDesc->UpdateEmpty();
            }
        }
    }

    const bool enemies = IsEnemyRow(row);
    if (highlightEnemies) highlightEnemies->Object().SetActive(enemies);
    if (enemies && highlightEnemies && SelectedSlot() < static_cast<int>(enemiesPortaits.size())) {
        const RectTransform& slot = *RectTransform::Of(*enemiesPortaits[SelectedSlot()]->Object().Parent());
        highlightEnemies->Transform().SetAnchoredPosition(slot.AnchoredPosition() - hlEnemiesOffset);
    }
    for (int slot = 0; slot < SLOTS; ++slot) {
        const int kind = currentNPCs.at(slot);
        const Ref<Text> name = slot < static_cast<int>(enemiesTexts.size()) ? enemiesTexts[slot] : nullptr;
        const Ref<Image> portrait =
            slot < static_cast<int>(enemiesPortaits.size()) ? enemiesPortaits[slot] : nullptr;
        if (kind == 0) {
            if (name) name->text = G::Loc(MM_UI_Empty, "empty");
            if (portrait) portrait->sprite = defaultSprite;
            continue;
        }
        const ScalableNPC npc = npcsRoll.at(kind);
        const LocString& called = ScalableEnemyPackRolls::GetName(npc);
        if (name) name->text = G::Loc(called.l, called.s);
        const Ref<GameObject> enemy = QarnResources::GetScalableNPC(npc);
        const Ref<CharController> fighter = enemy ? enemy->GetComponent<CharController>() : nullptr;
        if (portrait && fighter) portrait->sprite = fighter->avatar;
    }

    if (!hintText) return;
    using Hint = std::pair<LocMID, const char*>;
    const Hint hint =
        row == LEVEL_ROW   ? Hint{MM_Simulacrum_Hint0,
                                "Press directions to change enemies and gear level.\n\nPress {RB} to add 10 "
                                  "levels\n\nPress {LB} to subtract 10 levels"}
        : gear             ? Hint{MM_Simulacrum_Hint1,
                      "Press directions to select gear type\n\nPress {A} to roll random gear"}
        : enemies          ? Hint{MM_Simulacrum_Hint2,
                         "Press directions to select enemy slot\n\nPress {RB} pr {A} to select next "
                                  "enemy\n\nPress {LB} to select prev enemy"}
        : row == START_ROW ? Hint{MM_Simulacrum_Hint3, "Press {A} to start Illusion"}
                           : Hint{MM_Simulacrum_Hint4, "Press {A} to cancel"};
    hintText->text = G::Loc(hint.first, hint.second, KeyLocalizationType::Menu);
}

// A missing piece gives an empty path, at which ShowSprite switches the image off. With one hero
// the second row shows the dummy icon throughout, whatever its pieces hold.
void LS_Simulacrum::UpdateIconsForPlayer(int player) {
    const auto& icons = player == 0 ? player1Items : player2Items;
    const std::array<Piece, COLUMNS> pieces = player == 0
                                                  ? std::array<Piece, COLUMNS>{p1Wpn, p1Arm, p1Itm, p1Heal}
                                                  : std::array<Piece, COLUMNS>{p2Wpn, p2Arm, p2Itm, p2Heal};
    for (size_t i = 0; i < icons.size() && i < pieces.size(); ++i) {
        if (!icons[i]) continue;
        if (player == 1 && !TwoPlayers()) {
            ShowSprite(*icons[i], DUMMY_ICON);
        } else {
            ShowSprite(*icons[i], pieces[i] ? IconOf(pieces[i]) : std::string());
        }
    }
}

void LS_Simulacrum::ResetEverything() {
    currentPosX = currentPosY = 0;
    RefreshUI();
}

// Buttons count only if the hero who opened the screen plays by keyboard or touch; otherwise both
// pointer handlers do nothing. A negative PlayerID is ruled out before the input device is asked
// about.
bool LS_Simulacrum::HearsPointer() const {
    return PlayerID >= 0 &&
           (MyActionInput::IsPlayerKeyboard(PlayerID) || MyActionInput::IsPlayerTouch(PlayerID));
}

// Moves the cursor to the button's place and tells whether it has one; on false the cursor is left
// where it was, and both callers then do nothing. This lets a click reuse the key actions, which
// work on the cursor.
bool LS_Simulacrum::PointTo(int number) {
    if (number >= LEVEL_DOWN && number <= LEVEL_LAST) {
        currentPosY = LEVEL_ROW;
        currentPosX = 0;
    } else if (number >= PLAYER1_FIRST && number <= PLAYER2_LAST) {
        // Each hero's gear has two runs of numbers; one beyond the four pieces names no button.
        const bool second = number >= PLAYER2_FIRST;
        if (second && !TwoPlayers()) return false;
        // Taking off the start of the run leaves the column: 1012 - 1010 = 2 is the first hero's
        // item, 1033 - 1030 = 3 the second one's healing. 1025 gives 5, beyond the last column, 3,
        // and is refused.
        const int column = second
                               ? number - (number < PLAYER2_SECOND_RUN ? PLAYER2_FIRST : PLAYER2_SECOND_RUN)
                               : number - (number < PLAYER1_SECOND_RUN ? PLAYER1_FIRST : PLAYER1_SECOND_RUN);
        if (column > LAST_COLUMN) return false;
        currentPosY = second ? PLAYER2_ROW : 1;
        currentPosX = column;
    } else if (number >= SLOT_FIRST && number <= SLOT_LAST) {
        currentPosX = number < SLOT_RIGHT_COLUMN ? 0 : RIGHT_SLOT_COLUMN;
        // The remainder serves as the row because SLOT_FIRST is a multiple of 4. 302 gives 2 + 3 =
        // row 5 in the left column, which is slot 2; 306 gives row 5 on the right, slot 6.
        currentPosY = number % 4 + FIRST_ENEMY_ROW;
    } else if (number == START_BUTTON || number == CANCEL_BUTTON) {
        currentPosY = number == START_BUTTON ? START_ROW : CANCEL_ROW;
    } else {
        return false;
    }
    return true;
}

void LS_Simulacrum::OnBtnEnter(const ZubEvent& evt) {
    if (HearsPointer() && evt.button && PointTo(evt.button->buttonNumber)) RefreshUI();
}

void LS_Simulacrum::OnBtnClick(const ZubEvent& evt) {
    if (!HearsPointer() || !evt.button) return;
    const int number = evt.button->buttonNumber;
    const bool slot = number >= SLOT_FIRST && number <= SLOT_LAST;
    // The other mouse buttons only turn the enemy slots back; everywhere else they do nothing.
    if (!slot && !evt.data.IsPrimary()) return;
    if (!PointTo(number)) return;
    RefreshUI();
    // The cursor is on the clicked button by now, so MoveRight changes the level, and RollItemSim
    // and RollEnemy below find the right piece or slot.
    switch (number) {
        case LEVEL_DOWN: return MoveRight(-1);
        case LEVEL_DOWN_BIG: return MoveRight(-BIG_LEVEL_STEP);
        case LEVEL_UP:
        case LEVEL_UP_TOO: return MoveRight(1);
        case LEVEL_UP_BIG: return MoveRight(BIG_LEVEL_STEP);
        case START_BUTTON:
        case CANCEL_BUTTON: Play(LibSoundEffect::MenuSelect); return EndIllusionEvent(number == START_BUTTON);
        default: break;
    }
    if (number >= PLAYER1_FIRST && number <= PLAYER2_LAST) {
        Play(LibSoundEffect::MenuMove);
        return RollItemSim();
    }
    if (slot) {
        Play(LibSoundEffect::MenuMove);
        RollEnemy(evt.data.IsPrimary() ? 1 : -1);
    }
}

void LS_Simulacrum::EndIllusionEvent(bool start) {
    if (simulacrumUI) simulacrumUI->SetActive(false);
    LevelSettings::Instance->inputInterrupter = {};
    LevelSettings::SetPausedNoMenu(false);
    LevelSettings::EnableMouseCursor(false, -1);
    if (start) StartIllusion();
}

void LS_Simulacrum::StartIllusion() {
    // Set before the characters are updated and the enemies spawned, so that both run at the
    // chosen level.
    LevelSettings::Instance->LevelTier = Level;
    const auto equip = [](int player, auto& weapon, auto& armor, auto& item, auto& healing) {
        PersData& record = *Persistence::GetPData(player);
        record.SetWeapon(0, std::exchange(weapon, nullptr));
        record.SetArmor(0, std::exchange(armor, nullptr));
        record.SetItem(0, std::exchange(item, nullptr));
        record.SetHealing(0, std::exchange(healing, nullptr));
    };
    equip(0, p1Wpn, p1Arm, p1Itm, p1Heal);
    if (TwoPlayers()) equip(1, p2Wpn, p2Arm, p2Itm, p2Heal);
    PlayerSpawnpoint::UpdateAllCharacters();

    std::vector<Ref<GameObject>> wave;
    // Empty slots are skipped, so the wave closes up: with only slots 0 and 5 filled it has two
    // members, 0 and 1.
    for (const int kind : currentNPCs)
        if (kind != 0) wave.push_back(QarnResources::GetScalableNPC(npcsRoll.at(kind)));
    // With no enemy chosen the heroes still have the new gear and level, but no Illusion starts:
    // the altar is not deactivated and the screen can be opened again.
    if (wave.empty()) return;
    IllusionStarted = true;
    // The room is loaded anew once the fight is over, so the altar need not come back.
    if (altar) altar->Deactivate();
    Waypoint::SpawnEnemies(wave, spawnPoints);
}

int LS_Simulacrum::Count(std::string_view name) const {
    if (name == Fact::Player) return PlayerID;
    if (name == Fact::Row) return currentPosY;
    if (name == Fact::GridColumn) return currentPosX;
    if (name == Fact::Level) return Level;
    // The kind set up in a slot, "Slot0" to "Slot7": its place in npcsRoll, 0 for none.
    for (int slot = 0; slot < SLOTS; ++slot)
        if (name == fmt::format("{}{}", Fact::Slot, slot)) return currentNPCs[slot];
    return SceneFacts::Count(name);
}
