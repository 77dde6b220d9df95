/*
 * Runs the screen as a small state machine over two lines, a popup and a countdown. Keys, the
 * mouse and the countdown all lead to Continue, which locks the screen and has Event1 called after
 * a delay. Event1 then schedules the load of the last save, or refuses it, and finishes the level.
 * The choice of a lower difficulty travels in the hub's `overrideDifficulty`, which AnswerPopup
 * sets before Continue.
 */
#include "menus/ls_death_screen.h"

#include <optional>

#include "core/g.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_helpers.h"
#include "menus/save_continuation.h"
#include "players/keys.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "ui/button_numbers.h"
#include "ui/ui_popup.h"
#include "ui/widgets.h"

namespace {

constexpr float SECONDS_PER_COUNT = 2;
constexpr float ANSWERS_DELAY = 1;
constexpr float LOADING_SECONDS = 1;
constexpr int RELOAD_EVENT = 1;
constexpr float REFUSAL_NOTICE_SECONDS = 4;

/// One step down; none below easy, whose line is hidden.
std::optional<Difficulty> Easier(Difficulty difficulty) {
    if (difficulty == Difficulty::Easy) return {};
    // Relies on the enum's values running from easy to hard without gaps: hard gives normal,
    // normal gives easy.
    return static_cast<Difficulty>(ToInt(difficulty) - 1);
}

std::string DifficultyName(Difficulty difficulty) {
    if (difficulty == Difficulty::Easy) return G::Loc(LocMID::MM_EasyDifficulty, "easy");
    if (difficulty == Difficulty::Normal) return G::Loc(LocMID::MM_NormalDifficulty, "normal");
    return G::Loc(LocMID::MM_HardDifficulty, "hard");
}

/// The chosen slot's record as its file holds it now, which the reload would take up; none when no slot is
/// chosen.
PersDataPtr SavedAsItStands(Persistence& hub) {
    if (hub.currentSlot < 0) return nullptr;
    const bool adventure = hub.gameMode == GameMode::Challenges;
    // Refreshed from the file first, or the check would judge the copy in memory.
    hub.UpdateSlot(hub.currentSlot, adventure ? SaveFlags::AdvSave : SaveFlags::None);
    return adventure ? hub.GetAdvSlot(hub.currentSlot) : hub.GetSlot(hub.currentSlot);
}

}  // namespace

void LS_DeathScreen::Describe(TypeInfo<LS_DeathScreen>& type) {
    type.Inherits<LevelScript>();
    type.Fields(MEMBER(loading), MEMBER(ContinueTxt), MEMBER(ContinueCnt), MEMBER(ChangeDiff),
                MEMBER(ChangeDiffTxt), MEMBER(ptr), MEMBER(myPopup));
    type.Handlers(MEMBER(UserInput), MEMBER(OnBtnEnter), MEMBER(OnBtnClick), MEMBER(Event1));
}
REGISTER_COMPONENT(LS_DeathScreen);

void LS_DeathScreen::OnStart() {
    LevelScript::OnStart();
    // The colours and the marker's offset are taken from the layout, so this must come before the
    // first Refresh, which repaints the lines and moves the marker.
    actColor = ChangeDiff->color;
    inactColor = ContinueTxt->color;
    initialHeightOffset =
        ContinueTxt->Transform().AnchoredPosition().y - ptr->Transform().AnchoredPosition().y;
    const std::optional<Difficulty> easier = Easier(Persistence::GetDifficulty());
    changeDifficultyEnabled = easier.has_value();
    for (const Ref<Text>& part : {ChangeDiff, ChangeDiffTxt}) ShowObject(part, changeDifficultyEnabled);
    if (easier) ChangeDiffTxt->text = DifficultyName(*easier);
    if (!changeDifficultyEnabled) {
        // With one line left the window closes up over the empty row.
        RectTransform& window = *ContinueTxt->Object().Parent()->GetComponent<RectTransform>();
        // Lines at -40 and -70 give a row of 30, by which the window gets shorter.
        const float row =
            ContinueTxt->Transform().AnchoredPosition().y - ChangeDiff->Transform().AnchoredPosition().y;
        window.SetHeight(window.Size().y - row);
    }
    Refresh();
}

void LS_DeathScreen::OnStep() {
    LevelScript::OnStep();
    if (cntdownTimerActive) {
        cntdownTimer -= Clock::Delta();
        // Each number stays for two seconds: 19.99 / 2 is shown as 9, and the last two seconds as
        // 0. The lower bound keeps the final step from showing -1.
        ContinueCnt->text = std::to_string(FloorToInt(std::max(0.f, cntdownTimer) / SECONDS_PER_COUNT));
        if (cntdownTimer < 0) Continue();
    }
    ContinueCnt->SetEnabled(cntdownTimerActive);
    // The timer ends below 0, which this test then excludes, so the answers are shown once per
    // question.
    if (popupActive && popupTimer >= 0) {
        popupTimer -= Clock::Delta();
        if (popupTimer < 0) myPopup->ShowOptions();
    }
}

void LS_DeathScreen::Refresh() {
    LevelSettings::EnableMouseCursor(true, 0);
    ContinueTxt->color = ContinueCnt->color = selected == CONTINUE_LINE ? actColor : inactColor;
    ChangeDiff->color = ChangeDiffTxt->color = selected == DIFFICULTY_LINE ? actColor : inactColor;
    const Text& line = selected == CONTINUE_LINE ? *ContinueTxt : *ChangeDiff;
    ptr->Transform().SetAnchoredY(line.Transform().AnchoredPosition().y - initialHeightOffset);
}

bool LS_DeathScreen::HasLine(int line) const {
    return line == CONTINUE_LINE || (line == DIFFICULTY_LINE && changeDifficultyEnabled);
}

void LS_DeathScreen::Select(int line) {
    // On easy, Up and Down end here without a sound, as do buttons that are no line.
    if (!HasLine(line)) return;
    selected = line;
    Refresh();
    ScreenSounds::Move();
}

void LS_DeathScreen::UserInput(MenuKey key) {
    if (inactive) return;
    // While the popup is up, it takes the keys: Up and Down do nothing until it is answered.
    if (popupActive) {
        if (key == MenuKey::Accept || key == MenuKey::Back) AnswerPopup(key == MenuKey::Accept);
    } else if (key == MenuKey::Accept) {
        Accept();
    } else if (key == MenuKey::Up || key == MenuKey::Down) {
        Select(selected == CONTINUE_LINE ? DIFFICULTY_LINE : CONTINUE_LINE);
    }
}

void LS_DeathScreen::Accept() {
    ScreenSounds::Select();
    if (selected == CONTINUE_LINE) return Continue();
    // Stopped so that the reload cannot start behind the question; declining does not start it
    // again.
    cntdownTimerActive = false;
    popupActive = true;
    popupTimer = ANSWERS_DELAY;
    ShowObject(myPopup, true);
    myPopup->Set(LocMID::MM_AreYouSureChangeDifficulty,
                 "Are you sure you want to decrease difficulty? You won't be able to change it back!",
                 PopupType::AcceptNDecline);
}

void LS_DeathScreen::AnswerPopup(bool accepted) {
    popupActive = false;
    ShowObject(myPopup, false);
    if (!accepted) return;
    // Only offered while there is an easier one.
    if (const auto easier = Easier(Persistence::GetDifficulty())) {
        Persistence::Instance->overrideDifficulty = ToInt(*easier);
    }
    Continue();
}

void LS_DeathScreen::Continue() {
    // Clearing this keeps OnStep from calling Continue again on the next step; `inactive` does the
    // same for keys and the mouse.
    cntdownTimerActive = false;
    inactive = true;
    loading->SetEnabled(true);
    TimeEvent(LOADING_SECONDS, RELOAD_EVENT);
}

// A save that the main menu would not continue is not taken up here either: the screen goes on to the main
// menu with the notice of why, and the save stays as it is.
void LS_DeathScreen::Event1() {
    Persistence& hub = *Persistence::Instance;
    const PersDataPtr saved = SavedAsItStands(hub);
    if (saved && !SaveContinuation::WhyNot(*saved).empty()) {
        // Takes back a lower difficulty chosen in the popup, since the save it was meant for is
        // not loaded.
        hub.overrideDifficulty = -1;
        SaveContinuation::Refuse(hub.currentSlot, *saved, REFUSAL_NOTICE_SECONDS);
    } else {
        hub.LoadScheduled = LoadScheduleFlag::LastsaveLoad;
    }
    LevelSettings::FinishLevelG();
}

void LS_DeathScreen::OnBtnEnter(const ZubEvent& evt) {
    if (!inactive && !popupActive) Select(evt.button->buttonNumber);
}

void LS_DeathScreen::OnBtnClick(const ZubEvent& evt) {
    const int number = evt.button->buttonNumber;
    if (inactive) return;
    if (popupActive) {
        // One button covers both answers; its left half, middle included, accepts.
        if (number == Buttons::POPUP_ANSWER) AnswerPopup(evt.button->FractionAcross(evt.data) <= 0.5f);
    } else if (HasLine(number)) {
        // Set directly and not through Select, so a click plays only the sound of Accept.
        selected = number;
        Refresh();
        Accept();
    }
}
