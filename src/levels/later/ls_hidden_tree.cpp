/*
 * Grants an achievement on entry and a rolled item on pickup, then pays the experience and
 * finishes the level through a timed event.
 */
#include "levels/later/ls_hidden_tree.h"

#include "core/level_settings.h"
#include "core/save/achievements.h"
#include "core/save/persistence.h"
#include "text/loc_mid.h"
#include "ui/persistent_ui.h"

namespace {

constexpr int COMPLETION_EXP = 150;
constexpr int LEAVE = 100;
constexpr float LEAVE_AFTER = 0.2f;

}  // namespace

void LS_HiddenTree::Describe(TypeInfo<LS_HiddenTree>& type) {
    type.Inherits<StoryScript>();
    type.Handlers(MEMBER(Event000), MEMBER(OnPickup), MEMBER(Event100));
}
REGISTER_COMPONENT(LS_HiddenTree);

void LS_HiddenTree::Event000() {
    STANDARD_DIE_HANDLING();
    Persistence::SteamSetAchievment(SteamAchievments::FindDidavuGrove);
}

// The new-item dialog stops time, so the grove is left once it is closed.
void LS_HiddenTree::OnPickup() {
    // Set at pickup and not on entry, so a party that dies before it reaches the item leaves the
    // variable alone.
    Persistence::SetVar("Map.Deactivate.HiddenTree", 1);
    PersistentUI::ShowNotification(LocMID::MM_UI_Notification_NewItem, "New item was added!", 2);
    RollNewItem({}, true, {ItemSubtypes::HealingMixture});
    // LEAVE is 100 and leads to Event100; the number and the handler's name have to change
    // together.
    TimeEvent(LEAVE_AFTER, LEAVE);
}

void LS_HiddenTree::Event100() {
    CompleteLevel(COMPLETION_EXP);
    LevelSettings::FinishLevelG();
}
