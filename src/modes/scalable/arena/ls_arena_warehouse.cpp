/*
 * Prepares the heroes for an endless arena run and ends the level once enough pickups are taken.
 * Event000 resets the saved records and queues the messages; the three pickup handlers each roll
 * one kind of loot, then go through the shared counter in CountPickup, which alone decides when to
 * leave.
 */
#include "modes/scalable/arena/ls_arena_warehouse.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

using enum LocMID;

namespace {

constexpr float POPUP_DELAY = 0.3f;
constexpr float HINT_SECONDS = 95;

}  // namespace

void LS_ArenaWarehouse::Describe(TypeInfo<LS_ArenaWarehouse>& type) {
    type.Inherits<LevelScript>();
    type.Handlers(MEMBER(Event000), MEMBER(EventWeaponPickup), MEMBER(EventArmorPickup),
                  MEMBER(EventHealPickup));
}
REGISTER_COMPONENT(LS_ArenaWarehouse);

// Every hero starts the run at the same level, with a little of Dov'Ireziz in each branch.
void LS_ArenaWarehouse::Event000() {
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        PersData& record = *Persistence::GetPData(player);
        record.charLevel = START_LEVEL;
        // Assigning over its own size keeps the number of branches and sets each entry to 2. Four
        // branches make 8, which START_POWER must match; the popup's text repeats both numbers.
        record.proc.DovirezizPoints.assign(record.proc.DovirezizPoints.size(), START_BRANCH_POINTS);
        record.proc.DovirezizPower = START_POWER;
    }
    TimeEvent(POPUP_DELAY, [this] {
        GUIDriver::OpenPopup(
            MM_Hint_ArenaWarehouse2,
            "You've been given 8 Dovireziz points - two in each branch!\n\nAssign them in the new "
            "Dovireziz section in Pause Menu.",
            PopupType::AcceptOnly, &Object());
    });
    ShowHintForSeconds(MM_Hint_ArenaWarehouse,
                       "Get ready for a fight! Pick up your weapon, healing potion and armor.", HINT_SECONDS,
                       {0});
}

void LS_ArenaWarehouse::EventWeaponPickup(Ref<CharController> /*cc*/) {
    RollNewWeapon({}, false);
    CountPickup();
}

void LS_ArenaWarehouse::EventArmorPickup(Ref<CharController> /*cc*/) {
    RollNewArmor();
    CountPickup();
}

void LS_ArenaWarehouse::EventHealPickup(Ref<CharController> /*cc*/) {
    RollNewItem({}, true, {ItemSubtypes::HealingDraft});
    CountPickup();
}

void LS_ArenaWarehouse::CountPickup() {
    // Counts events, not kinds of loot. The increment comes before the test, so the third pickup
    // compares 3 with 3 and finishes the level.
    if (++pickupsCount >= PICKUPS) LevelSettings::FinishLevelG();
}
