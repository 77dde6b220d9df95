/*
 * Plays the meeting with the mage as a chain of numbered events, where a step does its part and
 * names its successor through TimeEvent or as the follow-up of a spoken line. EndEvent starts the
 * chain and Event13 hands it on to Event14 in ls_zeru02_fight.cpp. Beside the chain, OnStep drives
 * what has to move by the step, and the events switch that on and off through shared fields such
 * as lightningCycle. The chain works on zuzodiCC, so UpdatePC has to run before the first event
 * that uses him.
 */
#include "levels/later/ls_zeru02.h"

#include <numbers>

#include "ai/ai_controller.h"
#include "ai/bosses/special_skelwar_script.h"
#include "camera_fx/lightning.h"
#include "camera_fx/sfx_shader_wrapper.h"
#include "camera_fx/special_dissolve_magic_crystal.h"
#include "camera_fx/special_mana_column_script.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "core/objects/breakable_object.h"
#include "core/objects/script_healing_station.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

// An empty entry gives a nullptr instead of being skipped, so body i still belongs to warrior i
// once some of them are gone.
SceneFacts::Objects WarriorsOf(const std::vector<Ref<Special_SkelwarScript>>& warriors) {
    SceneFacts::Objects bodies;
    for (const Ref<Special_SkelwarScript>& warrior : warriors)
        bodies.push_back(warrior ? &warrior->Object() : nullptr);
    return bodies;
}

// The number of Event1. Both heroes' walks end in it, which is why it counts.
constexpr int ARRIVED = 1;
constexpr float MAGE_LINE_DELAY = 0.1f;
constexpr float SPIRIT_LINE_DELAY = 0.2f;
/// The spirit draws breath before "brace yourself".
constexpr float SPIRIT_LAST_LINE_DELAY = 1;

constexpr float CAST_VOLUME = 0.8f;
constexpr float CAST_FADE_IN = 0.2f;
constexpr float CAST_FADE_OUT = 0.5f;
constexpr float CRYSTALLIZE_VOLUME = 0.2f;
constexpr float CONE_FADE = 3;
constexpr float CRACK_VOLUME = 0.4f;

// The crackling round him while he meditates.
constexpr float SMALL_LIGHTNING_EVERY = 0.5f;
constexpr float SMALL_LIGHTNING_LENGTH = 1.5f;
constexpr float SMALL_LIGHTNING_SECONDS = 0.1f;
// Counted from the start of the lightning cycle. The fire follows FIRE_AFTER_BIG_LIGHTNING later,
// so it burns from about 2 + 3 = 5 seconds into the cycle.
constexpr float BIG_LIGHTNING_AFTER = 2;
constexpr Vec3 BIG_LIGHTNING_FROM{0.5f, 0.7f, 0};
constexpr Vec3 BIG_LIGHTNING_REACH{5, 3, 0};
/// It lasts until the crystals break, which destroys it.
constexpr float BIG_LIGHTNING_SECONDS = 10000;
constexpr float FIRE_AFTER_BIG_LIGHTNING = 3;

// Sets only the time and direction, 1 for in and -1 for out; the wrappers do the fading
// themselves. An effect's object has to be switched on separately.
void FadeAll(const std::vector<Ref<SfxShaderWrapper>>& effects, float time, int direction) {
    for (const Ref<SfxShaderWrapper>& effect : effects) {
        effect->fadeTime = time;
        effect->fadeDir = direction;
    }
}

}  // namespace

void LS_Zeru02::Describe(TypeInfo<LS_Zeru02>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(endCollider), MEMBER(zuzodiSC), MEMBER(crystalTemplate), MEMBER(castSfx),
                MEMBER(coneSfx), MEMBER(smallLightningSfx), MEMBER(greenLightningSfx), MEMBER(firePS),
                MEMBER(suspenceMusic), MEMBER(bossIntro), MEMBER(bossMusic));
    type.Fields(MEMBER(roots), MEMBER(barrier), MEMBER(column), MEMBER(columnEmittingPoint), MEMBER(skelwars),
                MEMBER(shieldFX), MEMBER(EnemiesToSpawn), MEMBER(SpawnPoints), MEMBER(zuzodiSwordTemplate),
                MEMBER(zuzodiBattlemodeTemplate), MEMBER(duplicateTemplate), MEMBER(duplicateTarget),
                MEMBER(healingStation), MEMBER(rootsElevateTime), MEMBER(rootsFinalY),
                MEMBER(rootsFinalRotY));
    // The numbers given to TimeEvent, WalkTo and the spoken lines have their handlers in these two
    // lists, those defined in ls_zeru02_fight.cpp included. Keep number and handler name in step
    // when renumbering.
    type.Handlers(MEMBER(Event000), MEMBER(EndEvent), MEMBER(Event1), MEMBER(Event1002), MEMBER(Event2),
                  MEMBER(Event3), MEMBER(Event1000), MEMBER(Event1001), MEMBER(Event4), MEMBER(Event5),
                  MEMBER(Event6), MEMBER(Event7), MEMBER(Event8), MEMBER(Event9), MEMBER(Event90001),
                  MEMBER(Event90002), MEMBER(DlgEvent90003), MEMBER(DlgEvent90004), MEMBER(Event90005),
                  MEMBER(Event90010), MEMBER(Event10), MEMBER(Event11), MEMBER(Event12), MEMBER(Event13),
                  MEMBER(Event13001));
    type.Handlers(MEMBER(Event14), MEMBER(Event15), MEMBER(Event16001), MEMBER(Event16),
                  MEMBER(OnEnteredBarrier), MEMBER(Event20), MEMBER(Event21), MEMBER(Event22),
                  MEMBER(Event23), MEMBER(Event24), MEMBER(Event25), MEMBER(Event26), MEMBER(Event27),
                  MEMBER(DuplicateEvent), MEMBER(Event9000), MEMBER(OnFinalBossDie), MEMBER(Event10000),
                  MEMBER(Event10001), MEMBER(EventHealingStation));
}
REGISTER_COMPONENT(LS_Zeru02);

void LS_Zeru02::OnStart() {
    StoryScript::OnStart();
    // Taken before anything moves the roots. StepRoots blends from these two values at each step,
    // so they must stay the starting pose and not follow the roots.
    initialPosY = roots->LocalPosition().y;
    initialRotY = EulerAnglesOf(roots->LocalRotation()).y;
}

void LS_Zeru02::OnStep() {
    StoryScript::OnStep();
    // The three steps are called throughout the level and each returns at once while its own
    // switch is off: lightningCycle, a negative rootsElevateTimer, battleCycle.
    StepLightningCycle();
    StepRoots();
    StepShieldStage();
}

// Until EndEvent calls this, zuzodiCC is empty, so code that can run earlier, such as Thing, has
// to test it. Event27 sets both references itself when the battle form takes over.
void LS_Zeru02::UpdatePC() {
    zuzodiCC = zuzodiSC->GetComponent<CharController>();
}

void LS_Zeru02::PlayersPlay(Name state) {
    for (const Ref<CharController>& hero : Players()) hero->ForcePlayAnimation(state);
}

// Type 0 is the blue crackle, type 1 the column's green. Drawn from the second point to the first.
Ref<GameObject> LS_Zeru02::DrawLightning(Lightning type, const Vec3& first, const Vec3& second,
                                         float lifetime) {
    // Small also serves for the long arc to the mage and for the sword's bolt; the name picks the
    // look, not the length. The result is empty if no lightning was spawned.
    const Template& look = type == Lightning::Small ? smallLightningSfx : greenLightningSfx;
    const Ref<FXLightningEffect> lightning = ::SpawnLightning(look, {second, first, lifetime, 1, 0.5f});
    return lightning ? Ref<GameObject>(&lightning->Object()) : Ref<GameObject>();
}

void LS_Zeru02::Event000() {
    STANDARD_DIE_HANDLING();
}

// The heroes have reached him.
void LS_Zeru02::EndEvent() {
    UpdatePC();
    LevelSettings::BeginScript(true);
    WalkTo(Player(0), PLAYER1_PLACE, ARRIVED);
    if (Player(1)) WalkTo(Player(1), PLAYER2_PLACE, ARRIVED);
    endCollider->SetActive(false);
    // The old music takes one second to fade out, and the timer below changes the track when that
    // second is over, so the new one starts from silence and rises.
    LevelSettings::SetMusicVolumePerc(0, 1);
    TimeEvent(1, [this] {
        PlayMusic(suspenceMusic);
        LevelSettings::SetMusicVolumePerc(100, 1);
    });
}

// The game's count of players, not the characters present: the scene waits for both of a pair.
void LS_Zeru02::Event1() {
    // The equality lets the scene go on once, at the arrival that completes the count: the first
    // in a game for one, the second in a game for two.
    if (++allReached1 == Persistence::GetNumPlayers()) TimeEvent(0.1f, 1002);
}

void LS_Zeru02::Event1002() {
    for (const Ref<CharController>& hero : Players()) Puppet(hero)->Rotate(1);
    PlayLine(LocMID::MM_ZERU_100, MAGE_LINE_DELAY, 2);
}

void LS_Zeru02::Event2() {
    zuzodiCC->ForcePlayAnimation("Special_ZuzodiArchTurn");
    TimeEvent(2, 3);
}

void LS_Zeru02::Event3() {
    zuzodiCC->ForcePlayAnimation("Special_ZuzodiArchSpecialCast00");
    // With this event at 0 seconds, the flashes light at 1 and are full at 1.2, start to fade at 2
    // and are dark at 2.5. Event4 switches them off at 3, after the fade has run out.
    TimeEvent(1, 1000);
    TimeEvent(3, 4);
}

void LS_Zeru02::Event1000() {
    QarnResources::PlaySound(LibSoundEffect::MagicWeirdfield, CAST_VOLUME);
    for (const Ref<SfxShaderWrapper>& flash : castSfx) flash->Object().SetActive(true);
    FadeAll(castSfx, CAST_FADE_IN, 1);
    TimeEvent(1, 1001);
}

void LS_Zeru02::Event1001() {
    FadeAll(castSfx, CAST_FADE_OUT, -1);
}

void LS_Zeru02::Event4() {
    for (const Ref<SfxShaderWrapper>& flash : castSfx) flash->Object().SetActive(false);
    PlayLines({LocMID::MM_ZERU_101, LocMID::MM_ZERU_102, LocMID::MM_ZERU_103, LocMID::MM_ZERU_104,
               LocMID::MM_ZERU_105, LocMID::MM_ZERU_106},
              MAGE_LINE_DELAY, 5);
}

void LS_Zeru02::Event5() {
    zuzodiCC->ForcePlayAnimation("Special_ZuzodiArchToBattlemode");
    // Both timers count from here: the crystals close at 2 seconds and he begins to float at 5,
    // three seconds after the heroes are caught.
    TimeEvent(2, 6);
    TimeEvent(5, 7);
}

// A crystal closes round each hero, player 1's first.
void LS_Zeru02::Event6() {
    zuzodiCC->GetComponent<AIController>()->ParentCharacterIsHurt();
    for (const Ref<CharController>& hero : Players()) {
        const Vec3 at = hero->Object().LocalPosition();
        const Ref<GameObject> crystal = World::Instantiate(crystalTemplate, LevelSettings::SPT());
        crystal->SetLocalPosition({at.x, CRYSTAL_HEIGHT, at.z});
        // Kept because Event10, Event11 and Event12 work on the same crystals in turn; Event13001
        // destroys them and empties the list.
        crystalInstances.push_back(crystal);
    }
    QarnResources::PlaySound(LibSoundEffect::MagicCrystalize, CRYSTALLIZE_VOLUME);
}

void LS_Zeru02::Event7() {
    zuzodiCC->physComp->LevitateEffect = true;
    TimeEvent(1.5f, 8);
}

void LS_Zeru02::Event8() {
    for (const Ref<SfxShaderWrapper>& cone : coneSfx) cone->Object().SetActive(true);
    FadeAll(coneSfx, CONE_FADE, 1);
    zuzodiCC->ForcePlayAnimation("Special_ZuzodiArchToMeditate");
    TimeEvent(1.5f, 9);
}

void LS_Zeru02::Event9() {
    // The crackling goes on under the spirit's lines and the dialogue, however long the player
    // takes to answer, until Event13 switches it off.
    lightningCycle = true;
    TimeEvent(3, 90001);
}

void LS_Zeru02::Event90001() {
    PlayLines({LocMID::MM_ZERU_ANC_001, LocMID::MM_ZERU_ANC_002, LocMID::MM_ZERU_ANC_003}, SPIRIT_LINE_DELAY,
              90002);
}

void LS_Zeru02::Event90002() {
    // The numbers pick DlgEvent90003 and DlgEvent90004. No timer is set here, so the chain rests
    // until an answer is chosen.
    GUIDriver::ShowDialogue({{90003, LocMID::MM_ZERU_ANC_004, "How can I defeat him?"},
                             {90004, LocMID::MM_ZERU_ANC_005, "Can you help me?"}},
                            "");
}

// Asking how to win him earns one line more; both answers lead to the spirit's offer.
void LS_Zeru02::DlgEvent90003() {
    PlayLine(LocMID::MM_ZERU_ANC_006, SPIRIT_LINE_DELAY);
    // Called directly and not as the line's follow-up, so the spirit's next lines are requested
    // right behind this one.
    Event90005();
}

void LS_Zeru02::DlgEvent90004() {
    Event90005();
}

void LS_Zeru02::Event90005() {
    PlayLines(
        {LocMID::MM_ZERU_ANC_007, LocMID::MM_ZERU_ANC_008, LocMID::MM_ZERU_ANC_009, LocMID::MM_ZERU_ANC_010},
        SPIRIT_LINE_DELAY);
    // The one request here with a follow-up: 90010 comes after this last line, and the earlier
    // ones move nothing on.
    PlayLine(LocMID::MM_ZERU_ANC_011, SPIRIT_LAST_LINE_DELAY, 90010);
}

void LS_Zeru02::Event90010() {
    TimeEvent(1, 10);
    PlayBossMusic(bossIntro, bossMusic);
}

// The crystals turn the island's green, tremble and break.
void LS_Zeru02::Event10() {
    // Child 0 carries the dissolve effect, while the BreakableObject that Event12 breaks sits on
    // the root. The crystal template has to keep that layout.
    for (const Ref<GameObject>& crystal : crystalInstances)
        crystal->Children().at(0)->GetComponent<Special_DissolveMagicCrystal>()->StartColorize();
    TimeEvent(4, 11);
}

void LS_Zeru02::Event11() {
    for (const Ref<GameObject>& crystal : crystalInstances)
        crystal->Children().at(0)->GetComponent<Special_DissolveMagicCrystal>()->shake = true;
    TimeEvent(1.5f, 12);
}

void LS_Zeru02::Event12() {
    // Breaking leaves the objects in the list. They are destroyed 3 seconds later in Event13001,
    // which leaves the pieces time to be seen.
    for (const Ref<GameObject>& crystal : crystalInstances)
        crystal->GetComponent<BreakableObject>()->Break(1);
    QarnResources::PlaySound(LibSoundEffect::CrystalCrack, CRACK_VOLUME);
    PlayersPlay("Special_NewSword");
    // The long arc and the fire are there by now. Even if the speech took no time, the timers from
    // Event9 to here add up to 3 + 1 + 4 + 1.5 = 9.5 seconds, against 2 for the arc and 5 for the
    // fire.
    World::Destroy(spawnedLightning);
    firePS->GetComponent<ParticleSystem>()->Stop();
    TimeEvent(1, 13);
    TimeEvent(3, 13001);
}

void LS_Zeru02::Event13() {
    lightningCycle = false;
    // Turns the direction only; the fade time set in Event8 is not touched here.
    for (const Ref<SfxShaderWrapper>& cone : coneSfx) cone->fadeDir = -1;
    PlayersPlay("Idle");
    TimeEvent(2, 14);
}

void LS_Zeru02::Event13001() {
    for (const Ref<GameObject>& crystal : crystalInstances) World::Destroy(crystal);
    crystalInstances.clear();
}

void LS_Zeru02::StepLightningCycle() {
    if (!lightningCycle || !zuzodiCC) return;
    smallLightningTimer += Clock::STEP;
    // Runs from 0 up to the big arc. After that -1 marks it as drawn, and the test keeps the timer
    // from counting back up, so there is one arc in the level.
    if (bigLightningDelay >= 0) bigLightningDelay += Clock::STEP;
    const Vec3 mage = zuzodiCC->Object().LocalPosition();
    if (smallLightningTimer > SMALL_LIGHTNING_EVERY) {
        // A direction anywhere in the x-y plane, with z left at the mage's. A quarter turn, for
        // example, sends the arc 1.5 straight up from a start that lies up to 0.5 above or below
        // him.
        const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
        const float rise = Random::Range(-0.5f, 0.5f);
        const Vec3 from = mage + Vec3(0, rise, 0);
        DrawLightning(Lightning::Small, from,
                      from + SMALL_LIGHTNING_LENGTH * Vec3(std::cos(angle), std::sin(angle), 0),
                      SMALL_LIGHTNING_SECONDS);
        // Set to zero and not reduced by the interval, so the small part of a step past 0.5 is
        // dropped and the arcs never bunch up.
        smallLightningTimer = 0;
    }
    if (bigLightningDelay > BIG_LIGHTNING_AFTER) {
        bigLightningDelay = -1;
        // With the mage at (0, 0, 0) the arc's ends are (0.5, 0.7, 0) and (5.5, 3.7, 0). They are
        // fixed when it is drawn and do not follow him.
        const Vec3 from = mage + BIG_LIGHTNING_FROM;
        spawnedLightning =
            DrawLightning(Lightning::Small, from, from + BIG_LIGHTNING_REACH, BIG_LIGHTNING_SECONDS);
        TimeEvent(FIRE_AFTER_BIG_LIGHTNING, [this] {
            firePS->SetActive(true);
            firePS->GetComponent<ParticleSystem>()->Play();
        });
    }
}

Ref<GameObject> LS_Zeru02::Thing(std::string_view name) const {
    // Follows whichever body he has at the moment, since Event27 points zuzodiCC at the battle
    // form.
    if (name == Fact::Mage) return zuzodiCC ? &zuzodiCC->Object() : nullptr;
    if (name == Fact::Barrier) return barrier;
    return SceneFacts::Thing(name);
}

SceneFacts::Objects LS_Zeru02::Things(std::string_view name) const {
    if (name == Fact::Warriors) return WarriorsOf(skelwars);
    return SceneFacts::Things(name);
}
