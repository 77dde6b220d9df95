#include "levels/later/ls_zeru_siege.h"

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "levels/later/cart_ride.h"
#include "ui/gui_driver.h"

namespace {

constexpr int SEARCHED = 1001;
constexpr int LEAVE = 1002;
constexpr int WAREHOUSE_COINS = 50;
constexpr int RIDE_EXPERIENCE = 200;

}  // namespace

void LS_ZeruSiege::Describe(TypeInfo<LS_ZeruSiege>& type) {
    type.Inherits<StoryScript>();
    type.Handlers(MEMBER(Event000), MEMBER(EndEvent), MEMBER(Event1001), MEMBER(Event1002));
}
REGISTER_COMPONENT(LS_ZeruSiege);

void LS_ZeruSiege::OnStart() {
    StoryScript::OnStart();
    ride = GetComponent<CartRide>();
    ride->SetUp();
}

void LS_ZeruSiege::OnStep() {
    StoryScript::OnStep();
    ride->Step();
}

void LS_ZeruSiege::Event000() {
    STANDARD_DIE_HANDLING();
    ride->BeginIntro(*this);
}

// The warehouse behind the rammed wall. Its doorway may be crossed again while the reward is shown.
void LS_ZeruSiege::EndEvent() {
    if (std::exchange(searched, true)) return;
    GUIDriver::OpenPopup(LocMID::MM_Popup_ZeruSiege,
                         "You've quickly searched warehouse and found something valuable...",
                         PopupType::AcceptOnly, &Object(), SEARCHED, NO_EVENT);
}

void LS_ZeruSiege::Event1001() {
    Persistence::AddMoney(WAREHOUSE_COINS, false);
    RollRandomReward();
    TimeEvent(1, LEAVE);
}

void LS_ZeruSiege::Event1002() {
    CompleteLevel(RIDE_EXPERIENCE);
    LevelSettings::FinishLevelG();
}
