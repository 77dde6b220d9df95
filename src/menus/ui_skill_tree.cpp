/*
 * Builds a grid of perk icons for one player's class and lets him walk it, buy from it and take
 * purchases back. OnCreate sorts the icons into `lists` by tree and level, and the selection
 * indexes that same array, so layout, movement and clicks agree on the order within a cell.
 * OnActivated takes a snapshot of points and perks; TryToBuy then changes the live record, and
 * KeepChanges or UndoChanges settles the difference. Redraw repaints after a move, a purchase or
 * an answer.
 */
#include "menus/ui_skill_tree.h"

#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_script.h"
#include "core/save/persistence.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/classes_data.h"
#include "items/perks_data.h"
#include "players/keys.h"
#include "players/my_action_input.h"
#include "players/player_spawnpoint.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "ui/button_numbers.h"
#include "ui/perk_icon.h"
#include "ui/widgets.h"

namespace {

constexpr Vec2 FIRST_CELL{137, -23};
constexpr Vec2 CELL_PITCH{28, -48};
constexpr Vec2 PAIR_OFFSETS[] = {{0, 11}, {0, -9}};
constexpr Vec2 CONNECTION_OFFSET{-4, -10};

}  // namespace

void UISkillTree::Describe(TypeInfo<UISkillTree>& type) {
    type.Inherits<UIQuestionPage>();
    type.Fields(MEMBER(playerIndex), MEMBER(charIcon), MEMBER(charName), MEMBER(charClass), MEMBER(charDesc),
                MEMBER(charLevel), MEMBER(charSkillpoints), MEMBER(charVitality), MEMBER(skillName),
                MEMBER(skillCost), MEMBER(skillDesc), MEMBER(learnHint), MEMBER(grid), MEMBER(perkIconPrefab),
                MEMBER(connectionPrefab), MEMBER(connectionSprites));
    type.Handlers(MEMBER(OnActivated), MEMBER(UserInput));
}
REGISTER_COMPONENT(UISkillTree);

void UISkillTree::OnCreate() {
    const PersDataPtr record = Persistence::GetPData(playerIndex);
    // Without a record the lists stay empty and Selected() would throw from at(), so the page may
    // be activated only for a player who has one.
    if (!record) return;
    for (const Perks perk : PerksData::OfClass(record->charClass)) {
        const Ref<PerkIcon> icon = World::Instantiate(perkIconPrefab, grid)->GetComponent<PerkIcon>();
        icon->perk = perk;
        icon->PlayerID = playerIndex;
        icon->GetComponent<ZubButton>()->buttonNumber = Buttons::PERKS.first + ToInt(perk);
        const PerkDesc& desc = PerksData::GetDesc(perk);
        lists.at(desc.tree).at(desc.level).push_back(icon);
    }
    for (int tree = 0; tree < TREES; ++tree) LayOutTree(tree);
}

void UISkillTree::LayOutTree(int tree) {
    // Level 2 of tree 1 gives (137 + 2 * 28, -23 - 48) = (193, -71); a pair there stands at y -60
    // and -80.
    const auto corner = [tree](int level) { return FIRST_CELL + CELL_PITCH * Vec2(level, tree); };
    bool afterPair = false;
    for (int level = 0; level < LEVELS; ++level) {
        const Cell& cell = lists[tree][level];
        const bool pair = cell.size() == std::size(PAIR_OFFSETS);
        for (size_t i = 0; i < cell.size(); ++i) {
            RectTransform::Of(cell[i]->Object())
                ->SetLocalPosition(corner(level) + (pair ? PAIR_OFFSETS[i] : Vec2(0)));
        }
        AddConnection(corner(level), afterPair, pair);
        afterPair = pair;
    }
    // The loop adds the connection that leads into each level, which leaves the one out of the
    // last. It goes to corner(4), one pitch past the last cell.
    AddConnection(corner(LEVELS), afterPair, false);
}

void UISkillTree::AddConnection(Vec2 position, bool fromTwo, bool toTwo) {
    const Ref<Image> line = World::Instantiate(connectionPrefab, grid)->GetComponent<Image>();
    line->Object().SetSiblingIndex(0);
    line->Transform().SetLocalPosition(position + CONNECTION_OFFSET);
    // The index is made of two bits: from two to one gives 2 + 0 = 2, the third sprite.
    line->sprite = connectionSprites[(fromTwo ? 2 : 0) + (toTwo ? 1 : 0)];
}

void UISkillTree::OnActivated() {
    const PersData& record = *Persistence::GetPData(playerIndex);
    storedSkillpoints = record.skillPoints;
    storedPerks = record.perks;
    changesMade = false;
    Redraw();
    if (LevelScript::Instance)
        LevelScript::Instance->Object().Send("OnSkillTreeActivated", {}, Delivery::Optional);
}

void UISkillTree::Move(MenuKey direction) {
    if (direction == MenuKey::Left || direction == MenuKey::Right) {
        posx = Clamp(posx + (direction == MenuKey::Left ? -1 : 1), 0, LEVELS - 1);
        // The neighbouring cell may hold fewer icons, so the index returns to the first, even at
        // an edge where posx stays put.
        internalCounter = 0;
        return;
    }
    const int step = direction == MenuKey::Up ? -1 : 1;
    if (internalCounter + step >= 0 && internalCounter + step < CellSize()) {
        internalCounter += step;
    } else if (posy + step >= 0 && posy + step < TREES) {
        posy += step;
        // posy has already moved, so CellSize() is that of the new cell: going up into a pair
        // enters at index 1, going down at 0.
        internalCounter = step < 0 ? CellSize() - 1 : 0;
    }
}

void UISkillTree::DirectSelect(int id) {
    // Asked before the selection moves: the first click on another icon selects it and restarts
    // the timer, and a second within half a second finds it selected and counts as Accept.
    if (IsDoubleClick(ToInt(Selected().perk) == id)) return UserInput(MenuKey::Accept);
    if (id < 0 || id >= NUM_PERKS) return;
    const PerkDesc& desc = PerksData::data[id];
    const Cell& cell = lists.at(desc.tree).at(desc.level);
    for (int i = 0; i < std::ssize(cell); ++i) {
        if (cell[i]->perk != desc.perk) continue;
        posy = desc.tree;
        posx = desc.level;
        internalCounter = i;
        Redraw();
    }
}

bool UISkillTree::TryToBuy() {
    PersData& record = *Persistence::GetPData(playerIndex);
    const PerkDesc& desc = PerksData::GetDesc(Selected().perk);
    // The cost may equal the points left: 2 points buy a perk of cost 2. A refusal leaves the
    // record untouched.
    if (desc.Cost() > record.skillPoints || Selected().state != PerkIconState::Active) return false;
    record.skillPoints -= desc.Cost();
    record.AddPerk(desc.perk);
    return true;
}

void UISkillTree::KeepChanges() {
    // The bits that differ from the snapshot are the purchases: 0111 against 0101 leaves 0010, so
    // perk 1 is announced. Perk numbers must stay below 64, the width of the mask.
    const uint64_t bought = Persistence::GetPData(playerIndex)->perks ^ storedPerks;
    for (int perk = 0; perk < NUM_PERKS; ++perk) {
        if (bought >> perk & 1) PlayerSpawnpoint::OnPerkTaken(static_cast<Perks>(perk));
    }
    // The menu stays on this page while the other player is still being asked.
    storedPerks ^= bought;
    storedSkillpoints = Persistence::GetPData(playerIndex)->skillPoints;
}

void UISkillTree::UndoChanges() {
    PersData& record = *Persistence::GetPData(playerIndex);
    // Points and perks go back together, or they would no longer match. OnPerkTaken has not run
    // for the purchases dropped here, since KeepChanges is what calls it.
    record.skillPoints = storedSkillpoints;
    record.perks = storedPerks;
}

void UISkillTree::Redraw() {
    HideAreYouSurePopup();
    ShowCharacter();
    PerkIcon& selected = Selected();
    for (const Ref<PerkIcon>& icon : grid->GetComponentsInChildren<PerkIcon>()) {
        icon->SetSelected(icon == &selected);
        icon->Refresh();
    }
    // Its frame reaches over its neighbour.
    selected.Object().SetSiblingIndex(grid->ChildCount());

    const PerkDesc& desc = PerksData::GetDesc(selected.perk);
    skillName->text = G::Loc(desc.locmid, desc.name);
    skillCost->text = G::Loc(LocMID::MM_UI_Cost, "Cost: ") + std::to_string(desc.Cost());
    skillDesc->text = G::Loc(desc.DescriptionID(), desc.desc, KeyLocalizationType::Remappable, playerIndex);
    // A keyboard or pad player is told his key, a touch player the gesture.
    learnHint->text =
        MyActionInput::IsPlayerTouch(playerIndex)
            ? G::Loc(LocMID::MM_UI_CharacterHintTouch, "Double tap - learn")
            : G::Loc(LocMID::MM_UI_CharacterHint, "{A} - learn", KeyLocalizationType::Menu, playerIndex);
    // The state is read after the loop has refreshed the icons, so that the hint follows a
    // purchase made by this very key press.
    Enable(learnHint, selected.state != PerkIconState::Taken);
}

void UISkillTree::ShowCharacter() {
    const PersData& record = *Persistence::GetPData(playerIndex);
    const CharDesc& hero = ClassesData::Get(record.charClass);
    charIcon->SetSprite(hero.icon);
    charName->text = G::Loc(hero.nameID, hero.name);
    charClass->text = G::Loc(hero.classNameID, hero.className);
    charDesc->text = G::Loc(hero.descID, hero.desc);
    charLevel->text = fmt::format("{} {}", G::Loc(LocMID::MM_Level, "LEVEL"), record.charLevel);
    charSkillpoints->text =
        G::Loc(LocMID::MM_UI_Skillpoints, "Skillpoints:    ") + std::to_string(record.skillPoints);
    // Without a body in the level there is no life to read, and the line keeps its earlier text.
    if (const Ref<CharController> body = PlayerSpawnpoint::GetPlayerCC(playerIndex)) {
        charVitality->text = G::Loc(LocMID::MM_UI_Vitality, "Vitality:        ") +
                             std::to_string(body->MaxLife / G::LIFE_MULT);
    }
}
