#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "levels/opening/ls_town_script.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

using enum LocMID;

namespace {

/// Before each of her lines.
constexpr float BREATH = 0.1f;
constexpr float BREWING_SECONDS = 4.1f;

}  // namespace

bool LS_Town_Script::SeeksWayThroughShields() {
    return Persistence::GetVar(sRovadodoKnows) == 1 && Persistence::GetVar("Map.Deactivate.Ruins01") == 0;
}

void LS_Town_Script::OnTalkToWitch() {
    LevelSettings::BeginScript(true);
    talkToWitchObject->Deactivate();
    switch (GetWitchStage()) {
        case WitchStage::NeedsHelp: return PlayLine(MM_TOWN_WITCH_021, BREATH, 500);
        case WitchStage::AwaitsRoots: return PlayLine(MM_TOWN_WITCH_030, BREATH, 599);
        case WitchStage::RootsFound:
            SetStage(WitchStage::Trading);
            SetStage(SmithStage::WeaponReady);
            PlayLine(MM_TOWN_WITCH_017, BREATH);
            PlayLine(MM_TOWN_WITCH_018, BREWING_SECONDS);
            return PlayLine(MM_TOWN_WITCH_019, BREATH, 598);
        default: return PlayLine(MM_TOWN_WITCH_001, BREATH, 500);
    }
}

// Her menu.
void LS_Town_Script::Event500() {
    std::vector<DialogueOptionData> options;
    if (GetTownStage() == TownStage::ZevedaGone)
        options.push_back({509, MM_TOWN_WITCH_037, "Where is Zeveda?"});
    if (GetWitchStage() == WitchStage::Nursing) {
        options.push_back({501, MM_TOWN_WITCH_002, "What happened here?"});
        options.push_back({505, MM_TOWN_WITCH_014, "How is Zeveda doing?"});
    } else if (GetWitchStage() == WitchStage::NeedsHelp) {
        options.push_back({506, MM_TOWN_WITCH_022, "How can I help Zeveda?"});
    } else if (GetWitchStage() >= WitchStage::Trading) {
        options.push_back(GambleOption(Goods::Item));
    }
    if (SeeksWayThroughShields()) {
        options.push_back({508, MM_TOWN_WITCH_031, "I'm looking for a way to penetrate magic shields"});
    }
    options.push_back({502, MM_TOWN_WITCH_003, "I'll be on my way"});
    GUIDriver::ShowDialogue(options, "");
}

// The night of the raid, as she saw it.
void LS_Town_Script::DlgEvent501() {
    PlayLines({MM_TOWN_WITCH_004, MM_TOWN_WITCH_005}, BREATH, 501);
}

// She has spoken of a sacred tree.
void LS_Town_Script::Event501() {
    GUIDriver::ShowDialogue({{503, MM_TOWN_WITCH_006, "Sacred tree? You don't make much sense, Rovadodo..."}},
                            "");
}

// She explains, and looks at them more closely.
void LS_Town_Script::DlgEvent503() {
    PlayLines({MM_TOWN_WITCH_007, MM_TOWN_WITCH_008}, BREATH, 502);
}

// She has asked what was done to them.
void LS_Town_Script::Event502() {
    GUIDriver::ShowDialogue({{504, MM_TOWN_WITCH_009, "I don't know what has happened to me"}}, "");
}

// Her guess.
void LS_Town_Script::DlgEvent504() {
    PlayLines({MM_TOWN_WITCH_010, MM_TOWN_WITCH_011, MM_TOWN_WITCH_012}, BREATH, 500);
}

// Zeveda's wound.
void LS_Town_Script::DlgEvent505() {
    PlayLines({MM_TOWN_WITCH_015, MM_TOWN_WITCH_016}, BREATH, 500);
}

// Only didavu can save him.
void LS_Town_Script::DlgEvent506() {
    PlayLines({MM_TOWN_WITCH_023, MM_TOWN_WITCH_024, MM_TOWN_WITCH_025, MM_TOWN_WITCH_026}, BREATH, 503);
}

// She waits for them to offer.
void LS_Town_Script::Event503() {
    GUIDriver::ShowDialogue({{507, MM_TOWN_WITCH_027, "Where do I find didavu roots?"}}, "");
}

// The grove appears on the map.
void LS_Town_Script::DlgEvent507() {
    PlayLines({MM_TOWN_WITCH_028, MM_TOWN_WITCH_029}, BREATH, 599);
    SetStage(WitchStage::AwaitsRoots);
    Persistence::SetVar("Map.Activate.didavutree", 1);
    SetJournalEntry(MM_JRN_Entry9);
}

// The tale of the warlords' fortress.
void LS_Town_Script::DlgEvent508() {
    PlayLines({MM_TOWN_WITCH_032, MM_TOWN_WITCH_033, MM_TOWN_WITCH_034, MM_TOWN_WITCH_035, MM_TOWN_WITCH_036},
              BREATH, 504);
}

// Now they know of the ruins.
void LS_Town_Script::Event504() {
    Persistence::SetVar(sRovadodoKnows, 2);
    SetJournalEntry(MM_JRN_Entry13);
    Event500();
}

// Zeveda has left for Zeru.
void LS_Town_Script::DlgEvent509() {
    PlayLines({MM_TOWN_WITCH_038, MM_TOWN_WITCH_039}, BREATH, 500);
}

// They take their leave.
void LS_Town_Script::DlgEvent502() {
    PlayLine(MM_TOWN_WITCH_013, BREATH, 599);
}

// What is left of the brew is theirs.
void LS_Town_Script::Event598() {
    RollNewItem({}, true, {ItemSubtypes::HealingDraft});
    AnnounceNewItem();
    SetJournalEntry(MM_JRN_Entry11);
    EndWitchDlg();
}

// She goes back to work.
void LS_Town_Script::Event599() {
    EndWitchDlg();
}

void LS_Town_Script::EndWitchDlg() {
    LevelSettings::EndScript();
    talkToWitchObject->Activate();
}
