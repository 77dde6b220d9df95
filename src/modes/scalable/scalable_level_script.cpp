/*
 * Runs a mission whose strength follows a level: gates spawn packs and stay blocked until those
 * packs are dead, and the end of the mission pays out by the challenges taken. OnStart reads the
 * mission record, from which the level, the tier and the challenges come. Reaching a gate adds a
 * pack to spawnedEnemies, and OnStep checks that list, frees the gates and drives the confusion
 * cycle. EndMission locks the heroes, shows the rewards and puts the payout and the exit on
 * timers.
 */
#include "modes/scalable/scalable_level_script.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/misc_utis.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "items/level_exp.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/scalable_enemy.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "players/player_spawnpoint.h"
#include "ui/gui_driver.h"
#include "ui/ui_rewards_popup.h"

namespace {

constexpr float WIND_VOLUME = 0.2f;
/// The rewards screen takes no input for this long, so that a blow meant for the last enemy skips nothing.
constexpr float REWARDS_INPUT_LOCK = 1;

int Count(CGMChallenges challenges, std::initializer_list<CGMChallenges> flags) {
    return static_cast<int>(
        std::ranges::count_if(flags, [&](auto flag) { return HasFlag(challenges, flag); }));
}

// Adds to the total already stored. A count of zero leaves the variable untouched.
void AddGems(const char* variable, int count) {
    if (count > 0) Persistence::SetVar(variable, Persistence::GetVar(variable) + static_cast<float>(count));
}

// A member whose reference is gone counts as dead, and so does an empty pack as a whole, so a gate
// that spawned nobody opens at the next check.
bool AllDead(const std::vector<Ref<CharController>>& members) {
    return std::ranges::all_of(members, [](const Ref<CharController>& cc) { return !cc || cc->IsDead(); });
}

}  // namespace

void ScalableLevelScript::Describe(TypeInfo<ScalableLevelScript>& type) {
    type.Inherits<LevelScript>();
    type.Fields(MEMBER(blockedWaypoints));
    type.Handlers(MEMBER(EventScalableWP), MEMBER(ScalableRewardChestEvent));
}
REGISTER_COMPONENT(ScalableLevelScript);

void ScalableLevelScript::OnStart() {
    LevelScript::OnStart();
    ArmGates();
    record = CGMMissionRecord::Read();
    // A record level of 0 means none was given, and the first player's character level stands in.
    // The tier set below is what other scripts wait on to become nonzero.
    Level = record.Level != 0 ? record.Level : Persistence::GetPData(0)->charLevel;
    Challenges = record.Challenges;
    LevelSettings::Instance->LevelTier = Level;
    if (IsChallenge(CGMChallenges::Confusion)) swaptimer = DrawSwapOff();
}

void ScalableLevelScript::OnStep() {
    LevelScript::OnStep();
    ReleaseDeadPacks();
    if (IsChallenge(CGMChallenges::Confusion)) StepConfusion();
}

void ScalableLevelScript::ArmGates() {
    for (const Ref<Waypoint>& gate : blockedWaypoints) {
        if (!gate) continue;
        gate->passWaypoint = true;
        // The event is found by name, so this string must match the handler registered in
        // Describe.
        gate->EventOnReach = "EventScalableWP";
        // This is the flag that ReleaseDeadPacks clears once the gate's pack is dead; the other
        // settings stay as they are.
        gate->ScriptBlocked = true;
        gate->Blocker = true;
    }
}

int ScalableLevelScript::Wave(int level, int strengthClass, int ahead) {
    return Wave(level, strengthClass, ahead, CGM::LEVELS_PER_STAGE);
}

// Takes the level's place within its stage, shifts it by ahead, clamps it and rounds it down to a
// whole step. If the step were 10, a place of 27 would add 20 to the strength class. The clamp
// keeps a negative shift from going below the start of the stage.
int ScalableLevelScript::Wave(int level, int strengthClass, int ahead, int highest) {
    const int place = std::clamp(level % CGM::LEVELS_PER_STAGE + ahead, 0, highest);
    return strengthClass + WAVE_STEP * (place / WAVE_STEP);
}

int ScalableLevelScript::GateWave(int level, const Waypoint& gate) {
    return Wave(level, gate.Difficulty, gate.DifficultyLevelOffset);
}

void ScalableLevelScript::EventScalableWP(Ref<Waypoint> wp) {
    if (!wp) return;
    const auto templates = CGM::GenerateEnemiesArena(GateWave(Level, *wp), wp->Elite, -1);
    const Waypoint::Objects spawned = Waypoint::SpawnEnemies(templates, wp->SpawnPoints);
    // Only the first enemy of an elite gate's pack is made elite.
    if (wp->Elite && !spawned.empty()) spawned.front()->GetComponent<ScalableEnemy>()->SetElite();
    Pack pack{wp, {}};
    for (const Ref<GameObject>& enemy : spawned)
        pack.members.push_back(enemy->GetComponent<CharController>());
    // The pack keeps its gate beside its members, so that their deaths can unblock this gate and
    // no other.
    spawnedEnemies.push_back(std::move(pack));
}

void ScalableLevelScript::ReleaseDeadPacks() {
    // With nobody left alive every pack is done, even one whose members the scene has cleared away.
    const bool anyAlive = LevelSettings::AnyAlive();
    std::erase_if(spawnedEnemies, [&](const Pack& pack) {
        const bool done = !anyAlive || AllDead(pack.members);
        // The gate opens in the same pass that drops its pack, since nothing would lead back to
        // the gate afterwards.
        if (done && pack.gate) pack.gate->ScriptBlocked = false;
        return done;
    });
}

float ScalableLevelScript::DrawSwapOff() {
    // The pause is stored as a negative time, so that one timer can count up through both phases:
    // below zero is the pause, from zero on the confusion.
    return -Random::Range(SWAP_OFF_SHORTEST, SWAP_OFF_LONGEST);
}

// A draw of -20 means 20 seconds of quiet, then SWAP_ON_SECONDS of confusion, after which the
// effects are destroyed and a new pause is drawn.
void ScalableLevelScript::StepConfusion() {
    const float old = swaptimer;
    swaptimer += Clock::STEP;
    if (swaptimer > SWAP_ON_SECONDS) {
        swaptimer = DrawSwapOff();
        for (const Ref<GameObject>& effect : spawnedPS)
            if (effect) World::Destroy(effect);
        spawnedPS.clear();
    }
    // True only in the step that crosses zero, so the gust sounds once per cycle. Heroes who are
    // not there in that step get no effect from this pass.
    if (old < 0 && swaptimer >= 0) {
        LevelSettings::PlaySound(QarnResources::GetSoundEffect(LibSoundEffect::WindGust), WIND_VOLUME);
        for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
            AddConfusionParticles(hero);
    }
}

void ScalableLevelScript::AddConfusionParticles(Ref<CharController> cc) {
    const Ref<GameObject> head = cc ? cc->GetHeadNode() : nullptr;
    if (!head) return;
    const Ref<GameObject> effect = World::Instantiate(
        QarnResources::GetParticleSystem(LibParticlesystem::ConfusionParticleSystem), head);
    // The effect hangs on the head node, and clearing its local position and rotation puts it
    // exactly there.
    effect->SetLocalPosition({});
    effect->SetLocalRotation({});
    spawnedPS.push_back(effect);
}

void ScalableLevelScript::EndMission(LocMID text, const std::string& txt) {
    // Only the first call counts. Later ones would otherwise queue a second payout and a second
    // exit.
    if (std::exchange(ending, true)) return;
    // The heroes stand still from here on: nobody fights on, picks up a goal or walks into the next gate
    // while the rewards screen is up and the scene fades out.
    LevelSettings::BeginScript(true);
    ShowRewardsScreen(text, txt);
    // Both timers start now, so REWARD_DELAY must stay below LEAVE_DELAY for the payout to come
    // before the exit.
    TimeEvent(REWARD_DELAY, [this] { ProcessRewards(); });
    TimeEvent(LEAVE_DELAY, [] { LevelSettings::FinishLevelG(); });
}

// Without a GUI or a popup this returns quietly, and the mission still pays and ends, as the
// timers in EndMission do not depend on it.
void ScalableLevelScript::ShowRewardsScreen(LocMID text, const std::string& txt) {
    if (!GUIDriver::Instance) return;
    const Ref<GameObject> holder = MiscUtis::FindInChildren("RewardsPopup", &GUIDriver::Instance->Object());
    const Ref<UIRewardsPopup> popup = holder ? holder->GetComponent<UIRewardsPopup>() : nullptr;
    if (!popup) return;
    popup->Populate(text, txt);
    GUIDriver::OpenCustomPopup(popup, REWARDS_INPUT_LOCK);
}

void ScalableLevelScript::ProcessRewards() {
    // Everyone gets the experience listed for the level after the first player's: at character
    // level 12, the entry for 13.
    Persistence::AddExpAll(LevelExp::GetExpForLvl(Persistence::GetPData(0)->charLevel + 1));
    Persistence::AddMoney(MISSION_COINS, false);
    const int blue = Count(Challenges, {CGMChallenges::NoHeal, CGMChallenges::NoSignatures});
    const int yellow = Count(Challenges, {CGMChallenges::EnemiesDoubleTough, CGMChallenges::Confusion});
    AddGems("CGM.blue", blue);
    AddGems("CGM.yellow", yellow);
    // The red gem and all the achievements below need Untouchable. With NoHeal, Confusion and
    // Untouchable the mission pays one gem of each colour and the ruby achievement, then stops at
    // the next check, which wants both blue and both yellow challenges.
    if (!IsChallenge(CGMChallenges::Untouchable)) return;
    AddGems("CGM.red", 1);
    Persistence::SteamSetAchievment(SteamAchievments::RubyInAM);
    if (blue < 2 || yellow < 2) return;
    Persistence::SteamSetAchievment(SteamAchievments::AllChallengesInAMNormal);
    if (Persistence::GetDifficulty() == Difficulty::Hard)
        Persistence::SteamSetAchievment(SteamAchievments::AllChallengesInAMHard);
}

void ScalableLevelScript::ScalableRewardChestEvent() {
    // Pays the same coins as the mission's end, on top of them, each time the event fires.
    Persistence::AddMoney(MISSION_COINS, false);
}

// Does nothing while an enemy lives and does not try again by itself, so the caller has to ask
// again later. A missing point is reported only once the field is clear.
void ScalableLevelScript::MoveToLayerWhenClear(int layer, const Ref<GameObject>& point) {
    if (LevelSettings::AnyAlive()) return;
    if (!point) {
        Log::ErrorOnce("{} has no point to take the heroes to on rail {}", World::SceneName(), layer);
        return;
    }
    MoveToWPLayer(layer, LevelPositionOf(*point));
}

void ScalableLevelScript::Validate() const {
    for (const Ref<Waypoint>& gate : blockedWaypoints) {
        // EventScalableWP places a pack on the gate's spawn points, and the pack is rolled during
        // play, so the points must suffice for the largest one.
        if (gate && gate->SpawnPoints.size() < ScalableEnemyPackRolls::LARGEST_PACK)
            Complain(
                fmt::format("gate {} has fewer spawn points than its largest pack", gate->Object().name));
    }
}
