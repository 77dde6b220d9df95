#include "core/g.h"
#include "core/save/persistence.h"
#include "engine/ui/text.h"
#include "items/classes_data.h"
#include "menus/main_menu_script.h"
#include "menus/save_continuation.h"
#include "modes/challenges/cgm.h"
#include "text/loc_mid.h"
#include "ui/persistent_ui.h"
#include "ui/widgets.h"

namespace {

// The story's levels take 18 steps in all, so a share of 19 never reaches the end: a finished story reads
// as done whatever its count, and the count itself stays as saved.
constexpr float STORY_STEPS = 19;
constexpr int FINISHED_PERCENT = 100;

int DonePercent(const PersData& record) {
    if (record.IsStoryCompleted()) return FINISHED_PERCENT;
    return RoundToInt(record.gameDonePercentage / STORY_STEPS * 100);
}

std::string ClassNameOf(const PersData& record) {
    const CharDesc& hero = ClassesData::Get(record.charClass);
    return G::Loc(hero.classNameID, hero.className);
}

std::string DifficultyOf(const PersData& record) {
    if (record.GetDifficulty() == Difficulty::Easy) return G::Loc(LocMID::MM_EasyDifficulty, "level easy");
    if (record.GetDifficulty() == Difficulty::Normal)
        return G::Loc(LocMID::MM_NormalDifficulty, "level normal");
    return G::Loc(LocMID::MM_HardDifficulty, "level hard");
}

constexpr int REPLACE_LINE = 1;
constexpr float REFUSAL_NOTICE_SECONDS = 4;

SaveFlags FileOf(bool adventure) {
    return adventure ? SaveFlags::AdvSave : SaveFlags::None;
}

std::string SlotLine(int slot, bool adventure) {
    const Persistence& hub = *Persistence::Instance;
    if (hub.IsDamaged(slot, FileOf(adventure)))
        return G::Loc(LocMID::MM_Slot_Damaged, "damaged\nthe save cannot be read");
    if (hub.IsOfOtherVersion(slot, FileOf(adventure)))
        return G::Loc(LocMID::MM_Slot_OtherVersion, "from another version\nthe save cannot be loaded");
    const PersData& record = adventure ? *hub.GetAdvSlot(slot) : *hub.GetSlot(slot);
    if (!record.inited) return G::Loc(LocMID::MM_UI_Empty, "empty");
    const std::string party =
        record.NumOfPlayers == 1
            ? fmt::format("{}: {}", G::Loc(LocMID::MM_1Player, "1 player"), ClassNameOf(record))
            : fmt::format("{}: {} & {}", G::Loc(LocMID::MM_2Player, "2 players"), ClassNameOf(record),
                          ClassNameOf(*record.player2Data));
    if (adventure) {
        return fmt::format("{}, {} {}\n{}, {}", party, G::Loc(LocMID::MM_Slot_Level, "L."), record.charLevel,
                           DifficultyOf(record), G::Loc(LocMID::MM_Slot_AdvMode, "adv mode"));
    }
    return fmt::format("{}\n{}, {} {}%", party, DifficultyOf(record), G::Loc(LocMID::MM_Done, "done:"),
                       DonePercent(record));
}

std::string SlotsHeading(MMMode mode) {
    switch (mode) {
        case MMMode::NewGame: return G::Loc(LocMID::MM_NewGame, "New Game");
        case MMMode::Load: return G::Loc(LocMID::MM_ContinueGame, "Continue Game");
        case MMMode::Load2: return G::Loc(LocMID::MM_Player_2_Press_Enter, "player 2 press start");
        case MMMode::AdventureModeContinue: return G::Loc(LocMID::MM_ContinueAdventure, "Continue Adventure");
        default: return G::Loc(LocMID::MM_NewAdventure, "New Adventure");
    }
}

bool ChoosesAdventureTarget(MMMode mode) {
    return mode == MMMode::AdventureModeNew2 || mode == MMMode::AdventureModeFromScratch;
}

}  // namespace

bool MainMenuScript::IsSlotList(MMMode mode) {
    return mode == MMMode::NewGame || mode == MMMode::Load || mode == MMMode::AdventureModeNew ||
           mode == MMMode::AdventureModeContinue || ChoosesAdventureTarget(mode);
}

MMMode MainMenuScript::SlotListMode() const {
    return currentMode == MMMode::OverwriteQuestion ? askedFrom : currentMode;
}

void MainMenuScript::ShowSlots() {
    const MMMode mode = SlotListMode();
    const bool target = ChoosesAdventureTarget(mode);
    slotsTitle->text = SlotsHeading(mode);
    for (const Ref<Text>& line : slotsMenuItems) ShowObject(line, mode != MMMode::Load2);
    slotsWaiting->SetActive(mode == MMMode::Load2);
    overwritePopup->SetActive(currentMode == MMMode::OverwriteQuestion);
    RefreshSlots(target || mode == MMMode::AdventureModeContinue);

    slotsPopup->SetActive(target || mode == MMMode::AdventureModeNew);
    slotsPopupText->text =
        G::Loc(LocMID::MM_AdvModeDescBig,
               "Adventure mode is an endgame mode, which continues the Main Story. It offers a "
               "mission-based gameplay and unlimited character progression.");
    slotsPopupTextRed->text =
        target ? G::Loc(LocMID::MM_AdvModeSelectSlot2,
                        "Select an Adventure Mode slot to put your character into it and start Adventure "
                        "Mode. All progress is going to be saved in this slot!")
               : G::Loc(LocMID::MM_AdvModeSelectSlot,
                        "To start adventure mode, you need to select a slot with completed Main Story.");
}

void MainMenuScript::RefreshSlots(bool advMode) {
    for (int i = 0; i < Persistence::NUM_SLOTS; ++i) slotsMenuItems.at(i)->text = SlotLine(i, advMode);
}

void MainMenuScript::TransitionFromSlots(int line) {
    Persistence& hub = *Persistence::Instance;
    hub.currentSlot = line;
    switch (currentMode) {
        case MMMode::Load:
        case MMMode::AdventureModeContinue: {
            const bool story = currentMode == MMMode::Load;
            const PersDataPtr record = story ? hub.GetSlot(line) : hub.GetAdvSlot(line);
            if (!record->inited) return;
            if (!SaveContinuation::WhyNot(*record).empty()) return RefuseToContinue(line, *record);
            Load2Slot = line;
            return UseSlotWhenComplete(story ? SlotUse::LoadStory : SlotUse::LoadAdventure,
                                       record->NumOfPlayers);
        }
        case MMMode::AdventureModeNew:
            // A record of another version may name the last scene, yet its copy would read as empty.
            if (!hub.GetSlot(line)->inited || !hub.GetSlot(line)->IsStoryCompleted()) return;
            Load2Slot = line;
            return GotoMode(MMMode::AdventureModeNew2);
        default: {
            const bool adventure = ChoosesAdventureTarget(currentMode);
            if ((adventure ? hub.GetAdvSlot(line) : hub.GetSlot(line))->inited ||
                hub.IsOfOtherVersion(line, FileOf(adventure)))
                return AskBeforeReplacing(line);
            return ReplaceSlot(currentMode, line);
        }
    }
}

// Told once while the notice shows, however often the line is chosen.
void MainMenuScript::RefuseToContinue(int line, const PersData& record) {
    if (Clock::RealNow() < refusalToldUntil) return;
    refusalToldUntil = Clock::RealNow() + REFUSAL_NOTICE_SECONDS;
    SaveContinuation::Refuse(line, record, REFUSAL_NOTICE_SECONDS);
}

void MainMenuScript::AskBeforeReplacing(int line) {
    const bool adventure = ChoosesAdventureTarget(currentMode);
    askedFrom = currentMode;
    askedSlot = line;
    overwriteMessage->text =
        Persistence::Instance->IsOfOtherVersion(line, FileOf(adventure))
            ? G::Loc(LocMID::MM_Slot_OverwriteOtherVersion,
                     "This slot holds a game saved by another version. Start a new one in its place? The old "
                     "save is kept beside it.")
            : G::Loc(LocMID::MM_Slot_OverwriteQuestion,
                     "This slot already holds a saved game. Start a new one in its place? The saved game "
                     "will be "
                     "lost.");
    overwriteRecord->text = SlotLine(line, adventure);
    GotoMode(MMMode::OverwriteQuestion);
}

void MainMenuScript::AnswerOverwrite(int line) {
    if (line == REPLACE_LINE) return ReplaceSlot(askedFrom, askedSlot);
    ReturnToSlots();
}

void MainMenuScript::ReturnToSlots() {
    GotoMode(askedFrom);
    menuPosition = askedSlot;
    Redraw();
}

void MainMenuScript::ReplaceSlot(MMMode mode, int line) {
    if (mode == MMMode::AdventureModeNew2) {
        Load2Slot2 = line;
        return UseSlotWhenComplete(SlotUse::CopyStory,
                                   Persistence::Instance->GetSlot(Load2Slot)->NumOfPlayers);
    }
    AdventureModeFromScratch = mode == MMMode::AdventureModeFromScratch;
    GotoMode(MMMode::CharSelectDifficulty);
}

void MainMenuScript::UseSlotWhenComplete(SlotUse use, int numberOfPlayers) {
    advModeLoad = use;
    if (numberOfPlayers < 2) return UseSlot();
    AwaitPlayer2();
    GotoMode(MMMode::Load2);
}

void MainMenuScript::UseSlot() {
    Persistence& hub = *Persistence::Instance;
    hub.gameMode = advModeLoad == SlotUse::LoadStory ? GameMode::Classic : GameMode::Challenges;
    if (advModeLoad == SlotUse::CopyStory) {
        CreateNewAdvSlot();
    } else {
        hub.Load(Load2Slot);
    }
    LoadGame();
}

void MainMenuScript::CreateNewAdvSlot() {
    Persistence& hub = *Persistence::Instance;
    hub.CreateAdvSlotFromOrdinary(Load2Slot, Load2Slot2);
    // Read back, so that what follows changes the copy alone.
    hub.Load(Load2Slot2);
    CGM::ProcessNewlyCreatedSlot(*hub.data);
    hub.Save(SaveFlags::DontSaveScene | SaveFlags::AdvSave);
}
