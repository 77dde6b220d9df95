/*
 * Runs the locked chest of the supply camp, with the hunters who can open it. ChestEvent picks a
 * living hunter, begins a script and sends him to the chest; Event2000 has him work the lock, and
 * Event2001 turns the chest into a reward chest, frees the waypoint and ends the script. Event2000
 * can be reached by his arrival or by a timer, and evt2000 lets just the first of them through.
 * Until the chest is open, EventChestClosed answers with a rattle and a message.
 */
#include "modes/scalable/ls_random_encounter_scalable.h"

#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/script_controller.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "modes/challenges/scalable_enemy.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr float LOCK_VOLUME = 0.5f;
constexpr float CLICK_AFTER = 0.2f;
// Counted from the moment the hunter sets to work, as the click is, so the chest opens 0.8 seconds
// after the click.
constexpr float OPEN_AFTER = 1;
constexpr float RATTLE_AFTER = 0.1f;
constexpr float LOCKED_POPUP_AFTER = 0.5f;
// Goes with the hunter's walk to the chest and has to match the number in Event2000, the step that
// follows his arrival.
constexpr int ARRIVED_AT_THE_CHEST = 2000;
/// The hunter stands this much nearer the camera than the chest, so as not to walk into it.
constexpr float BEFORE_THE_CHEST = -1;

}  // namespace

void LS_RandomEncounterScalable::Describe(TypeInfo<LS_RandomEncounterScalable>& type) {
    type.Inherits<RandomCampScript>();
    type.Fields(MEMBER(followers), MEMBER(chestAO), MEMBER(chestWP), MEMBER(lockClosed), MEMBER(lockOpen));
    type.Handlers(MEMBER(ChestEvent), MEMBER(Event2000), MEMBER(Event2001), MEMBER(EventChestClosed),
                  MEMBER(EndEvent));
}
REGISTER_COMPONENT(LS_RandomEncounterScalable);

void LS_RandomEncounterScalable::Validate() const {
    RandomCampScript::Validate();
    if (followers.size() != 2) Complain("needs its two hunters");
    if (!chestAO || !chestWP) Complain("needs the supply chest and the waypoint before it");
}

void LS_RandomEncounterScalable::BeforeDressing() {
    // Both hunters are in the scene from the start, so that each is whole; the second one goes home when
    // two heroes play.
    if (followers.size() > 1 && followers[1])
        followers[1]->Object().SetActive(Persistence::GetNumPlayers() < 2);
}

// Sizes both hunters anew, whether or not BeforeDressing has sent the second one home.
void LS_RandomEncounterScalable::OnTierKnown() {
    for (const Ref<ScalableEnemy>& follower : followers)
        if (follower) follower->Recalc();
}

void LS_RandomEncounterScalable::ChestEvent() {
    // An absent hunter counts as standing: behind a fallen first one, the second of a two-hero game is
    // chosen, never comes, and the chest opens when the wait runs out.
    aliveFollower = nullptr;
    // The order of the list decides: the second hunter is considered just when the first is dead
    // or missing.
    for (const Ref<ScalableEnemy>& follower : followers) {
        const Ref<CharController> cc = follower ? follower->GetComponent<CharController>() : nullptr;
        if (cc && !cc->IsDead()) {
            aliveFollower = cc;
            break;
        }
    }
    // With nobody to open it the chest stays locked, but the waypoint is freed so that the heroes
    // can go on. This returns before BeginScript, as no later step would end the script.
    if (!aliveFollower) {
        if (chestWP) chestWP->ScriptBlocked = false;
        return;
    }
    LevelSettings::BeginScript(true);
    aliveFollowerSC = aliveFollower->GetComponent<ScriptController>();
    const Ref<GameObject> stand = chestAO ? chestAO->Object().Parent() : nullptr;
    if (aliveFollowerSC && stand)
        aliveFollowerSC->Goto(ScriptTarget::Goto, stand->LocalPosition() + Vec3(0, 0, BEFORE_THE_CHEST),
                              ARRIVED_AT_THE_CHEST);
    // Set even if the hunter has no script controller or the chest no parent to walk to, so the
    // script still comes to its end. A hunter who arrives after 3 seconds opens the chest at 4,
    // and this call at 5 does nothing; one who never arrives opens it at 6.
    TimeEvent(UNLOCK_LONGEST, [this] { Event2000(); });
}

void LS_RandomEncounterScalable::Event2000() {
    // The exchange sets the flag and returns its old value, so the first call passes and a later
    // one stops here.
    if (std::exchange(evt2000, true)) return;
    if (aliveFollower) aliveFollower->ActivatedObject(chestAO);
    TimeEvent(CLICK_AFTER, [this] { LevelSettings::PlaySound(lockOpen, LOCK_VOLUME); });
    TimeEvent(OPEN_AFTER, [this] { Event2001(); });
}

void LS_RandomEncounterScalable::Event2001() {
    if (chestAO) {
        chestAO->ActivatableOnce = true;
        chestAO->EventOnActivate = "ScalableRewardChestEvent";
    }
    if (chestWP) chestWP->ScriptBlocked = false;
    LevelSettings::EndScript();
}

void LS_RandomEncounterScalable::EventChestClosed() {
    if (!chestAO) return;
    // Keeps the chest from being tried again until the message is up, half a second later, so that
    // rattles and messages don't pile up.
    chestAO->Activatable = false;
    TimeEvent(RATTLE_AFTER, [this] { LevelSettings::PlaySound(lockClosed, LOCK_VOLUME); });
    TimeEvent(LOCKED_POPUP_AFTER, [this] {
        GUIDriver::OpenPopup(LocMID::MM_CGM_RandomLevelChestClosed, "Chest is locked.",
                             PopupType::AcceptOnly);
        if (chestAO) chestAO->Activatable = true;
    });
}

void LS_RandomEncounterScalable::EndEvent() {
    EndMission(
        LocMID::MM_CGM_RandomLevelReward,
        "You've destroyed enemies' supply camp. Requisited supplies will go to fugitives and warriors in "
        "Zeru!");
}
