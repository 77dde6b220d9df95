/*
 * Shows one popup at a time, pauses the game behind it and sends the player's answer to the sender
 * as an event. The Open methods go through BeginPopup, which hides the previous popup and locks
 * the answers; CountDownPopupLock lifts the lock; keys and clicks then reach AnswerPopup, which
 * closes the popup and sends the event. A custom popup handles its own input instead and asks to
 * be closed through its PopupReturnCode.
 */
#include "core/level_events.h"
#include "core/level_settings.h"
#include "players/keys.h"
#include "players/zub_button.h"
#include "ui/gui_driver.h"
#include "ui/ui_custom_popup.h"
#include "ui/ui_popup.h"
#include "ui/widgets.h"

namespace {

// Long enough for a key still held from play not to answer.
constexpr float INPUT_LOCK = 1;

}  // namespace

void GUIDriver::OpenPopup(LocMID mid, const std::string& txt, PopupType type, Ref<GameObject> sender,
                          int eventIDAccept, int eventIDDecline) {
    Instance->BeginStandardPopup(POPUP_SLOT, sender, eventIDAccept, eventIDDecline).Set(mid, txt, type);
}

void GUIDriver::OpenNote(LocMID mid, const std::string& txt, PopupType type, Ref<GameObject> sender,
                         int eventIDAccept, int eventIDDecline) {
    Instance->BeginStandardPopup(NOTE_SLOT, sender, eventIDAccept, eventIDDecline).Set(mid, txt, type);
}

void GUIDriver::OpenNote(const Asset<Sprite>& sprite, PopupType type, Ref<GameObject> sender,
                         int eventIDAccept, int eventIDDecline) {
    Instance->BeginStandardPopup(NOTE_SLOT, sender, eventIDAccept, eventIDDecline).Set(sprite, type);
}

void GUIDriver::OpenPopupPrefab(Ref<GameObject> prefab, PopupType type, Ref<GameObject> sender,
                                int eventIDAccept, int eventIDDecline) {
    Instance->BeginStandardPopup(NOTE_SLOT, sender, eventIDAccept, eventIDDecline).SetPrefab(prefab, type);
}

void GUIDriver::OpenCustomPopup(Ref<UICustomPopup> currentlyExistingObject, float timerOverride) {
    // Taken first: a popup that does not exist must not leave the game paused behind nothing.
    GameObject& popup = currentlyExistingObject->Object();
    // timerOverride is the lock in seconds. A negative one counts as run out already, so
    // PopupTimerEnd is not called.
    Instance->BeginPopup(CUSTOM_SLOT, timerOverride);
    Instance->popupEvtReciever = nullptr;
    Instance->CustomPopup = currentlyExistingObject;
    popup.SetActive(true);
}

bool GUIDriver::IsPopupActive() {
    return Instance && Instance->popupActive != NO_POPUP;
}

void GUIDriver::BeginPopup(int slot, float lockSeconds) {
    // A popup that takes another's place also takes over its duty to resume the game.
    const bool inheritsPause = popupActive != NO_POPUP && popupStoppedTimer;
    HidePopup();
    // Set before pausing, which would otherwise open the pause menu.
    popupActive = slot;
    popupTimer = lockSeconds;
    LevelSettings::EnableMouseCursor(true, 0);
    // Has to be read before SetPause. Over a running game it becomes true and ClosePopup resumes;
    // over the pause menu it is false and the game remains paused.
    popupStoppedTimer = inheritsPause || !LevelSettings::IsPaused();
    if (!LevelSettings::IsPaused()) LevelSettings::SetPause(true);
}

UIPopup& GUIDriver::BeginStandardPopup(int slot, Ref<GameObject> sender, int eventIDAccept,
                                       int eventIDDecline) {
    UIPopup& panel = *Popups[slot];
    BeginPopup(slot, INPUT_LOCK);
    popupEvtReciever = sender;
    popupEvtAccept = eventIDAccept;
    popupEvtDecline = eventIDDecline;
    // Comes after BeginPopup, which may just have hidden this same panel.
    panel.Object().SetActive(true);
    return panel;
}

// Leaves the pause, the receiver and the event numbers alone; AnswerPopup still reads the last two
// after closing.
void GUIDriver::HidePopup() {
    if (popupActive == CUSTOM_SLOT) {
        ShowObject(CustomPopup, false);
    } else if (popupActive != NO_POPUP) {
        ShowObject(Popups[popupActive], false);
    }
    popupActive = NO_POPUP;
}

void GUIDriver::ClosePopup() {
    // A new-item dialog that came over the popup resumes the game itself once it is done.
    if (popupStoppedTimer && !equipmentActive) LevelSettings::SetPause(false);
    LevelSettings::EnableMouseCursor(false);
    HidePopup();
}

void GUIDriver::CountDownPopupLock() {
    if (popupActive == NO_POPUP || popupTimer < 0) return;
    popupTimer -= Clock::FRAME;
    // Crossing zero happens once per popup, so the options appear once. Exactly zero still counts
    // as locked, here and in AnswerPopup.
    if (popupTimer >= 0) return;
    if (popupActive != CUSTOM_SLOT) {
        Popups[popupActive]->ShowOptions();
    } else if (CustomPopup) {
        CustomPopup->PopupTimerEnd();
    }
}

void GUIDriver::PopupKey(MenuKey key) {
    if (popupActive == CUSTOM_SLOT) {
        // A custom popup that is gone closes on the next key, or the game would stay paused behind
        // nothing. The lock does not hold back keys for custom popups.
        if (!CustomPopup || CustomPopup->UserInput(0, key) == PopupReturnCode::Close) ClosePopup();
    } else if (key == MenuKey::Accept) {
        AnswerPopup(true);
    } else if (key == MenuKey::Back && Popups[popupActive]->currentType == PopupType::AcceptNDecline) {
        AnswerPopup(false);
    }
}

void GUIDriver::PopupClick(const ZubEvent& evt) {
    if (popupActive != POPUP_SLOT && popupActive != NOTE_SLOT) return;
    const bool mayDecline = Popups[popupActive]->currentType == PopupType::AcceptNDecline;
    // With a decline choice a click at fraction 0.3 accepts and one at 0.7 declines; without it a
    // click at either place accepts.
    AnswerPopup(!mayDecline || evt.button->FractionAcross(evt.data) <= 0.5f);
}

void GUIDriver::AnswerPopup(bool accepted) {
    if (popupTimer >= 0) return;
    // Closed first, so that the handler may open the next one.
    ClosePopup();
    const int number = accepted ? popupEvtAccept : popupEvtDecline;
    // A negative number means that this answer sends no event.
    if (popupEvtReciever && number >= 0) popupEvtReciever->Send(EventName(number), {}, Delivery::Optional);
}

void GUIDriver::CustomPopupButton(const ZubEvent& evt,
                                  PopupReturnCode (UICustomPopup::*operation)(const ZubEvent&)) {
    if (popupActive != CUSTOM_SLOT || PointerPlayer() != 0) return;
    if ((*CustomPopup.*operation)(evt) == PopupReturnCode::Close) ClosePopup();
}
