/*
 * Hooks the level's events up to the CartRide, which is stepped from here and carries out the
 * intro, the search and the looting, while this class itself pays the experience and ends the
 * level.
 */
#include "levels/later/ls_zeru_siege.h"

#include "core/level_settings.h"
#include "levels/later/cart_ride.h"

namespace {

constexpr int RIDE_EXPERIENCE = 200;

}  // namespace

void LS_ZeruSiege::Describe(TypeInfo<LS_ZeruSiege>& type) {
    type.Inherits<StoryScript>();
    type.Handlers(MEMBER(Event000), MEMBER(EndEvent), MEMBER(Event1001), MEMBER(Event1002));
}
REGISTER_COMPONENT(LS_ZeruSiege);

void LS_ZeruSiege::OnStart() {
    StoryScript::OnStart();
    // The object has to carry a CartRide: OnStep and the ride's handlers call through this
    // pointer.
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

// The warehouse behind the rammed wall.
void LS_ZeruSiege::EndEvent() {
    ride->SearchWarehouse(*this);
}

void LS_ZeruSiege::Event1001() {
    ride->LootWarehouse(*this);
}

void LS_ZeruSiege::Event1002() {
    CompleteLevel(RIDE_EXPERIENCE);
    LevelSettings::FinishLevelG();
}
