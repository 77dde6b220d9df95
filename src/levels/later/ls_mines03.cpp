#include "levels/later/ls_mines03.h"

#include "ai/ai_controller.h"
#include "ai/bosses/special_crystal_golem.h"
#include "camera_fx/base_fx_script.h"
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/fx_spawner.h"
#include "camera_fx/lightning.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "levels/opening/ls_town_script.h"
#include "text/loc_mid.h"

namespace {

/// The mage's life on easy and normal; on hard the scene's own stands.
constexpr std::array<int, 2> MAGE_LIFE{200, 300};
constexpr float SUMMONING_BOLT_HEIGHT = 10;
constexpr float HINT_SECONDS = 20;
constexpr int COMPLETION_EXP = 100;
/// How far the ore lift goes down.
constexpr float LIFT_DROP = 10;

}  // namespace

void LS_Mines03::Describe(TypeInfo<LS_Mines03>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(strongManBeforeBridge), MEMBER(bossVererud), MEMBER(bossGolem), MEMBER(finalCollision),
                MEMBER(meditateFriendlyClip), MEMBER(shieldFX), MEMBER(lightningFX), MEMBER(bossIntro),
                MEMBER(bossMusic), MEMBER(Lift), MEMBER(moveTotalTime), MEMBER(AttachPlayerToMover),
                MEMBER(elevatorAudioSource));
    type.Handlers(MEMBER(Event000), MEMBER(OnFirstEnemyDie), MEMBER(Event010), MEMBER(Event1), MEMBER(Event2),
                  MEMBER(EventLast), MEMBER(Event3), MEMBER(Event4), MEMBER(Event5), MEMBER(OnBossHit),
                  MEMBER(EventFinish), MEMBER(Event666), MEMBER(OnFinishVolEnter), MEMBER(OnFinishVolLeft),
                  MEMBER(OnLiftTrigger));
}
REGISTER_COMPONENT(LS_Mines03);

void LS_Mines03::OnStep() {
    StoryScript::OnStep();
    ride.Step(Clock::STEP);
}

void LS_Mines03::TakeTheMage() {
    bossVererudCC = bossVererud->GetComponent<CharController>();
}

void LS_Mines03::Event000() {
    STANDARD_DIE_HANDLING();
    TakeTheMage();
    myCamera = CameraParentBehavior::Instance;
    const Difficulty difficulty = Persistence::GetDifficulty();
    if (difficulty != Difficulty::Easy && difficulty != Difficulty::Normal) return;
    bossVererudCC->MaxLife = bossVererudCC->CurrentLife = MAGE_LIFE.at(ToInt(difficulty));
}

// The first of the mage's creatures is dead, and the way on is open.
void LS_Mines03::OnFirstEnemyDie() {
    if (const Ref<Waypoint> next = myCamera->GetNextWaypoint()) next->ScriptBlocked = false;
}

// The guard at the bridge sees them coming.
void LS_Mines03::Event010() {
    strongManBeforeBridge->ParentCharacterIsHurt();
    LevelSettings::RegisterSpawnedCharacter(strongManBeforeBridge->GetComponent<CharController>());
}

// A scene may send these; they lead nowhere.
void LS_Mines03::Event1() {
    TimeEvent(2.5f, 2);
}

void LS_Mines03::Event2() {}

// The heroes come into his hall, and he turns to them.
void LS_Mines03::EventLast() {
    LevelSettings::BeginScript(true);
    TakeTheMage();
    Puppet(bossVererud)->Rotate(-1);
    LevelSettings::SetMusicVolumePerc(30, 1);
    PlayLine(LocMID::MM_MINES_2_1, 1);
    PlayLine(LocMID::MM_MINES_2_2, 2, 3);
}

// He calls the golem down out of the rock.
void LS_Mines03::Event3() {
    PlayBossMusic(bossIntro, bossMusic);
    Puppet(bossVererud)->Rotate(1);
    bossVererudCC->ForcePlayAnimation("Special_ZuzodiCast");
    QarnResources::PlaySound(LibSoundEffect::ElectricityCrackle, 0.2f);
    const Vec3 landing = bossGolem->Object().LocalPosition();
    ::SpawnLightning(lightningFX, {landing, landing + Vec3(0, SUMMONING_BOLT_HEIGHT, 0), 3, 1, 0.5f});
    bossGolem->Object().SetActive(true);
    TimeEvent(5, 4);
}

// He shields himself and sits down to meditate.
void LS_Mines03::Event4() {
    RaiseShield();
    bossVererudCC->FriendlyAnimationOverride = meditateFriendlyClip;
    // Only a change of side swaps the idle clip, so he leaves his side and takes it up again.
    bossVererudCC->SetFriendly(false);
    bossVererudCC->SetFriendly(true);
    finalCollision->SetEnabled(false);
    TimeEvent(2, 5);
}

void LS_Mines03::RaiseShield() {
    const Ref<FXSpawner> spawner = bossVererudCC->Object().GetComponentInChildren<FXSpawner>();
    GameObject& parent = spawner ? spawner->Object() : bossVererudCC->Object();
    createdShield = World::Instantiate(shieldFX, &parent);
    const Ref<BaseFXScript> script = createdShield->GetComponent<BaseFXScript>();
    if (script) script->fxParams = {1, 0, ""};
    createdShield->SetParent(LevelSettings::SPT());
    if (script && script->ShouldResetRotation()) createdShield->SetLocalRotation({});
}

// The fight is on.
void LS_Mines03::Event5() {
    LevelSettings::EndScript();
    bossGolem->ParentCharacterIsHurt();
    if (Persistence::GetDifficulty() != Difficulty::Easy) return;
    ShowHintForSeconds(LocMID::MM_Hint_MinesCrystal,
                       "Attack crystal golem until he's ready to discharge a lightning. Then make sure this "
                       "lightning hits the mage instead of you.",
                       HINT_SECONDS, {0});
}

// The golem's lightning has struck somebody other than the heroes.
void LS_Mines03::OnBossHit() {
    if (Persistence::GetDifficulty() == Difficulty::Easy) HideHints();
}

// The mage is dead, and the ore is theirs.
void LS_Mines03::EventFinish() {
    SetJournalEntry(LocMID::MM_JRN_Entry7, LocMID::MM_QUEST_MAIN);
    CompleteLevel(COMPLETION_EXP);
    Persistence::SetVar(LS_Town_Script::sTownStage, 2);
    Persistence::SetVar(LS_Town_Script::sSmithStage, 2);
    Persistence::SetVar("Map.Deactivate.MinesEntrance", 1);
    LevelSettings::BeginScript(true);
    if (createdShield) World::Destroy(createdShield);
    bossGolem->GetComponent<CharController>()->SetFriendly(true);
    bossGolem->IsFriendly = true;
    bossGolem->GetComponent<Special_CrystalGolem>()->AppearBack();
    TimeEvent(4, 666);
}

void LS_Mines03::Event666() {
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}

void LS_Mines03::OnFinishVolEnter() {
    if (++entered != Persistence::GetNumPlayers()) return;
    LevelSettings::BeginScript(true);
    OnLiftTrigger();
}

void LS_Mines03::OnFinishVolLeft() {
    --entered;
}

// Down the ore lift and away, without the ore.
void LS_Mines03::OnLiftTrigger() {
    AttachPlayerToMover = true;
    ride.Start(Lift, {0, -LIFT_DROP, 0}, moveTotalTime);
    if (playerTransforms.empty()) {
        for (const Ref<CharController>& player : Players()) playerTransforms.push_back(&player->Object());
    }
    ride.SetRiders(playerTransforms);
    elevatorAudioSource->Play();
    LevelSettings::FinishLevelG();
}

Ref<GameObject> LS_Mines03::Thing(std::string_view name) const {
    if (name == Fact::Golem) return bossGolem ? &bossGolem->Object() : nullptr;
    if (name == Fact::Mage) return bossVererud ? &bossVererud->Object() : nullptr;
    return SceneFacts::Thing(name);
}

bool LS_Mines03::Holds(std::string_view name) const {
    if (name == Fact::GolemFriendly) return bossGolem && bossGolem->IsFriendly;
    return SceneFacts::Holds(name);
}
