// Improving a piece of gear at the camp: a list of what may be improved, each with its price in gems, and
// the roll of a better piece of the same kind.

#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/save/achievements.h"
#include "core/save/persistence.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "items/armor_full_desc.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"
#include "menus/menu_helpers.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "menus/ui_item_description.h"
#include "modes/challenges/camp_traders.h"
#include "players/player_spawnpoint.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "ui/button_numbers.h"
#include "ui/gui_driver.h"
#include "ui/persistent_ui.h"

using enum LocMID;
using Gear = CampTraders::Gear;

namespace {

constexpr float NOTICE_SECONDS = 2;
/// The new-item dialog stops the clock, so this runs out only after the new piece has been placed.
constexpr float ANALYSIS_DELAY = 1.5f;
/// The gem stands in the blanks after the price, this far from the end of the label, level with the figures.
constexpr float GEM_BACK_FROM_END = 12;
constexpr float GEM_LIFT = 1;

// The question above a list of gear, and the dialogue choice that leads back from it. `Improve`
// uses the same choice for the "(continue)" of its refusal.
struct Kind {
    LocMID question;
    const char* english;
    int backChoice;
};

const Kind& KindOf(Gear gear) {
    static const std::map<Gear, Kind> kinds = {
        {Gear::Weapon, {MM_CGM_WHICH_WPN_IMPROVE, "Which weapon do you want to improve?", 198}},
        {Gear::Armor, {MM_CGM_WHICH_ARM_IMPROVE, "Which armor do you want to improve?", 198}},
        {Gear::Item, {MM_CGM_WHICH_ITM_IMPROVE, "Which item do you want to improve?", 298}},
        {Gear::Potion, {MM_CGM_WHICH_HEAL_IMPROVE, "Which potion do you want to improve?", 298}},
    };
    // `at` throws for a kind without a row, so a new `Gear` value needs one here.
    return kinds.at(gear);
}

// Vectors of pointers to different classes do not convert into each other, so the pointers are
// copied one by one. The copies share ownership with the record, and empty slots stay in place, so
// a position here is still the slot's number.
template <class Desc>
std::vector<std::shared_ptr<AbstractFullDesc>> Widened(const std::vector<std::shared_ptr<Desc>>& slots) {
    return {slots.begin(), slots.end()};
}

std::vector<std::shared_ptr<AbstractFullDesc>> SlotsOf(PersData& record, Gear gear) {
    switch (gear) {
        case Gear::Weapon: return Widened(record.GetWeapons());
        case Gear::Armor: return Widened(record.GetArmors());
        case Gear::Item: return Widened(record.GetItems());
        default: return Widened(record.GetHealings());
    }
}

// Returns a reference into the record, not a copy. Potions take the default branch, as they do in
// `SlotsOf`.
int& ChosenSlot(PersData& record, Gear gear) {
    switch (gear) {
        case Gear::Weapon: return record.chosenWpn;
        case Gear::Armor: return record.chosenArmor;
        case Gear::Item: return record.chosenItm;
        default: return record.chosenHealing;
    }
}

// Items and potions are both `ItemFullDesc`. The last cast is to a reference, so a piece of some
// other class throws `std::bad_cast` instead of returning an empty name.
std::string NameOf(const AbstractFullDesc& piece) {
    if (const auto* weapon = dynamic_cast<const WeaponFullDesc*>(&piece)) return weapon->Name;
    if (const auto* armor = dynamic_cast<const ArmorFullDesc*>(&piece)) return armor->Name;
    return dynamic_cast<const ItemFullDesc&>(piece).Name;
}

/// The owner, the piece in its rarity's colour and its price of one gem, with room after it for the gem.
std::string LabelOf(const CampTraders::Candidates& list, int index) {
    const AbstractFullDesc& piece = *list.entries[index].piece;
    // The entries are sorted by owner, so comparing with the boundary is enough to tell whose
    // piece it is.
    const std::string owner =
        index < list.firstOfPlayer2 ? G::Loc(MM_Player_1, "Player 1") : G::Loc(MM_Player_2, "Player 2");
    return fmt::format(
        "  -=> {} :  {} {}    1      ", owner,
        Colored(NameOf(piece), UIItemDescription::GetColorForRating(CampTraders::RatingOf(piece))),
        G::Loc(MM_CGM_FOR, "for"));
}

// Save variables are floats, so the count is rounded to a whole number before it is compared or
// reduced.
int Gems(std::string_view gem) {
    return RoundToInt(Persistence::GetVar(gem));
}

// True only if all four equipped pieces rate above what the camp can still improve: at least 3 for
// weapon and armour, at least 2 for item and potion. An empty slot makes it false.
bool WearsTheBest(const PersData& record) {
    const auto weapon = record.GetCurrentWeaponDesc();
    const auto armor = record.GetCurrentArmorDesc();
    const auto item = record.GetCurrentItemDesc();
    const auto potion = record.GetCurrentHealingDesc();
    return weapon && armor && item && potion &&
           weapon->Rating > CampTraders::HighestImprovable(Gear::Weapon) &&
           armor->Rating > CampTraders::HighestImprovable(Gear::Armor) &&
           item->Rating > CampTraders::HighestImprovable(Gear::Item) &&
           potion->Rating > CampTraders::HighestImprovable(Gear::Potion);
}

}  // namespace

int CampTraders::RatingOf(const AbstractFullDesc& piece) {
    if (const auto* weapon = dynamic_cast<const WeaponFullDesc*>(&piece)) return weapon->Rating;
    if (const auto* armor = dynamic_cast<const ArmorFullDesc*>(&piece)) return armor->Rating;
    return dynamic_cast<const ItemFullDesc&>(piece).Rating;
}

// The price follows the rating of the piece as it is now: 0 costs a blue gem, 1 a yellow one, 2 a
// red one. Ratings outside that range are clamped to the nearest end, which keeps the array access
// in bounds.
std::string_view CampTraders::GemOf(int rarity) {
    static constexpr std::string_view gems[] = {"CGM.blue", "CGM.yellow", "CGM.red"};
    return gems[std::clamp(rarity, 0, static_cast<int>(std::size(gems)) - 1)];
}

// The highest rating that may still be raised, not the highest that can be reached: a weapon of
// rating 2 is listed and comes back as 3, while an item stops being listed at 2.
int CampTraders::HighestImprovable(Gear gear) {
    return gear == Gear::Weapon || gear == Gear::Armor ? 2 : 1;
}

// Player 1's pieces come first, then player 2's, each in slot order, without empty slots and
// pieces already at the top. `Improve` builds the list again and picks from it by position, so the
// order must depend on nothing but the records.
CampTraders::Candidates CampTraders::ImprovementList(Gear gear) {
    Candidates list;
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        for (const std::shared_ptr<AbstractFullDesc>& piece : SlotsOf(*Persistence::GetPData(player), gear)) {
            if (piece && RatingOf(*piece) <= HighestImprovable(gear)) list.entries.push_back({piece, player});
        }
        // Taken once player 1's pieces are in. With 3 of them it is 3, so entries 0 to 2 are
        // player 1's; in a solo game it equals the size of the list.
        if (player == 0) list.firstOfPlayer2 = static_cast<int>(list.entries.size());
    }
    return list;
}

void CampTraders::ShowImprovementList(Gear gear) {
    LevelScript::Instance->NextFrameEvent([self = Ref<CampTraders>(this), gear] {
        const Candidates list = ImprovementList(gear);
        // Each kind of gear gets its own block of choice numbers, and entry i takes the block's
        // start plus i. The blocks stay apart as long as a list has no more than `IMPROVE_CHOICES`
        // entries.
        const int choices = IMPROVE_CHOICES * (static_cast<int>(gear) + 1);
        std::vector<DialogueOptionData> options;
        for (int i = 0; i < std::ssize(list.entries); ++i) {
            options.push_back({choices + i, MM_Override, LabelOf(list, i)});
        }
        const Kind& kind = KindOf(gear);
        // Goes last, so that row i of the dialogue is still entry i of the list, which `PlaceGems`
        // counts on.
        options.push_back({kind.backChoice, MM_CGM_BACK, "(back)"});
        GUIDriver::ShowDialogue(options, G::Loc(kind.question, kind.english));
        // The gems are attached to the dialogue's own buttons, so the dialogue has to be shown
        // first.
        self->PlaceGems(list);
    });
}

// Each gem hangs from its row's middle, just inside the blanks that end the label.
void CampTraders::PlaceGems(const Candidates& list) {
    // Maps a row's number, counted from 0, to its label. Other buttons in the window fall outside
    // the dialogue range and are skipped.
    std::map<int, Ref<Text>> rows;
    for (const Ref<ZubButton>& button :
         GUIDriver::Instance->GetDialogueWindow()->GetComponentsInChildren<ZubButton>()) {
        if (Buttons::DIALOGUE_OPTIONS.Has(button->buttonNumber)) {
            rows[button->buttonNumber - Buttons::DIALOGUE_OPTIONS.first] =
                button->Object().GetComponent<Text>();
        }
    }
    for (int i = 0; i < std::ssize(list.entries); ++i) {
        // Throws if an entry has no button, so each candidate must have been shown as an option.
        const Ref<Text> row = rows.at(i);
        const Template& look = currencySpriteTemplates.at(RatingOf(*list.entries[i].piece));
        const Ref<GameObject> gem = World::Instantiate(look, &row->Object());
        RectTransform& place = *RectTransform::Of(*gem);
        place.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        // Measured from the row's centre: a label 400 wide puts the gem at 200 - 12 = 188. The
        // width has to include the trailing blanks, because the gem stands among them.
        place.SetAnchoredPosition({row->PreferredWidthWithBlanks() * 0.5f - GEM_BACK_FROM_END, GEM_LIFT});
        // Remembered so that `RemoveGems` can destroy it later.
        spawnedCurrencies.push_back(gem);
    }
}

// Clearing the list makes a second call harmless, as no destroyed gem is left in it.
void CampTraders::RemoveGems() {
    for (const Ref<GameObject>& gem : spawnedCurrencies) World::Destroy(gem);
    spawnedCurrencies.clear();
}

// Takes the position in `ImprovementList`, not the dialogue's choice number. Pays one gem, then
// replaces the piece on the next frame. An index outside the list returns before anything is
// removed or paid.
void CampTraders::Improve(Gear gear, int index) {
    const Candidates list = ImprovementList(gear);
    if (index < 0 || index >= std::ssize(list.entries)) return;
    RemoveGems();
    const auto& [piece, owner] = list.entries[index];
    const std::string_view gem = GemOf(RatingOf(*piece));
    const int gems = Gems(gem);
    // Nothing has been spent at this point; the player gets a message whose only answer is the
    // list's back choice.
    if (gems <= 0) {
        const int back = KindOf(gear).backChoice;
        LevelScript::Instance->NextFrameEvent([back] {
            GUIDriver::ShowDialogue({{back, MM_TOWN_GAMBLE_CONTINUE, "(continue)"}},
                                    G::Loc(MM_TOWN_GAMBLE_NotEnoughGems, "(You don't have enough gems)"));
        });
        return;
    }
    Persistence::SetVar(gem, static_cast<float>(gems - 1));
    PersData& record = *Persistence::GetPData(owner);
    // The list skips empty and finished pieces, so its index is not a slot number. The slot is
    // found by looking for the very same object among the owner's slots.
    const std::vector<std::shared_ptr<AbstractFullDesc>> slots = SlotsOf(record, gear);
    const auto found = std::ranges::find(slots, piece);
    const int slot = found == slots.end() ? 0 : static_cast<int>(found - slots.begin());
    // The piece in hand cannot be given up for nothing.
    const bool discardAllowed = slot != ChosenSlot(record, gear);

    PersistentUI::ShowNotification(MM_UI_Notification_NewItem, "New item was added!", NOTICE_SECONDS);
    LevelSettings::EndScript();
    // Runs after this function has returned and its list is gone, so everything is captured by
    // value. The copied pointer also keeps the old piece alive for `Reroll`, whatever happens to
    // its slot.
    LevelScript::Instance->NextFrameEvent(
        [self = Ref<CampTraders>(this), gear, piece, owner, slot, discardAllowed] {
            GUIDriver& gui = *GUIDriver::Instance;
            (owner == 0 ? gui.p1Equipment : gui.p2Equipment)->ScheduleDeletedItem(slot);
            LevelSettings& level = *LevelSettings::Instance;
            const int lowest = level.minRarityDrop;
            const int highest = level.maxRarityDrop;
            // With both ends of the range equal, the roll can only land one rating above the old
            // piece: a piece of rating 1 asks for exactly 2. The level's own range is put back
            // right after the roll, so that later drops are not affected.
            level.minRarityDrop = level.maxRarityDrop = RatingOf(*piece) + 1;
            level.LevelTier = Persistence::GetPData(owner)->charLevel;
            Reroll(gear, piece, owner, discardAllowed);
            level.minRarityDrop = lowest;
            level.maxRarityDrop = highest;
            self->PostRollAnalyze();
        });
}

// The same skin and subtype for weapons and armour, the same subtype for items and potions.
void CampTraders::Reroll(Gear gear, const std::shared_ptr<AbstractFullDesc>& piece, int owner,
                         bool discardAllowed) {
    switch (gear) {
        case Gear::Weapon: {
            const auto& weapon = dynamic_cast<const WeaponFullDesc&>(*piece);
            return LevelScript::RollNewWeapon(owner, discardAllowed, {{weapon.Skin, weapon.Subtype}});
        }
        case Gear::Armor: {
            const auto& armor = dynamic_cast<const ArmorFullDesc&>(*piece);
            return LevelScript::RollNewArmor({owner}, discardAllowed, {{armor.Skin, armor.Subtype}});
        }
        // Covers items and potions, which share a class and are told apart by their subtype.
        default: {
            const auto& item = dynamic_cast<const ItemFullDesc&>(*piece);
            return LevelScript::RollNewItem({owner}, discardAllowed,
                                            {static_cast<ItemSubtypes>(item.Subtype)});
        }
    }
}

// Looks at each player present, not only the one whose piece was improved, and counts what is
// equipped rather than what is carried. One player wearing the best of everything is enough.
void CampTraders::PostRollAnalyze() {
    LevelScript::Instance->TimeEvent(ANALYSIS_DELAY, [] {
        for (const Ref<CharController>& player : PlayerSpawnpoint::GetExistingCharControllers()) {
            const PersDataPtr record = Persistence::GetPData(player->GetPlayerID());
            if (record && WearsTheBest(*record)) {
                Persistence::SteamSetAchievment(SteamAchievments::UpgradeAllEquipmentInAM);
            }
        }
    });
}
