/*
 * Runs the three tents of the war camp and the pay for their chests. Entering a tent moves the
 * heroes to the layer of the tent's number and, on the first visit, spawns its pack with an elite
 * leader; leaving brings them back to the main layer. Tents are numbered from 1, while the lists
 * of places start at 0. The chest count is shared by the whole raid.
 */
#include "modes/scalable/ls_random_skirmish_scalable.h"

#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/chest_script.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/scalable_enemy.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "text/loc_mid.h"

namespace {

/// A tent's pack is rolled this many levels ahead of the mission, in the strongest class of its step.
constexpr int TENT_AHEAD = 3;
constexpr int STRONGEST_CLASS = 2;

}  // namespace

void LS_RandomSkirmishScalable::Describe(TypeInfo<LS_RandomSkirmishScalable>& type) {
    type.Inherits<RandomCampScript>();
    type.Fields(MEMBER(secretLevelEnter), MEMBER(secretLevelBack), MEMBER(secretLevel1SP),
                MEMBER(secretLevel2SP), MEMBER(secretLevel3SP));
    type.Handlers(MEMBER(OnEnterSecret1), MEMBER(OnEnterSecret2), MEMBER(OnEnterSecret3),
                  MEMBER(OnEnterBack1), MEMBER(OnEnterBack2), MEMBER(OnEnterBack3),
                  MEMBER(ScalableRewardChestEventSpecial), MEMBER(EndEvent));
}
REGISTER_COMPONENT(LS_RandomSkirmishScalable);

void LS_RandomSkirmishScalable::Validate() const {
    RandomCampScript::Validate();
    if (secretLevelEnter.size() != TENTS || secretLevelBack.size() != TENTS)
        Complain("needs a place inside and a place outside for each of the three tents");
    for (int tent = 1; tent <= TENTS; ++tent) {
        // EnterTent's pack is cut to TENT_PACK, so this many points are enough whatever the roll
        // yields.
        if (TentSpawnPoints(tent).size() < TENT_PACK)
            Complain(fmt::format("tent {} needs a spawn point for each of its pack", tent));
    }
}

int LS_RandomSkirmishScalable::TentWave(int level) {
    return Wave(level, STRONGEST_CLASS, TENT_AHEAD);
}

const RandomCampScript::Objects& LS_RandomSkirmishScalable::TentSpawnPoints(int tent) const {
    switch (tent) {
        case 1: return secretLevel1SP;
        case 2: return secretLevel2SP;
        default: return secretLevel3SP;
    }
}

// Returns a reference, so that EnterTent can read and set the tent's own flag in one go.
bool& LS_RandomSkirmishScalable::SpawnedFlag(int tent) {
    switch (tent) {
        case 1: return spawned1;
        case 2: return spawned2;
        default: return spawned3;
    }
}

void LS_RandomSkirmishScalable::EnterTent(int tent) {
    // Returning before the flag is touched means that a refused entry doesn't use up the tent's
    // one spawn.
    if (LevelSettings::AnyAlive()) return;
    MoveToLayerWhenClear(tent, secretLevelEnter.at(tent - 1));
    // The flag goes up before the spawn, so a roll that comes out empty is not repeated on the
    // next visit.
    if (std::exchange(SpawnedFlag(tent), true)) return;
    PrivateSpawnEnemiesInTent(TentSpawnPoints(tent));
}

void LS_RandomSkirmishScalable::LeaveTent(int tent) {
    MoveToLayerWhenClear(MAIN_LAYER, secretLevelBack.at(tent - 1));
}

void LS_RandomSkirmishScalable::PrivateSpawnEnemiesInTent(const Objects& points) {
    // Waves of thirty and more wrap round to the weakest packs of the tables.
    auto templates = CGM::GenerateEnemiesArena(TentWave(Level), true, -1);
    if (templates.size() > TENT_PACK) templates.resize(TENT_PACK);
    const Objects pack = Waypoint::SpawnEnemies(templates, points);
    // Guards the front() below, which must not be called on an empty list.
    if (pack.empty()) return;
    if (const Ref<ScalableEnemy> leader = pack.front()->GetComponent<ScalableEnemy>()) leader->SetElite();
}

void LS_RandomSkirmishScalable::ScalableRewardChestEventSpecial(const CharAndObjectPair& pair) {
    if (pair.ao)
        if (const Ref<ChestScript> chest = pair.ao->GetComponent<ChestScript>()) chest->ChestOpened();
    // Counts first, then compares: the first two chests pay nothing and each from the third on
    // pays 40, so five chests bring 120. An opening counts even if no chest script was found.
    if (++chestCounter >= PAYING_CHEST) Persistence::AddMoney(CHEST_COINS);
}

void LS_RandomSkirmishScalable::EndEvent() {
    EndMission(LocMID::MM_CGM_SkirmishLevelReward,
               "You've destroyed enemies' war camp. This will weaken enemy forces!");
}
