/*
 * Runs a branching talk in which spoken lines and choice menus take turns: Say ends a run of lines
 * with an event number that opens the next menu, and the number of the chosen option leads to the
 * DlgEvent method of that number. The answers on the three topics come back to the menu in Event1,
 * and leaving that menu either ends the talk or brings up the riddle. Progress on the riddle is
 * kept in Persistence variables, while the topic flags live in the object itself.
 */
#include "levels/later/ls_old_dude.h"

#include "core/level_settings.h"
#include "core/save/achievements.h"
#include "core/save/persistence.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/persistent_ui.h"

namespace {

constexpr LocMID QUEST = LocMID::MM_QUEST_OLDDUDE;
constexpr float LINE_DELAY = 0.1f;

// These numbers must match the suffixes of the EventN handlers registered in Describe: a run of
// lines that ends with OFFER, 8, opens the menu in Event8.
constexpr int TOPICS = 1;
constexpr int SOLDIERS = 2;
constexpr int INVASION = 4;
constexpr int OFFER = 8;
constexpr int ANSWER = 12;
constexpr int GIFT = 15;
constexpr int FAREWELL = 100;
constexpr int REWARDED = 101;
constexpr int RIDDLE_ASKED = 102;

constexpr int ANSWER_EXP = 350;
constexpr int GARMENT_LEVEL_EXP = 500;
constexpr float REWARD_AFTER = 0.5f;
constexpr PairSkinSubtypeArmor GARMENT{ArmorSkin::Hunter, 1};

// Zero and negative values count as unset.
bool IsSet(const char* key) {
    return Persistence::GetVar(key) > 0;
}

// The first number of an option names its DlgEvent handler, not its place in the menu, so the
// numbers have to stay distinct across all menus of this class.
void Show(std::vector<DialogueOptionData> options) {
    GUIDriver::ShowDialogue(options, "");
}

}  // namespace

void LS_OldDude::Describe(TypeInfo<LS_OldDude>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(garment));
    type.Handlers(MEMBER(Event000), MEMBER(OnLeaveTown), MEMBER(OldDudeTalk), MEMBER(Event1), MEMBER(Event2),
                  MEMBER(Event4), MEMBER(Event8), MEMBER(Event12), MEMBER(Event15), MEMBER(Event100),
                  MEMBER(Event101), MEMBER(Event102), MEMBER(DlgEvent0), MEMBER(DlgEvent1), MEMBER(DlgEvent2),
                  MEMBER(DlgEvent3), MEMBER(DlgEvent4), MEMBER(DlgEvent5), MEMBER(DlgEvent6),
                  MEMBER(DlgEvent7), MEMBER(DlgEvent9), MEMBER(DlgEvent10), MEMBER(DlgEvent11),
                  MEMBER(DlgEvent12), MEMBER(EndEvent));
}
REGISTER_COMPONENT(LS_OldDude);

void LS_OldDude::Event000() {
    STANDARD_DIE_HANDLING();
}

void LS_OldDude::OnLeaveTown() {
    LevelSettings::FinishLevelG();
}

// Lines queued together follow one another; only the last carries the event.
void LS_OldDude::Say(std::initializer_list<LocMID> lines, int evtID) {
    PlayLines(lines, LINE_DELAY, evtID);
}

void LS_OldDude::OldDudeTalk() {
    // The script opened here stays open through all the menus and is closed in Event100, Event102
    // or Event15, so a new branch has to end in one of them.
    LevelSettings::BeginScript(true);
    Say({LocMID::MM_OLDDUDE_00}, TOPICS);
}

// The answer is offered only between the riddle and its solving, and only once the temple has given it.
void LS_OldDude::Event1() {
    std::vector<DialogueOptionData> options{{0, LocMID::MM_OLDDUDE_39, "Who are you?"},
                                            {1, LocMID::MM_OLDDUDE_01, "What happened to that soldiers?"},
                                            {3, LocMID::MM_OLDDUDE_04, "Do you know about the invasion?"}};
    if (IsSet(sQuestion) && IsSet(sAnswer) && !IsSet(sQuestFinished))
        options.push_back({11, LocMID::MM_OLDDUDE_35, "I've found the answer to your question."});
    options.push_back({7, LocMID::MM_OLDDUDE_07, "I need to get going."});
    Show(options);
}

void LS_OldDude::DlgEvent0() {
    topic1Covered = true;
    Say({LocMID::MM_OLDDUDE_10}, TOPICS);
}

void LS_OldDude::DlgEvent1() {
    // Topic two does not count as covered yet; Next0 marks it after either follow-up question.
    Say({LocMID::MM_OLDDUDE_11, LocMID::MM_OLDDUDE_12}, SOLDIERS);
}

void LS_OldDude::Event2() {
    Show({{5, LocMID::MM_OLDDUDE_06, "How did they die?"},
          {2, LocMID::MM_OLDDUDE_02, "You've killed them all by yourself?"}});
}

void LS_OldDude::DlgEvent2() {
    // Queued without an event, so that the menu waits for the shared lines which Next0 adds behind
    // this one.
    Say({LocMID::MM_OLDDUDE_13});
    Next0();
}

void LS_OldDude::DlgEvent5() {
    Say({LocMID::MM_OLDDUDE_19, LocMID::MM_OLDDUDE_20});
    Next0();
}

void LS_OldDude::Next0() {
    topic2Covered = true;
    Say({LocMID::MM_OLDDUDE_14, LocMID::MM_OLDDUDE_15, LocMID::MM_OLDDUDE_16}, TOPICS);
}

void LS_OldDude::DlgEvent3() {
    Say({LocMID::MM_OLDDUDE_17, LocMID::MM_OLDDUDE_18}, INVASION);
}

void LS_OldDude::Event4() {
    Show({{4, LocMID::MM_OLDDUDE_05, "Ijmers are dying out there!"},
          {6, LocMID::MM_OLDDUDE_40, "I guess..."}});
}

void LS_OldDude::DlgEvent4() {
    topic3Covered = true;
    Say({LocMID::MM_OLDDUDE_21, LocMID::MM_OLDDUDE_22}, TOPICS);
}

void LS_OldDude::DlgEvent6() {
    topic3Covered = true;
    Say({LocMID::MM_OLDDUDE_23}, TOPICS);
}

// Once the riddle has been asked, leaving is only ever a farewell.
void LS_OldDude::DlgEvent7() {
    // With topics one and two covered but not three, this is a plain farewell; with all three
    // covered and no riddle asked yet, the offer follows.
    if (!(topic1Covered && topic2Covered && topic3Covered) || IsSet(sQuestion)) return EndEvent();
    Say({LocMID::MM_OLDDUDE_25, LocMID::MM_OLDDUDE_26, LocMID::MM_OLDDUDE_27, LocMID::MM_OLDDUDE_28,
         LocMID::MM_OLDDUDE_29},
        OFFER);
}

void LS_OldDude::EndEvent() {
    Say({LocMID::MM_OLDDUDE_24}, FAREWELL);
}

void LS_OldDude::Event100() {
    LevelSettings::EndScript();
}

void LS_OldDude::Event8() {
    Show({{9, LocMID::MM_OLDDUDE_08, "I'd gladly accept it!"},
          {10, LocMID::MM_OLDDUDE_09, "No, thanks, I cannot accept this."}});
}

// Refusing leaves sQuestion unset and the topics covered, so the next leave-taking brings the
// offer again.
void LS_OldDude::DlgEvent10() {
    Say({LocMID::MM_OLDDUDE_30});
    EndEvent();
}

void LS_OldDude::DlgEvent9() {
    // The farewell line is part of this run, because going through EndEvent would end in Event100
    // and skip the journal entry of Event102.
    Say({LocMID::MM_OLDDUDE_31, LocMID::MM_OLDDUDE_32, LocMID::MM_OLDDUDE_33, LocMID::MM_OLDDUDE_34,
         LocMID::MM_OLDDUDE_24},
        RIDDLE_ASKED);
    Persistence::SetVar(sQuestion, 1);
}

void LS_OldDude::Event102() {
    SetJournalEntry(LocMID::MM_Q_OldDude0, QUEST);
    LevelSettings::EndScript();
}

void LS_OldDude::DlgEvent11() {
    Say({LocMID::MM_OLDDUDE_36}, ANSWER);
}

void LS_OldDude::Event12() {
    Show({{12, LocMID::MM_OLDDUDE_37, "The name of the First Hunter, who founded The Hunt, is Vozeri."}});
}

void LS_OldDude::DlgEvent12() {
    // Stored before the closing lines are spoken; from here on Event1 no longer offers the answer.
    Persistence::SetVar(sQuestFinished, 1);
    Persistence::SetVar("Map.Deactivate.OldDude", 1);
    Persistence::AddExpAll(ANSWER_EXP);
    Say({LocMID::MM_OLDDUDE_38, LocMID::MM_OLDDUDE_41}, GIFT);
}

void LS_OldDude::Event15() {
    LevelSettings::EndScript();
    PersistentUI::ShowNotification(LocMID::MM_UI_Notification_NewItem, "New item was added!", 2);
    Persistence::SteamSetAchievment(SteamAchievments::CompleteOldHunterQuest);
    RollNewArmor({}, true, {GARMENT});
    if (garment) garment->SetActive(false);
    TimeEvent(REWARD_AFTER, REWARDED);
}

// Runs half a second after the gift. The journal entry is written before the quest is closed.
void LS_OldDude::Event101() {
    Persistence::AddLevelExp(GARMENT_LEVEL_EXP);
    SetJournalEntry(LocMID::MM_JRN_QuestCompleted, QUEST);
    Persistence::CloseQuest(QUEST);
}
