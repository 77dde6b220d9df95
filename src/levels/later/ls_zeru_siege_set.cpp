/*
 * Leads from the talk with the axeman to the start of the ride. Numbers carry control from step to
 * step: the one given to PlayLine, TimeEvent or RunTo picks an Event, and a chosen option's id
 * picks a DlgEvent. Saying yes ends the talk in Event101, which swaps the talk object for the
 * cart. From there ClimbEvent queues each hero in transitions, StepClimbs glides them up and
 * counts them in inPlace, and when the count reaches the number of players the launch follows
 * through Event1000 and Event1001.
 */
#include "levels/later/ls_zeru_siege_set.h"

#include "camera_fx/camera_script.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "players/player_controller.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr int CAMP_MENU = 1;
constexpr int RAMMER_MENU = 2;
constexpr int OFFER_MENU = 3;
constexpr int TALK_OVER = 100;
constexpr int ACCEPTED = 101;
constexpr int SECOND_PLAYER_AT_THE_CART = 990;
constexpr int LAUNCH = 1000;
constexpr int STRIKE = 1001;
constexpr float CLIMB_SECONDS = 0.7f;
constexpr float SEATED_WAIT = 0.5f;
/// Seconds from his blow to the black screen and the thud, and to the ride.
constexpr float BLACKOUT_AFTER = 0.5f;
constexpr float RIDE_AFTER = 1.5f;
constexpr float BLACKOUT_FADE_SECONDS = 0.05f;
constexpr float HIT_VOLUME = 0.5f;
const Vec3 SEATED_TURN{0, 90, 0};

}  // namespace

void LS_ZeruSiegeSet::Describe(TypeInfo<LS_ZeruSiegeSet>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(talkToAxeman), MEMBER(sitOntoCart), MEMBER(cartPosition), MEMBER(axemanCC),
                MEMBER(hitSound));
    type.Handlers(MEMBER(Event000), MEMBER(AxemanDialog), MEMBER(Event1), MEMBER(DlgEvent0), MEMBER(Event2),
                  MEMBER(DlgEvent1), MEMBER(DlgEvent2), MEMBER(Event3), MEMBER(DlgEvent3), MEMBER(DlgEvent4),
                  MEMBER(Event100), MEMBER(Event101), MEMBER(ClimbEvent), MEMBER(Event990),
                  MEMBER(EndLevelEvent), MEMBER(Event1000), MEMBER(Event1001), MEMBER(OnLeaveTown));
}
REGISTER_COMPONENT(LS_ZeruSiegeSet);

void LS_ZeruSiegeSet::Event000() {
    STANDARD_DIE_HANDLING();
    // A value of 1 or more counts as having accepted before; Event101 stores the 1.
    activated = static_cast<int>(Persistence::GetVar(sTalkedToAxeman)) > 0;
}

// Old riders are offered another ride at once, and so is a hero who has only just said no.
void LS_ZeruSiegeSet::AxemanDialog() {
    LevelSettings::BeginScript(true);
    if (activated) {
        PlayLine(LocMID::MM_GAWNSET_14, 0, OFFER_MENU);
    } else if (firstTalked) {
        PlayLine(LocMID::MM_GAWNSET_00, 0, OFFER_MENU);
    } else {
        PlayLine(LocMID::MM_GAWNSET_01, 0, CAMP_MENU);
    }
}

void LS_ZeruSiegeSet::Event1() {
    GUIDriver::ShowDialogue({{0, LocMID::MM_GAWNSET_01_1, "What are you doing here?"}}, "");
}

// The camp below, what it keeps, and the machine built to break into it.
void LS_ZeruSiegeSet::DlgEvent0() {
    PlayLines({LocMID::MM_GAWNSET_02, LocMID::MM_GAWNSET_03, LocMID::MM_GAWNSET_04, LocMID::MM_GAWNSET_05}, 0,
              RAMMER_MENU);
}

void LS_ZeruSiegeSet::Event2() {
    GUIDriver::ShowDialogue({{1, LocMID::MM_GAWNSET_05_1, "Who exactly are 'we'?"},
                             {2, LocMID::MM_GAWNSET_05_2, "What is this Rammer for?"}},
                            "");
}

void LS_ZeruSiegeSet::DlgEvent1() {
    // Back to the same menu, so that the question about the Rammer, its only way on to the offer,
    // can still be asked.
    PlayLine(LocMID::MM_GAWNSET_06, 0, RAMMER_MENU);
}

// What the ride is for, and that nobody has dared it yet.
void LS_ZeruSiegeSet::DlgEvent2() {
    PlayLines({LocMID::MM_GAWNSET_07, LocMID::MM_GAWNSET_08, LocMID::MM_GAWNSET_09, LocMID::MM_GAWNSET_10,
               LocMID::MM_GAWNSET_11},
              0, OFFER_MENU);
}

void LS_ZeruSiegeSet::Event3() {
    const std::string yes = Persistence::GetNumPlayers() > 1 ? G::Loc(LocMID::MM_GAWNSET_WEIN, "We're in!")
                                                             : G::Loc(LocMID::MM_GAWNSET_IMIN, "I'm in!");
    GUIDriver::ShowDialogue(
        {{3, LocMID::MM_Override, yes}, {4, LocMID::MM_GAWNSET_PASS, "Ehm... I think I'll pass."}}, "");
}

void LS_ZeruSiegeSet::DlgEvent4() {
    PlayLine(LocMID::MM_GAWNSET_12, 0, TALK_OVER);
    firstTalked = true;
}

void LS_ZeruSiegeSet::Event100() {
    LevelSettings::EndScript();
}

void LS_ZeruSiegeSet::DlgEvent3() {
    PlayLine(LocMID::MM_GAWNSET_13, 0, ACCEPTED);
}

void LS_ZeruSiegeSet::Event101() {
    Persistence::SetVar(sTalkedToAxeman, 1);
    LevelSettings::EndScript();
    talkToAxeman->Deactivate();
    sitOntoCart->Object().SetActive(true);
}

// The hero gives up his own legs to the script and is lifted onto his seat; player 1 brings player 2.
void LS_ZeruSiegeSet::ClimbEvent(Ref<CharController> c) {
    LevelSettings::BeginScript(true);
    c->TurnedRight = true;
    c->GetComponent<PlayerController>()->SetEnabled(false);
    // Physics, collider and leftover speed all go, since anything still moving the body would
    // fight the positions StepClimbs sets.
    c->physComp->SetEnabled(false);
    c->GetComponent<CapsuleCollider>()->SetEnabled(false);
    if (const Ref<Rigidbody> body = c->GetComponent<Rigidbody>()) body->velocity = {};
    c->DisableControlEvent();
    sitOntoCart->ForceLeave(c);
    c->ForcePlayAnimation("Special_climb");

    GameObject& climber = c->Object();
    // at() throws if no seat is listed for this player's id. Parenting comes before the next line
    // reads the local position and rotation, so both are measured from the seat, whose own place
    // is the local origin.
    climber.SetParent(cartPosition.at(static_cast<size_t>(c->GetPlayerID())));
    transitions.push_back({&climber, CLIMB_SECONDS, climber.LocalPosition(), climber.LocalRotation()});

    // Only player 1, whose id is 0, sets this off; the climb of id 1 fails the test, so the chain
    // ends after Event990.
    if (c->GetPlayerID() == 0 && Persistence::GetPData(0)->NumOfPlayers >= 2)
        RunTo(Player(1), sitOntoCart->Object().LocalPosition(), SECOND_PLAYER_AT_THE_CART);
}

void LS_ZeruSiegeSet::Event990() {
    ClimbEvent(Player(1));
}

void LS_ZeruSiegeSet::OnStep() {
    StoryScript::OnStep();
    StepClimbs();
}

// Each climber glides from where he stood onto his seat, turning to face the road.
void LS_ZeruSiegeSet::StepClimbs() {
    // Backwards, because erase shifts the later entries down; those have been handled already, so
    // none is skipped.
    for (size_t i = transitions.size(); i-- > 0;) {
        Climb& climb = transitions[i];
        climb.timeLeft -= Clock::STEP;
        // t runs from 1, the start, to 0, the seat. With 0.65 s left, 0.65 / 0.6 is clamped to 1
        // and the hero stays put; with 0.3 s left t is 0.5 and he is halfway.
        const float t = std::clamp(climb.timeLeft / transTime, 0.f, 1.f);
        climb.climber->SetLocalPosition(climb.startPosition * t);
        // Blending quaternions part by part can shorten them, hence the normalising.
        climb.climber->SetLocalRotation(
            glm::normalize(glm::lerp(Euler(SEATED_TURN), climb.startRotation, t)));
        // An entry goes only once its time is below zero; t is 0 by then, so the hero already sits
        // exactly on the seat.
        if (climb.timeLeft >= 0) continue;
        transitions.erase(transitions.begin() + static_cast<std::ptrdiff_t>(i));
        // Equality starts the launch once: at 1 for a lone player, at 2 for a pair, so the first
        // to sit waits for the other.
        if (++inPlace == Persistence::GetPData(0)->NumOfPlayers) TimeEvent(SEATED_WAIT, LAUNCH);
    }
}

void LS_ZeruSiegeSet::EndLevelEvent() {
    TimeEvent(SEATED_WAIT, LAUNCH);
}

void LS_ZeruSiegeSet::Event1000() {
    PlayLine(LocMID::MM_GAWNSET_15, 0, STRIKE);
    axemanCC->ForcePlayAnimation("AxemanReady");
}

// His axe comes down on the rope; the screen goes black at the blow, and the ride loads with no more ado.
void LS_ZeruSiegeSet::Event1001() {
    axemanCC->ForcePlayAnimation("AxemanStrike");
    TimeEvent(BLACKOUT_AFTER, [this] {
        const Ref<CameraScript> screen = CameraScript::Find();
        screen->fadeSpeed = BLACKOUT_FADE_SECONDS;
        screen->StartFade(CameraScript::FADE_OUT);
        LevelSettings::GetSfxAudioSource()->PlayOneShot(hitSound, HIT_VOLUME);
    });
    // Both timers start at the blow, so 1.5 - 0.5 leaves one second between the start of the
    // blackout and the ride.
    TimeEvent(RIDE_AFTER, [] { LevelSettings::FinishLevelNow(); });
}

void LS_ZeruSiegeSet::OnLeaveTown() {
    LevelSettings::Instance->NextLevelPath = "GlobalMap";
    LevelSettings::FinishLevelG();
}
