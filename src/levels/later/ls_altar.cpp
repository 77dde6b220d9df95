/*
 * Plays the altar scene as a chain of numbered events. Activating the altar opens script mode and
 * a dialogue; stepping away closes the mode at once, while the chant queues the bolts and then the
 * imbuing. That one ends in a popup whose closing raises the last event, which leaves script mode
 * and writes the journal. Each path must reach its EndScript, or the scene would never hand back
 * control.
 */
#include "levels/later/ls_altar.h"

#include "camera_fx/lightning.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/save/persistence.h"
#include "items/armor_full_desc.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr LocMID QUEST = LocMID::MM_QUEST_ARMORIMPROVE;
// These numbers are tied to the handlers by name: option 1 is answered by DlgEvent1, timed event 5
// by Event5, so a change here needs the handler renamed and registered again.
constexpr int CHANT = 1;
constexpr int STEP_AWAY = 100;
constexpr int BOLTS = 5;
constexpr int IMBUED = 10;
constexpr int POPUP_CLOSED = 15;
constexpr float BOLTS_AFTER = 1.5f;
constexpr float IMBUED_AFTER = 4;
constexpr float CHANT_VOLUME = 0.2f;
constexpr int MAGIC_LIFE = 1;

}  // namespace

void LS_Altar::Describe(TypeInfo<LS_Altar>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(boltTemplate), MEMBER(lightPoint), MEMBER(clipp));
    type.Handlers(MEMBER(Event000), MEMBER(OnAltarActivated), MEMBER(DlgEvent1), MEMBER(DlgEvent100),
                  MEMBER(Event5), MEMBER(Event10), MEMBER(Event15), MEMBER(LeaveEvent));
}
REGISTER_COMPONENT(LS_Altar);

void LS_Altar::Event000() {
    STANDARD_DIE_HANDLING();
}

// Only the book's words are offered, and only to those who have read it.
void LS_Altar::OnAltarActivated() {
    LevelSettings::BeginScript(true);
    std::vector<DialogueOptionData> options;
    if (Persistence::HasQuest(QUEST))
        options.push_back({CHANT, LocMID::MM_Altar_Spell, "Zozedude Zazud Eda Riraro"});
    options.push_back({STEP_AWAY, LocMID::MM_Altar_Leave, "( step away from the altar )"});
    GUIDriver::ShowDialogue(options, "");
}

void LS_Altar::DlgEvent100() {
    LevelSettings::EndScript();
}

void LS_Altar::DlgEvent1() {
    TimeEvent(BOLTS_AFTER, BOLTS);
    // Both delays count from the choice, so the popup comes 2.5 seconds after the bolts, not four.
    TimeEvent(IMBUED_AFTER, IMBUED);
}

void LS_Altar::Bolt(int from, int to) const {
    // The points may stand within a piece of scenery, so they are taken in the level's frame.
    ::SpawnLightning(boltTemplate, {.start = LevelPositionOf(*lightPoint.at(from)),
                                    .target = LevelPositionOf(*lightPoint.at(to)),
                                    .lifetime = 1,
                                    .step = 0.4f,
                                    .variation = 0.3f});
}

void LS_Altar::Event5() {
    // The two bolts share the middle point, so lightPoint needs at least three entries.
    Bolt(0, 1);
    LevelSettings::PlaySound(clipp, CHANT_VOLUME);
    Bolt(1, 2);
}

// A hero who wears no armour gets nothing, and the chant still works for the other.
bool LS_Altar::ImbueWornArmour() const {
    bool imbued = false;
    for (const Ref<CharController>& hero : Players()) {
        const std::shared_ptr<ArmorFullDesc> armour = hero->GetPersData()->GetCurrentArmorDesc();
        if (!armour || !armour->RollableParams) continue;
        armour->RollableParams->Set(ArmorAttribute::MagicLife, MAGIC_LIFE);
        // Comes after the attribute is set, so that the refreshed character is built from the
        // changed armour.
        PlayerSpawnpoint::UpdateCharacter(hero->GetPlayerID(), true);
        imbued = true;
    }
    return imbued;
}

void LS_Altar::Event10() {
    // The result only picks the popup's text; both outcomes close through the same event.
    const bool imbued = ImbueWornArmour();
    GUIDriver::OpenPopup(
        imbued ? LocMID::MM_Popup_ArmorImproved : LocMID::MM_Popup_ArmorNotImproved,
        imbued ? "Your armor has been imbued with magic!" : "The magic found no armor to imbue.",
        PopupType::AcceptOnly, &Object(), POPUP_CLOSED, NO_EVENT);
}

// The journal learns of it once, however often the words are spoken.
void LS_Altar::Event15() {
    LevelSettings::EndScript();
    // With one entry or none the note is added; with two or more it is skipped, which is what
    // stops repeats.
    if (Persistence::HasQuest(QUEST) && Persistence::GetQuestEntries(QUEST).size() <= 1)
        SetJournalEntry(LocMID::MM_Q_ArmorImprove1, QUEST);
}

void LS_Altar::LeaveEvent() {
    LevelSettings::FinishLevelG();
}
