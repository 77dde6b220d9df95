/*
 * Plays an escort mission as a chain of timed scenes: a lightning duel, a storm, a confrontation
 * and a final fight. Handlers order walks, strikes and animations, then name the numbered event
 * that carries the chain on. Longer effects, such as the storm, the rising roots, the column's
 * countdown and the Weaver's casts, are switched on through a flag or timer and advanced by
 * OnStep. The Weaver and the mage of the duel are used in several scenes, so later handlers place
 * them or show them again before giving orders.
 */
#include "modes/scalable/ls_ruins01_scalable.h"

#include <utility>

#include "ai/ai_controller.h"
#include "ai/bosses/special_ord_vererud.h"
#include "ai/bosses/special_skelwar_script.h"
#include "ai/bosses/special_vererud.h"
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/fx_params.h"
#include "camera_fx/lightning.h"
#include "camera_fx/special_mana_column_script.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/waypoint.h"
#include "core/props/special_cart_victim.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "levels/story_script.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "text/localization.h"
#include "ui/gui_driver.h"

namespace {

// Numbered events: arrivals of scripted moves, timers and the ends of lines.
constexpr int WEAVER_STEPPED_UP = 1;
// The number picks the handler of the same number: a timer that ends with 2 leads to Event2, an
// arrival that reports 50 to Event50. Change a number and its handler's name together.
constexpr int SHIELD_LOWERED = 2;
constexpr int SECOND_EXCHANGE = 3;
constexpr int THREAT_SAID = 4;
constexpr int UNDER_THE_DOME = 10;
constexpr int MAGE_COMES = 50;
constexpr int WEAVER_AT_THE_KEEP = 51;
constexpr int HERO_IN_PLACE = 52;
constexpr int WEAVER_AT_THE_COLUMN = 53;
constexpr int PRAISE_SAID = 54;

const Name SHIELD_STATE("WeaverShield");
const Name SHIELD_STOP_STATE("WeaverShieldStop");
const Name REST_STATE("WeaverRest");
const Name IDLE_STATE("Idle");

constexpr float LINE_DELAY = 0.1f;
constexpr int SHIELD_FLASH = 0;

// The opening duel, in seconds from the mage's arrival and from the second exchange.
constexpr float FIRST_BOLT_CAST = 4.5f;
// The bolt lands 1.7 seconds after the cast at 4.5, the same gap as SECOND_BOLT_LANDS in the
// second exchange. If the cast moves, this must move with it, or the bolt and the mage's gesture
// come apart.
constexpr float FIRST_BOLT_LANDS = 6.2f;
constexpr float FIRST_SHIELD_DOWN = 7;
// Counted from the lowering of the shield, not from the mage's arrival, so Event2 comes at 7 + 1 =
// 8 seconds.
constexpr float AFTER_SHIELD = 1;
constexpr float SECOND_SPELL = 2.5f;
constexpr float SECOND_EXCHANGE_AFTER = 6.5f;
constexpr float SECOND_BOLT_LANDS = 1.7f;
constexpr float SECOND_SHIELD_DOWN = 2.5f;
constexpr float MAGE_LEAVES = 4;
constexpr float MAGE_GONE = 7;
/// He lands this far right of the mark when he goes: off the screen.
constexpr float FAR_AWAY = 25;
constexpr float FIELD_AFTER_REST = 1;
constexpr float STEP_UP = 3;
/// A bolt lands this far along x from the Weaver, on his shield.
constexpr float ON_THE_SHIELD = 1.65f;
constexpr float ON_THE_DOME = 3.5f;

// The storm
constexpr float DOME_CALL_AFTER = 1.5f;
constexpr float DOME_RISES_AFTER = 1.5f;
constexpr float DOME_FALLS_AFTER = 2.5f;
constexpr float REST_AFTER_STORM = 3.5f;
/// A bolt at a hero outside comes from far off to his right.
constexpr Vec3 STORM_SOURCE{33, 1, 0};
// The landing lies on the far side of the hero from the source: a hero at x 10 is struck by a bolt
// running from 43 to 8.35, so it passes across him instead of stopping short.
constexpr Vec3 STORM_LANDING{-ON_THE_SHIELD, 1, 0};
constexpr float STRIKE_VOLUME = 0.25f;

// A bolt and its side branch
constexpr float BOLT_VARIATION = 0.3f;
constexpr float BOLT_STEP = 0.4f;
constexpr float BOLT_SECONDS = 0.45f;
constexpr Vec3 BOLT_HEIGHT{0, 1, 0};
constexpr Vec3 BRANCH{-4, 4, 0};
constexpr Vec3 BRANCH_FLICKER{4, 4, 0};

// The confrontation at the keep
constexpr Vec3 FIRST_HERO_BEFORE_MAGE{-6, 0, 0};
constexpr Vec3 SECOND_HERO_BEFORE_MAGE{-7, 0, -1};
constexpr Vec3 FIRST_HERO_PAST_MAGE{13, 0, 0};
constexpr Vec3 SECOND_HERO_PAST_MAGE{12, 0, -1};
constexpr float MAGE_COMES_AFTER = 3.5f;
constexpr float WEAVER_COMES_AFTER = 3.5f;
constexpr float ROOTS_GROW_SECONDS = 1.2f;
// With 1.2 seconds of growth the roots climb about 2 * 1.2 = 2.4 units and turn about 190 * 1.2 =
// 228 degrees. The scene must place them that far below their final height.
constexpr float ROOTS_RISE_SPEED = 2;
constexpr float ROOTS_TURN_SPEED = 190;
constexpr float ROOTS_VOLUME = 0.4f;
constexpr float CAPTIVES_FREED_AFTER = 0.6f;
constexpr float MAGE_ROOTED_LEAVES = 5;
constexpr float MAGE_ROOTED_GONE = 6;
constexpr float TO_THE_COLUMN = 5.5f;
constexpr float PROTECT_ME_AFTER = 5.4f;
constexpr float CHANNEL_AFTER = 1.7f;
constexpr float CHANNEL_FREES_AFTER = 2.5f;
constexpr float GREEN_VARIATION = 0.4f;
constexpr float GREEN_STEP = 0.6f;
// Far longer than the column's 60 seconds, so the green bolt does not run out by itself;
// BreakColumn ends it by setting its lifetime to 0.
constexpr float FOREVER = 999999;
constexpr int CAPTIVE_HELD = 0;
constexpr int CAPTIVE_FREED = 1;

// The final fight
constexpr float COLUMN_BROKEN_VOLUME = 0.35f;
constexpr float PHANTOMS_GONE_AFTER = 1.5f;
constexpr float IDLE_AFTER_DEATH = 1.5f;
constexpr float PRAISE_AFTER = 4;

/// Only what is seen draws from this: the flicker of a bolt's branch.
RandomGenerator flicker;

// A turn about x leaves the x part alone and swings only height and depth. BRANCH {-4, 4, 0}
// turned by 180 degrees becomes {-4, -4, 0}, so a random angle puts the branch's end somewhere on
// a circle of radius 4.
Vec3 TurnAboutX(const Vec3& v, float degrees) {
    return AngleAxis(degrees, Axis::Right) * v;
}

void Show(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects)
        if (object) object->SetActive(shown);
}

// A missing voice source or clip is logged and the line is skipped. The scenes do not stall on it,
// since no event waits for a clip played this way; lines that must raise an event go through
// PlayLine instead.
void PlayVoice(const char* clip) {
    const Ref<AudioSource> voice = LevelSettings::GetVoiceAudioSource();
    const std::string path = Localization::GetAudioFolder() + clip;
    if (!voice || !AudioClip::Exists(path)) return Log::Error("can't find audioclip {}", path);
    voice->PlayOneShot(Asset<AudioClip>(path));
}

}  // namespace

void LS_Ruins01Scalable::Describe(TypeInfo<LS_Ruins01Scalable>& type) {
    type.Inherits<ScalableLevelScript>();
    // Running state such as rootsTimer, savedWP and inTheDomeA is not listed here; it starts from
    // the defaults in the class.
    type.Fields(MEMBER(weaverCC), MEMBER(weaverSC), MEMBER(weaverAI), MEMBER(zuzodiSC),
                MEMBER(zuzodiActualBoss), MEMBER(tpMarkEntry), MEMBER(tpMark2), MEMBER(weaverField),
                MEMBER(weaverBigDome), MEMBER(lightningTemplate), MEMBER(lightningGreenTemplate),
                MEMBER(lightningVirtualWpn), MEMBER(lightningVirtualAttack), MEMBER(finalDudes),
                MEMBER(finalRoots), MEMBER(finalEnemeies), MEMBER(columnGO), MEMBER(staffEmitter),
                MEMBER(manaColumn), MEMBER(lightningCrackleAS), MEMBER(rootsSound),
                MEMBER(columnBrokenSound));
    type.Handlers(MEMBER(Event000), MEMBER(Event1), MEMBER(Event2), MEMBER(Event3), MEMBER(Event4),
                  MEMBER(WeaverDomeSeq), MEMBER(Event10), MEMBER(OnTriggerEnterDome),
                  MEMBER(OnTriggerExitDome), MEMBER(EndCinematicEvent), MEMBER(Event50), MEMBER(Event51),
                  MEMBER(WeaverRootsEvent), MEMBER(Event52), MEMBER(Event53), MEMBER(OnFinalBossDie),
                  MEMBER(Event54));
}
REGISTER_COMPONENT(LS_Ruins01Scalable);

void LS_Ruins01Scalable::Validate() const {
    ScalableLevelScript::Validate();
    // The handlers use these references without checking them, so a scene that leaves one out must
    // be caught here. The Weaver's field and the crackle sound are optional and are tested at each
    // use.
    if (!weaverCC || !weaverSC || !weaverAI) Complain("the Weaver needs his character, puppet and brain");
    // MageTeleport asks for this component and uses it at once, with no test of its own.
    if (!zuzodiSC || !zuzodiSC->GetComponent<Special_Vererud>())
        Complain("the mage of the duel must teleport");
    if (!zuzodiActualBoss || !zuzodiActualBoss->GetComponent<Special_OrdVererud>())
        Complain("the mage of the final fight must teleport");
    if (!tpMarkEntry || !tpMark2 || !columnGO || !staffEmitter || !manaColumn || !weaverBigDome)
        Complain("the marks, the column and the dome are all needed");
    // Event52 and BreakColumn walk this list without null checks and call AppearBack on each
    // entry, so an empty slot or a phantom without the script would fail in the middle of the
    // fight.
    for (const Ref<GameObject>& phantom : finalEnemeies) {
        if (!phantom || !phantom->GetComponent<Special_SkelwarScript>())
            Complain("the column's guards must be phantoms that can fade");
    }
}

void LS_Ruins01Scalable::OnStart() {
    ScalableLevelScript::OnStart();
    // A scene's shown or hidden state is only its look: the script decides when each of these appears.
    if (weaverField) weaverField->SetActive(false);
    if (weaverBigDome) weaverBigDome->SetActive(false);
    // There are two mage objects. This one stays hidden until the mage of the duel has left the
    // keep, so that both are not seen at once.
    if (zuzodiActualBoss) zuzodiActualBoss->SetActive(false);
    Show(finalDudes, false);
    Show(finalRoots, false);
    Show(finalEnemeies, false);
}

void LS_Ruins01Scalable::OnStep() {
    // The base step runs first, so whatever it does to the Weaver's brain or puppet is overruled
    // by the two lines that follow in the same step.
    ScalableLevelScript::OnStep();
    // Script mode's end hands every puppet back to its brain; he must never have one.
    if (weaverAI) weaverAI->SetEnabled(false);
    if (weaverSC) weaverSC->SetEnabled(true);

    if (secondspawned) {
        // The branch keeps its start on the main bolt and has its far end thrown to a new random
        // angle every step, which makes it flicker. The new target shows only once UpdatePositions
        // has run.
        secondspawned->target = secondspawned->start + TurnAboutX(BRANCH_FLICKER, flicker.Range(0.f, 360.f));
        secondspawned->UpdatePositions();
    }
    if (lightningSeq) StepStorm();
    // This and StepColumn are called on every step and return at once while their timers are not
    // positive, so a handler starts either of them just by setting its timer.
    StepRoots();
    TrackLightnings();
    StepColumn();
    if (weaverFinalActive) StepWeaverCasts();
}

Ref<CharController> LS_Ruins01Scalable::FinalMage() const {
    return zuzodiActualBoss ? zuzodiActualBoss->GetComponent<CharController>() : nullptr;
}

void LS_Ruins01Scalable::WeaverPlay(Name state) {
    weaverCC->ForcePlayAnimation(state);
}

// Only x changes; height and depth stay as they were. With the camera at x 40 he is put at 27.5,
// and the usual walk of 3 then brings him to 30.5. Callers must read his position after this call,
// or the walk would start from his old place. The idle pose and the hidden field clear what his
// last rest left on him.
void LS_Ruins01Scalable::PutWeaverOffscreen() {
    GameObject& weaver = weaverCC->Object();
    Vec3 at = weaver.Position();
    at.x = CameraParentBehavior::Instance->Object().Position().x - OFFSCREEN_LEFT;
    weaver.SetPosition(at);
    WeaverPlay(IDLE_STATE);
    if (weaverField) weaverField->SetActive(false);
}

// Facing and landing are set before the strike, because the strike is the teleport itself and
// needs both ready.
void LS_Ruins01Scalable::MageTeleport(bool faceRight, float x) {
    zuzodiSC->Rotate(faceRight ? 1 : -1);
    zuzodiSC->GetComponent<Special_Vererud>()->SetTeleportMarker(x);
    zuzodiSC->Strike(MAGE_TELEPORT);
}

void LS_Ruins01Scalable::DoLightning(Ref<CharController> target, bool fromMage, float xOffset) {
    const Vec3 mage = LevelPositionOf(zuzodiSC->Object());
    // Without the mage the bolt starts 25 to the right of the Weaver, whoever the target is; its
    // height and depth still come from the mage's object. For a Weaver at x 10 the dome bolt runs
    // from 35 to 13.5.
    const float sourceX = fromMage ? mage.x : LevelPositionOf(weaverCC->Object()).x + FAR_AWAY;
    const Vec3 source{sourceX, mage.y + 1, mage.z};
    const Vec3 landing = LevelPositionOf(target->Object()) + Vec3(xOffset, 0, 0) + BOLT_HEIGHT;
    firstspawned =
        SpawnLightning(lightningTemplate, {source, landing, BOLT_SECONDS, BOLT_STEP, BOLT_VARIATION});
    // The side branch begins where the main bolt lands, and both last equally long. The reference
    // is kept so that OnStep can make it flicker.
    secondspawned =
        SpawnLightning(lightningTemplate, {landing, landing + TurnAboutX(BRANCH, flicker.Range(0.f, 360.f)),
                                           BOLT_SECONDS, BOLT_STEP, BOLT_VARIATION});
}

// ---- The opening duel ----

void LS_Ruins01Scalable::Event000() {
    LevelSettings::BeginScript(true);
    // Only the Weaver's walk carries an event number. The heroes step up beside him, but the duel
    // begins on his arrival and does not wait for theirs.
    StoryScript::WalkTo(weaverSC, weaverCC->Object().LocalPosition() + Vec3(STEP_UP, 0, 0),
                        WEAVER_STEPPED_UP);
    for (const Ref<CharController>& hero : StoryScript::Players())
        StoryScript::WalkTo(hero, hero->Object().LocalPosition() + Vec3(STEP_UP, 0, 0));
    STANDARD_DIE_HANDLING();
}

// The mage arrives and strikes; the Weaver's shield takes it.
void LS_Ruins01Scalable::Event1() {
    MageTeleport(false, tpMarkEntry->LocalPosition().x);
    // All three timers here count from the mage's teleport, not from one another. The shield goes
    // up at the moment of the cast, 1.7 seconds before the bolt reaches it.
    TimeEvent(FIRST_BOLT_CAST, [this] {
        zuzodiSC->Strike(MAGE_LIGHTNING);
        WeaverPlay(SHIELD_STATE);
    });
    TimeEvent(FIRST_BOLT_LANDS, [this] {
        weaverCC->Object().Broadcast("SpawnFXEvent", FXParams{SHIELD_FLASH, weaverCC->Facing(), {}},
                                     Delivery::Optional);
        DoLightning(weaverCC, true, ON_THE_SHIELD);
    });
    TimeEvent(FIRST_SHIELD_DOWN, [this] {
        WeaverPlay(SHIELD_STOP_STATE);
        TimeEvent(AFTER_SHIELD, SHIELD_LOWERED);
    });
}

// He answers twice.
void LS_Ruins01Scalable::Event2() {
    weaverSC->Strike(WEAVER_BOLT);
    // The second spell follows at 2.5 seconds and the next exchange at 6.5, which leaves 4 seconds
    // for the lightning to play out before the mage strikes back.
    TimeEvent(SECOND_SPELL, [this] { weaverSC->Strike(WEAVER_LIGHTNING); });
    TimeEvent(SECOND_EXCHANGE_AFTER, SECOND_EXCHANGE);
}

// Another bolt on the shield, and the mage is gone.
void LS_Ruins01Scalable::Event3() {
    zuzodiSC->Strike(MAGE_LIGHTNING);
    WeaverPlay(SHIELD_STATE);
    TimeEvent(SECOND_BOLT_LANDS, [this] {
        weaverCC->Object().Broadcast("SpawnFXEvent", FXParams{SHIELD_FLASH, weaverCC->Facing(), {}},
                                     Delivery::Optional);
        DoLightning(weaverCC, true, ON_THE_SHIELD);
    });
    TimeEvent(SECOND_SHIELD_DOWN, [this] { WeaverPlay(SHIELD_STOP_STATE); });
    // He teleports off to the right at 4 seconds and is switched off at 7, so the teleport has 3
    // seconds to play before his object goes. Event50 switches the same object on again at the
    // keep.
    TimeEvent(MAGE_LEAVES, [this] { MageTeleport(true, tpMarkEntry->LocalPosition().x + FAR_AWAY); });
    TimeEvent(MAGE_GONE, [this] {
        zuzodiSC->Object().SetActive(false);
        PlayLine(LocMID::MM_TOWN_WEAVER_WENEEDTOTAKECARE, LINE_DELAY, THREAT_SAID);
    });
}

void LS_Ruins01Scalable::Event4() {
    LevelSettings::EndScript();
    GUIDriver::BlinkGoSprite();
    WeaverPlay(REST_STATE);
    TimeEvent(FIELD_AFTER_REST, [this] {
        if (weaverField) weaverField->SetActive(true);
    });
}

// ---- The storm ----

void LS_Ruins01Scalable::WeaverDomeSeq(Ref<Waypoint> wp) {
    // Kept because the waypoint stays blocked for the whole storm: StepStorm releases it when the
    // dome falls, and Holds reads it to tell whether a storm is on.
    savedWP = wp;
    PutWeaverOffscreen();
    StoryScript::WalkTo(weaverSC, weaverCC->Object().LocalPosition() + Vec3(STEP_UP, 0, 0), UNDER_THE_DOME);
    TimeEvent(DOME_CALL_AFTER, [] { PlayVoice("Levels/ZeruCamp/hurryunderthedome"); });
}

void LS_Ruins01Scalable::Event10() {
    WeaverPlay(SHIELD_STATE);
    TimeEvent(DOME_RISES_AFTER, [this] {
        // It rises about him, wherever the camera had let him walk in.
        Vec3 at = weaverBigDome->Position();
        at.x = weaverCC->Object().Position().x;
        weaverBigDome->SetPosition(at);
        weaverBigDome->SetActive(true);
        // From here OnStep runs the storm. The bolts fall about 1, 3.5 and 6 seconds after the
        // dome rises, which is the time the heroes have to get inside. The count must return to 0,
        // or an earlier storm would end this one at once.
        lightningSeq = true;
        lightningSeqTimer = STORM_FIRST_BOLT;
        lightningSeqCount = 0;
    });
}

void LS_Ruins01Scalable::OnTriggerEnterDome(Ref<Collider> other) {
    const Ref<CharController> hero = other ? other->GetComponent<CharController>() : nullptr;
    // Only player heroes with an id below 2 are recorded, since the array has two slots; enemies
    // and other colliders that enter are ignored.
    if (hero && hero->IsCharPlayer() && hero->GetPlayerID() < 2) inTheDomeA.at(hero->GetPlayerID()) = true;
}

void LS_Ruins01Scalable::OnTriggerExitDome(Ref<Collider> other) {
    const Ref<CharController> hero = other ? other->GetComponent<CharController>() : nullptr;
    if (hero && hero->IsCharPlayer() && hero->GetPlayerID() < 2) inTheDomeA.at(hero->GetPlayerID()) = false;
}

void LS_Ruins01Scalable::StepStorm() {
    // The count is tested before the timer, so the storm closes on the step after its third bolt.
    // The flag is cleared first, which keeps the closing timers from being set again on the next
    // step.
    if (lightningSeqCount >= STORM_BOLTS) {
        lightningSeq = false;
        TimeEvent(DOME_FALLS_AFTER, [this] {
            WeaverPlay(SHIELD_STOP_STATE);
            weaverBigDome->SetActive(false);
            // The way onward opens together with the fall of the dome, about 8.5 seconds after it
            // rose. The inside flags are cleared as well, so nobody still counts as sheltered once
            // the dome is gone.
            if (savedWP) savedWP->ScriptBlocked = false;
            inTheDomeA = {false, false};
        });
        TimeEvent(REST_AFTER_STORM, [this] {
            WeaverPlay(REST_STATE);
            TimeEvent(FIELD_AFTER_REST, [this] {
                if (weaverField) weaverField->SetActive(true);
            });
        });
        return;
    }
    lightningSeqTimer -= Clock::STEP;
    if (lightningSeqTimer >= 0) return;
    // The wait restarts from the full interval, so the small overshoot below zero is dropped and
    // the gap between bolts can be a step longer than 2.5 seconds.
    lightningSeqTimer = STORM_BOLT_INTERVAL;
    ++lightningSeqCount;
    StrikeStorm();
}

// Each bolt strikes the first hero outside the dome, or else falls harmlessly on the dome itself.
void LS_Ruins01Scalable::StrikeStorm() {
    const Asset<AudioClip> strike = QarnResources::GetSoundEffect(LibSoundEffect::LightningStrike);
    for (int id = 0; id < Persistence::GetNumPlayers(); ++id) {
        LevelSettings::PlaySound(strike, STRIKE_VOLUME);
        const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(id);
        // A hero who is absent or sheltered is passed over, and the search goes on with the next
        // player.
        if (!hero || inTheDomeA.at(id)) continue;
        const Vec3 at = LevelPositionOf(hero->Object());
        SpawnLightning(lightningTemplate,
                       {at + STORM_SOURCE, at + STORM_LANDING, BOLT_SECONDS, BOLT_STEP, BOLT_VARIATION});
        HitReaction reaction = HitReaction::Hit;
        // The hit has no attacker behind it; its weapon and attack numbers come from the scene's
        // settings, and it counts as magic.
        hero->ReceiveHit(nullptr, lightningVirtualWpn, lightningVirtualAttack, UNNUMBERED_HIT, -1,
                         HitFlags::Magic, reaction);
        // One bolt strikes one hero. If both stand outside, player 0 is found first and takes it.
        return;
    }
    DoLightning(weaverCC, false, ON_THE_DOME);
}

// ---- The confrontation at the keep ----

void LS_Ruins01Scalable::EndCinematicEvent() {
    // The exchange returns the old value while setting the flag: the first call gets false and
    // goes on, and every later one gets true and leaves.
    if (std::exchange(keepReached, true)) return;
    LevelSettings::BeginScript(true);
    for (const Ref<GameObject>& captive : finalDudes) {
        captive->SetActive(true);
        if (const auto figure = captive->GetComponent<Special_CartVictim>()) figure->ManualPlay(CAPTIVE_HELD);
    }
    Show(finalRoots, true);
    const Vec3 mark = tpMark2->LocalPosition();
    for (const Ref<CharController>& hero : StoryScript::Players()) {
        const bool first = hero == StoryScript::Player(0);
        // The heroes stop short of the mark, on its left: with the mark at x 100 they go to 94 and
        // 93, the second a little apart in depth. These walks report nothing; the timer below
        // brings the mage after 3.5 seconds whether or not they have arrived.
        StoryScript::WalkTo(hero, mark + (first ? FIRST_HERO_BEFORE_MAGE : SECOND_HERO_BEFORE_MAGE));
    }
    TimeEvent(MAGE_COMES_AFTER, MAGE_COMES);
}

void LS_Ruins01Scalable::Event50() {
    zuzodiSC->Object().SetActive(true);
    StoryScript::TakeControl(zuzodiSC);
    const float landing = tpMark2->LocalPosition().x;
    // The mage reads his range from the scene as he wakes, which would undo a landing pinned now.
    NextFrameEvent([this, landing] { MageTeleport(false, landing); });
    TimeEvent(WEAVER_COMES_AFTER, [this] {
        PutWeaverOffscreen();
        StoryScript::WalkTo(weaverSC, weaverCC->Object().LocalPosition() + Vec3(STEP_UP, 0, 0),
                            WEAVER_AT_THE_KEEP);
    });
}

void LS_Ruins01Scalable::Event51() {
    // No timer is set here: the scene goes on when WeaverRootsEvent is raised, so the roots must
    // not be started from this handler too.
    weaverSC->Strike(WEAVER_ROOTS);
}

// The roots rise about the mage and his captives.
void LS_Ruins01Scalable::WeaverRootsEvent() {
    // Setting the timer is what starts the roots moving; StepRoots does the rest.
    rootsTimer = ROOTS_GROW_SECONDS;
    LevelSettings::PlaySound(rootsSound, ROOTS_VOLUME);
    TimeEvent(CAPTIVES_FREED_AFTER, [this] {
        for (const Ref<GameObject>& captive : finalDudes) {
            if (const auto figure = captive->GetComponent<Special_CartVictim>())
                figure->ManualPlay(CAPTIVE_FREED);
        }
    });
    TimeEvent(MAGE_ROOTED_LEAVES, [this] { MageTeleport(true, tpMarkEntry->LocalPosition().x + FAR_AWAY); });
    TimeEvent(MAGE_ROOTED_GONE, [this] {
        // The mage of the duel gives way to the one who can be fought. The new one is taken under
        // control at once, so he does not act before the script ends.
        zuzodiSC->Object().SetActive(false);
        zuzodiActualBoss->SetActive(true);
        StoryScript::TakeControl(FinalMage());
        // Cleared before the walks are ordered, so that Event52 counts only arrivals from this
        // walk.
        arrived = 0;
        const Vec3 mark = tpMark2->LocalPosition();
        for (const Ref<CharController>& hero : StoryScript::Players()) {
            const bool first = hero == StoryScript::Player(0);
            StoryScript::WalkTo(hero, mark + (first ? FIRST_HERO_PAST_MAGE : SECOND_HERO_PAST_MAGE),
                                HERO_IN_PLACE);
        }
    });
}

void LS_Ruins01Scalable::StepRoots() {
    if (rootsTimer <= 0) return;
    rootsTimer -= Clock::STEP;
    for (const Ref<GameObject>& root : finalRoots) {
        if (!root) continue;
        root->SetLocalPosition(root->LocalPosition() + Vec3(0, ROOTS_RISE_SPEED * Clock::STEP, 0));
        root->SetLocalRotation(root->LocalRotation() * AngleAxis(ROOTS_TURN_SPEED * Clock::STEP, Axis::Up));
    }
}

void LS_Ruins01Scalable::Event52() {
    // Each hero's arrival raises this event. With two players the first brings the count to 1 and
    // returns, and the second brings it to 2 and lets the scene go on.
    if (++arrived < Persistence::GetNumPlayers()) return;
    arrived = 0;
    Show(finalDudes, false);
    Show(finalRoots, false);
    for (const Ref<GameObject>& phantom : finalEnemeies) {
        phantom->SetActive(true);
        // The phantoms stand as puppets until Event53 ends the script, which gives them back to
        // their brains just as the countdown starts.
        StoryScript::TakeControl(phantom->GetComponent<CharController>());
    }
    PutWeaverOffscreen();
    Vec3 at = weaverCC->Object().LocalPosition();
    // Depth is changed while he is still off the screen, so the shift is not seen, and the walk
    // then runs along the new depth. He starts 12.5 left of the camera and walks 5.5, ending 7
    // left of where it stood.
    at.z = CHANNEL_DEPTH;
    weaverCC->Object().SetLocalPosition(at);
    StoryScript::WalkTo(weaverSC, at + Vec3(TO_THE_COLUMN, 0, 0), WEAVER_AT_THE_COLUMN);
    TimeEvent(PROTECT_ME_AFTER, [] { PlayVoice("Levels/ZeruCamp/protectme"); });
}

// He binds the column with his staff's green lightning, and the fight is on.
void LS_Ruins01Scalable::Event53() {
    WeaverPlay(SHIELD_STATE);
    TimeEvent(CHANNEL_AFTER, [this] {
        finalLightningSpawned = SpawnLightning(
            lightningGreenTemplate, {LevelPositionOf(*staffEmitter), LevelPositionOf(*columnGO), FOREVER,
                                     GREEN_STEP, GREEN_VARIATION});
        trackLightning = true;
        if (lightningCrackleAS) lightningCrackleAS->Play();
    });
    TimeEvent(CHANNEL_FREES_AFTER, [this] {
        // The lightning appears at 1.7 seconds and control returns at 2.5, so the heroes see the
        // column bound before they must fight. The countdown starts with the same call, which
        // gives them the full 60 seconds.
        LevelSettings::EndScript();
        finalColumnTimer = COLUMN_SECONDS;
    });
}

void LS_Ruins01Scalable::TrackLightnings() {
    if (!trackLightning || !finalLightningSpawned) return;
    // The staff moves with the Weaver's animation, so both ends are set again each step to keep
    // the bolt on it.
    MoveLightning(finalLightningSpawned, LevelPositionOf(*staffEmitter), LevelPositionOf(*columnGO));
}

// ---- The final fight ----

void LS_Ruins01Scalable::StepColumn() {
    if (finalColumnTimer <= 0) return;
    finalColumnTimer -= Clock::STEP;
    // Only the step that carries the timer to zero or below gets here; from the next one on, the
    // guard above returns first, so the column breaks once.
    if (finalColumnTimer <= 0) BreakColumn();
}

void LS_Ruins01Scalable::BreakColumn() {
    manaColumn->StartFade();
    if (lightningCrackleAS) lightningCrackleAS->Stop();
    if (finalLightningSpawned) finalLightningSpawned->lifetime = 0;
    const Ref<CharController> mage = FinalMage();
    mage->OverrideShields = false;
    // From this moment the mage can be hurt. The death handler is added in the same call, so the
    // first blow that can kill him already has its answer.
    mage->CantBeHurt = false;
    mage->OnDie.Add(this, &LS_Ruins01Scalable::OnFinalBossDie);
    LevelSettings::RegisterSpawnedCharacter(mage);
    mage->GetComponent<Special_OrdVererud>()->ResetMarkers();
    WeaverPlay(IDLE_STATE);
    weaverFinalActive = true;
    // Drawn now so that his first cast is 8 to 10 seconds away; the field's default of 0 would
    // have him strike at once.
    weaverFinalActiveTimer = DrawWeaverCast();
    weaverCC->CalculatedLevel = Level;
    LevelSettings::PlaySound(columnBrokenSound, COLUMN_BROKEN_VOLUME);
    for (const Ref<GameObject>& phantom : finalEnemeies) {
        // They were handed back to their brains when the fight began, so they are taken again here
        // to stop them fighting while they fade. They are hidden 1.5 seconds later.
        StoryScript::TakeControl(phantom->GetComponent<CharController>());
        phantom->GetComponent<Special_SkelwarScript>()->AppearBack();
    }
    TimeEvent(PHANTOMS_GONE_AFTER, [this] { Show(finalEnemeies, false); });
}

float LS_Ruins01Scalable::DrawWeaverCast() {
    return Random::Range(WEAVER_CAST_SHORTEST, WEAVER_CAST_LONGEST);
}

void LS_Ruins01Scalable::StepWeaverCasts() {
    weaverFinalActiveTimer -= Clock::STEP;
    if (weaverFinalActiveTimer > 0) return;
    weaverFinalActiveTimer = DrawWeaverCast();
    weaverSC->Strike(WEAVER_LIGHTNING);
}

void LS_Ruins01Scalable::OnFinalBossDie() {
    // Stops the casts before the closing scene, in which the Weaver should only stand and speak.
    weaverFinalActive = false;
    LevelSettings::BeginScript(true);
    TimeEvent(IDLE_AFTER_DEATH, [this] { WeaverPlay(IDLE_STATE); });
    // The mission is won only when this line ends: PRAISE_SAID leads to Event54, which calls
    // EndMission.
    TimeEvent(PRAISE_AFTER, [this] { PlayLine(LocMID::MM_TOWN_WEAVER_GOODJOB, LINE_DELAY, PRAISE_SAID); });
}

void LS_Ruins01Scalable::Event54() {
    EndMission(
        LocMID::MM_CGM_AssassinationReward,
        "You've stopped the mage, who tried to enter the Ijmerian Temple. Now secrets of the Old Temple is "
        "safe again!");
}

Ref<GameObject> LS_Ruins01Scalable::Thing(std::string_view name) const {
    if (name == Fact::Weaver) return weaverCC ? &weaverCC->Object() : nullptr;
    if (name == Fact::FinalMage) return FinalMage() ? &FinalMage()->Object() : nullptr;
    return SceneFacts::Thing(name);
}

SceneFacts::Objects LS_Ruins01Scalable::Things(std::string_view name) const {
    if (name == Fact::Phantoms) return finalEnemeies;
    return SceneFacts::Things(name);
}

bool LS_Ruins01Scalable::Holds(std::string_view name) const {
    // False before the storm, when no waypoint has been saved, and false again once the dome has
    // fallen, since savedWP stays set but is no longer blocked.
    if (name == Fact::StormComing) return savedWP && savedWP->ScriptBlocked;
    return SceneFacts::Holds(name);
}
