#include "modes/scalable/ls_zeru_siege_scalable.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "levels/later/cart_ride.h"
#include "levels/story_script.h"
#include "modes/challenges/cgm.h"
#include "text/loc_mid.h"

namespace {

constexpr float BLAZE_SECONDS = 1;

}  // namespace

void LS_ZeruSiegeScalable::Describe(TypeInfo<LS_ZeruSiegeScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(fireEffects), MEMBER(setOnFireAO));
    type.Handlers(MEMBER(Event000), MEMBER(EndEvent), MEMBER(Event1001), MEMBER(Event1002),
                  MEMBER(SetOnFireEvent));
}
REGISTER_COMPONENT(LS_ZeruSiegeScalable);

void LS_ZeruSiegeScalable::Validate() const {
    ScalableLevelScript::Validate();
    if (!GetComponent<CartRide>()) Complain("the ride needs its cart on the root");
    if (!setOnFireAO) Complain("the stores need something to set them on fire with");
}

void LS_ZeruSiegeScalable::OnStart() {
    ScalableLevelScript::OnStart();
    ride = GetComponent<CartRide>();
    ride->makeEnemies = [this](int count) { return RollRaiders(count); };
    ride->SetUp();
    for (const Ref<GameObject>& fire : fireEffects) {
        if (fire) fire->SetActive(false);
    }
}

void LS_ZeruSiegeScalable::OnStep() {
    ScalableLevelScript::OnStep();
    ride->Step();
}

int LS_ZeruSiegeScalable::RaiderWave(int level) {
    return Wave(level, 0);
}

// Each raider leads a pack of his own roll, so one group may bring three kinds of leader.
std::vector<Ref<GameObject>> LS_ZeruSiegeScalable::RollRaiders(int count) const {
    std::vector<Ref<GameObject>> raiders;
    for (int i = 0; i < count; ++i) {
        const auto pack = CGM::GenerateEnemiesArena(RaiderWave(Level), false, 1);
        if (!pack.empty()) raiders.push_back(pack.front());
    }
    return raiders;
}

void LS_ZeruSiegeScalable::Event000() {
    STANDARD_DIE_HANDLING();
    ride->BeginIntro(*this);
}

// The warehouse of the story's ride. The mission's scene leaves its doorway without a message, for its
// level change would end the mission without the gems; the entry stays for a scene that wants it.
void LS_ZeruSiegeScalable::EndEvent() {
    ride->SearchWarehouse(*this);
}

void LS_ZeruSiegeScalable::Event1001() {
    ride->LootWarehouse(*this);
}

void LS_ZeruSiegeScalable::Event1002() {
    CompleteLevel(WAREHOUSE_EXPERIENCE);
    LevelSettings::FinishLevelG();
}

// Nobody sets fire to the stores while their guards still stand.
void LS_ZeruSiegeScalable::SetOnFireEvent() {
    if (burning || LevelSettings::AnyAlive()) return;
    burning = true;
    LevelSettings::BeginScript(true);
    if (setOnFireAO) {
        // Its tip would stay over the hero who stood at it.
        if (const auto torch = setOnFireAO->GetComponent<ActiveObject>()) torch->Deactivate();
        setOnFireAO->SetActive(false);
    }
    for (const Ref<GameObject>& fire : fireEffects) {
        if (fire) fire->SetActive(true);
    }
    TimeEvent(BLAZE_SECONDS, [this] {
        for (const Ref<CharController>& hero : StoryScript::Players()) {
            StoryScript::RunTo(hero, LevelPositionOf(hero->Object()) - Vec3{RUN_FROM_THE_FIRE, 0, 0});
        }
        EndMission(LocMID::MM_CGM_ZeruSiegeReward,
                   "You've burned enemy's supplies of provision. That will stall their advancement!");
    });
}

Ref<GameObject> LS_ZeruSiegeScalable::Thing(std::string_view name) const {
    if (name == Fact::Torch) return setOnFireAO;
    return SceneFacts::Thing(name);
}

bool LS_ZeruSiegeScalable::Holds(std::string_view name) const {
    if (name == Fact::Crashed) return ride && ride->IsCrashed();
    if (name == Fact::Burning) return burning;
    return SceneFacts::Holds(name);
}
