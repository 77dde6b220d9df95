/*
 * Runs the level as a chain of numbered events: a timer, a finished walk, a spoken line or a popup
 * names a number, and the handler with that number carries the scene on. The lift's arrival, the
 * golems' awakening and the absorption each take control with BeginScript and give it back with
 * EndScript at the end of their chain. OnStep does what no event announces: it moves the lift and
 * notices that the last fight is over.
 */
#include "levels/later/ls_level_temple03.h"

#include "ai/ai_controller.h"
#include "camera_fx/lightning.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/chest_script.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "levels/opening/ls_town_script.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr float SUMMONING_BOLT_HEIGHT = 10;
constexpr float PLAYER_TWO_BEHIND = 2;
constexpr float MAGE_WALK = 6;
constexpr float SOLDIERS_WALK = 5;
constexpr float LINE_DELAY = 0.2f;
constexpr int COMPLETION_EXP = 150;
constexpr int TOWN_STAGE_AFTER_THE_TEMPLE = 4;

}  // namespace

void LS_LevelTemple03::Describe(TypeInfo<LS_LevelTemple03>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(liftMover), MEMBER(moveTotalTime), MEMBER(AttachPlayerToMover), MEMBER(chasmBlocker),
                MEMBER(golem0), MEMBER(golem1), MEMBER(smallLightningSfx), MEMBER(chasmWP),
                MEMBER(chestScript), MEMBER(dozadiruzuzTrigger), MEMBER(zuzodiSC), MEMBER(enemy01),
                MEMBER(enemy02), MEMBER(bossMusicIntro), MEMBER(bossMusic));
    type.Handlers(MEMBER(Event000), MEMBER(EventChasmEncounter), MEMBER(EventBattleChasm), MEMBER(Event201),
                  MEMBER(Event200), MEMBER(OnRead00), MEMBER(OnRead01), MEMBER(OnRead02), MEMBER(OnRead03),
                  MEMBER(ItemChestEvent), MEMBER(Event500), MEMBER(DozadiruzuzActivate), MEMBER(ScriptEvent1),
                  MEMBER(Event100), MEMBER(Event1), MEMBER(Event5), MEMBER(Event2), MEMBER(Event3),
                  MEMBER(Event4));
}
REGISTER_COMPONENT(LS_LevelTemple03);

void LS_LevelTemple03::OnStep() {
    StoryScript::OnStep();
    if (ride.IsRunning()) {
        // The riders are chosen anew on every step, so clearing AttachPlayerToMover during the
        // ride drops the heroes from it at the next step.
        ride.SetRiders(AttachPlayerToMover ? playerTransforms : std::vector<Ref<GameObject>>{});
        ride.Step(Clock::STEP);
        if (ride.HasArrived()) {
            // Arrival is tested after the move, and stopping the ride keeps this branch from
            // ending the script a second time.
            ride.Stop();
            LevelSettings::EndScript();
        }
    }
    if (finalBattleIsOn && !LevelSettings::AnyAlive()) {
        // Cleared before EndLevel so that the experience and the progress are granted once.
        finalBattleIsOn = false;
        EndLevel();
    }
}

// They come down on the lift, facing the way they came.
void LS_LevelTemple03::Event000() {
    STANDARD_DIE_HANDLING();
    playerTransforms.clear();
    for (const Ref<CharController>& hero : Players()) playerTransforms.push_back(&hero->Object());
    LevelSettings::BeginScript(true);
    AttachPlayerToMover = true;
    for (const Ref<CharController>& hero : Players()) Puppet(hero)->Rotate(-1);
    // The negative y takes the platform down 5.33 units; with the default four seconds that is
    // about 1.33 units a second on average.
    ride.Start(liftMover, {0, -LIFT_DROP, 0}, moveTotalTime);
}

void LS_LevelTemple03::EventChasmEncounter() {
    chasmBlocker->SetActive(false);
}

void LS_LevelTemple03::EventBattleChasm() {
    LevelSettings::BeginScript(true);
    QarnResources::PlaySound(LibSoundEffect::ElectricityCrackleShort, 0.2f);
    // The golems appear with their bolts after 0.1 seconds but are woken only at 4, so for about
    // 3.9 seconds they merely stand there while the script is still on.
    TimeEvent(0.1f, 201);
    TimeEvent(4, 200);
}

// Lightning out of the dark calls the golems down.
void LS_LevelTemple03::Event201() {
    for (const Ref<AIController>& golem : {golem0, golem1}) {
        golem->Object().SetActive(true);
        const Vec3 at = golem->Object().LocalPosition();
        ::SpawnLightning(smallLightningSfx, {at, at + Vec3(0, SUMMONING_BOLT_HEIGHT, 0), 3, 1, 0.5f});
    }
}

void LS_LevelTemple03::Event200() {
    chasmWP->ScriptBlocked = false;
    for (const Ref<AIController>& golem : {golem0, golem1})
        LevelSettings::RegisterSpawnedCharacter(golem->GetComponent<CharController>());
    LevelSettings::EndScript();
    // Nobody has struck the golems; the hurt signal is sent by hand to wake them, and only once
    // the script has ended.
    for (const Ref<AIController>& golem : {golem0, golem1}) golem->ParentCharacterIsHurt();
}

void LS_LevelTemple03::Inscription(LocMID text, const std::string& english) {
    GUIDriver::OpenPopup(text, english, PopupType::AcceptOnly, &LevelScript::Instance->Object());
}

void LS_LevelTemple03::OnRead00() {
    Inscription(LocMID::MM_TEMPLE_09,
                "Drakoh, the First Blacksmith, the forger of the first Dov'Ireziz-imbued spear.\n\nDied "
                "protecting Ravuvado during the Conspiracy Battle.");
}

void LS_LevelTemple03::OnRead01() {
    Inscription(LocMID::MM_TEMPLE_10,
                "Borsan, great healer. Discovered arcane healing properties of Didavu Grove, which saved "
                "hundreds of lives during countless wars.\n\nHis fate is unknown.");
}

// The old hunter's riddle asks for this name. Reading it again writes the journal entry again.
void LS_LevelTemple03::OnRead02() {
    Inscription(
        LocMID::MM_TEMPLE_11,
        "Vozeri, the First Hunter. Founded the Hunt, wrote The Code of Hunters.\n\nMortally wounded in "
        "the Conspiracy Battle, during which he's personally defeated more than a hundred foes.");
    Persistence::SetVar(sOldHunterAnswer, 1);
    SetJournalEntry(LocMID::MM_Q_OldDude1, LocMID::MM_QUEST_OLDDUDE);
}

void LS_LevelTemple03::OnRead03() {
    Inscription(
        LocMID::MM_TEMPLE_12,
        "Kornak, a humble gardener, who's planted the Great Tree.\n\nDied of old age, looking after the "
        "Great Tree.");
}

void LS_LevelTemple03::ItemChestEvent() {
    chestScript->ChestOpened();
    // Half a second passes between the opening of the chest and the rolling of the item in
    // Event500.
    TimeEvent(0.5f, 500);
}

void LS_LevelTemple03::Event500() {
    RollNewItem();
}

void LS_LevelTemple03::DozadiruzuzActivate() {
    ScriptEvent1();
}

// Player 2 first comes to stand behind player 1, so that both take it together.
void LS_LevelTemple03::ScriptEvent1() {
    LevelSettings::BeginScript(true);
    // A lone hero has nobody to wait for and absorbs at once. With two, player 2's arrival raises
    // event 100, which calls the same Absorb.
    if (Persistence::GetNumPlayers() == 1) return Absorb();
    WalkTo(Player(1), Player(0)->Object().LocalPosition() + Vec3(0, 0, PLAYER_TWO_BEHIND), 100);
}

void LS_LevelTemple03::Event100() {
    Absorb();
}

void LS_LevelTemple03::Absorb() {
    // With its trigger gone the substance cannot be touched again during the 2.5 seconds before
    // Event1.
    dozadiruzuzTrigger->SetActive(false);
    PlayNewWeaponAnimations();
    // What Dov'Ireziz gives is a weapon like any other: a player who likes his own better may sell it.
    GrantWeaponProperty(WeaponRollAttribute::DovIreziz, true);
    TimeEvent(2.5f, 1);
}

// The mage has followed them down.
void LS_LevelTemple03::Event1() {
    GUIDriver::OpenPopup(
        LocMID::MM_Popup_Vezidevuda,
        "You've absorbed Dov'Ireziz - ancient substance, which is capable of breaking through "
        "very powerful defensive magic.",
        PopupType::AcceptOnly, &Object(), 5);
    for (const Ref<CharController>& hero : Players()) Puppet(hero)->Rotate(-1);
    zuzodiSC->Object().SetActive(true);
    TakeControl(zuzodiSC);
    // The popup and the walk go their own ways: the popup's event 5 brings the music, the walk's
    // event 2 the mage's line. The fight hangs on the walk alone.
    WalkTo(zuzodiSC, zuzodiSC->Object().LocalPosition() + Vec3(MAGE_WALK, 0, 0), 2);
}

void LS_LevelTemple03::Event5() {
    PlayBossMusic(bossMusicIntro, bossMusic);
}

void LS_LevelTemple03::Event2() {
    PlayLine(LocMID::MM_TEMPLE_08, LINE_DELAY, 3);
}

void LS_LevelTemple03::Event3() {
    for (const Ref<ScriptController>& soldier : {enemy01, enemy02}) {
        soldier->Object().SetActive(true);
        TakeControl(soldier);
        // Only the second soldier's walk raises event 4, so the script is ended once and not once
        // for each soldier.
        WalkTo(soldier, soldier->Object().LocalPosition() + Vec3(SOLDIERS_WALK, 0, 0),
               soldier == enemy02 ? 4 : NO_EVENT);
    }
    for (const Ref<ScriptController>& enemy : {zuzodiSC, enemy01, enemy02})
        LevelSettings::RegisterSpawnedCharacter(enemy->GetComponent<CharController>());
    // The three enemies are registered in the same call that raises the flag, so OnStep never
    // checks for survivors before they have been added. The flag is already up while the soldiers
    // walk in; Event4 ends the script afterwards.
    finalBattleIsOn = true;
}

void LS_LevelTemple03::Event4() {
    LevelSettings::EndScript();
}

// The journal entry, the story variables and the progress are all written first, and FinishLevelG
// is called last.
void LS_LevelTemple03::EndLevel() {
    CompleteLevel(COMPLETION_EXP);
    SetJournalEntry(LocMID::MM_JRN_Entry15, LocMID::MM_QUEST_MAIN);
    Persistence::SetVar("Map.Deactivate.Ruins02", 1);
    Persistence::SetVar(LS_Town_Script::sTownStage, TOWN_STAGE_AFTER_THE_TEMPLE);
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}
