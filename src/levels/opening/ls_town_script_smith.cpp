/*
 * Leads the smith's conversation from the first meeting to the gift of a weapon and on to trading.
 * OnTalkToSmith picks the opening by the saved stage, and from there numbers carry it on: the one
 * after a spoken line leads to EventN, the one in a menu option to DlgEventN, so Event4 and
 * DlgEvent4 are different steps. Each branch has to come to EndSmithDlg, which undoes what
 * OnTalkToSmith set up. The healer's script shares the thread, as each of the two moves the
 * other's stage on.
 */
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "levels/opening/ls_town_script.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

using enum LocMID;

namespace {

// The level tier in force while Event101 grants the weapon.
constexpr int EBEREN_TIER = 12;

}  // namespace

void LS_Town_Script::OnTalkToSmith() {
    LevelSettings::BeginScript(true);
    // Keeps him from being addressed again in mid-conversation. EndSmithDlg switches him back on.
    talkToSmithObject->Deactivate();
    switch (GetSmithStage()) {
        case SmithStage::NotMet: return PlayLine(MM_TOWN_001, 0, 1);
        case SmithStage::AwaitsOre: return PlayLine(MM_TOWN_015, 0, 10);
        // Ore in hand, the thread passes to the healer: her stage becomes NeedsHelp, and he stays
        // at Forging, with one repeated line, until her script sets WeaponReady.
        case SmithStage::OreFound:
            SetStage(SmithStage::Forging);
            SetStage(WitchStage::NeedsHelp);
            SetJournalEntry(MM_JRN_Entry8);
            return PlayLines({MM_TOWN_027, MM_TOWN_028}, 0, 100);
        case SmithStage::Forging: return PlayLine(MM_TOWN_029, 0, 100);
        case SmithStage::WeaponReady:
            // Set here so that the gift comes once; later talks take the default branch to his
            // menu.
            SetStage(SmithStage::Trading);
            return PlayLines({MM_TOWN_030, MM_TOWN_031, MM_TOWN_033, MM_TOWN_034}, 0, 101);
        default: return PlayLine(MM_TOWN_032, 0, 10);
    }
}

// He has asked how they lived through the blast.
void LS_Town_Script::Event1() {
    GUIDriver::ShowDialogue(
        {{0, MM_TOWN_002, "A green shield appeared around me..."}, {1, MM_TOWN_003, "I'm not sure..."}}, "");
}

// They tell of the shield.
void LS_Town_Script::DlgEvent0() {
    // This line carries no event number. Event2 is called directly instead, and its lines follow
    // the reply, whichever was chosen.
    PlayLine(MM_TOWN_004);
    Event2();
}

// They keep it to themselves.
void LS_Town_Script::DlgEvent1() {
    PlayLine(MM_TOWN_005);
    Event2();
}

// His news.
void LS_Town_Script::Event2() {
    PlayLines({MM_TOWN_016, MM_TOWN_017, MM_TOWN_006}, 0, 3);
}

// He has asked what they mean to do.
void LS_Town_Script::Event3() {
    GUIDriver::ShowDialogue({{2, MM_TOWN_007, "I want to kill as many of them as I can."},
                             {3, MM_TOWN_008, "We need to save as many Ijmers as we can."}},
                            "");
}

// Revenge.
void LS_Town_Script::DlgEvent2() {
    PlayLine(MM_TOWN_009, 0, 4);
}

// Rescue.
void LS_Town_Script::DlgEvent3() {
    PlayLine(MM_TOWN_010, 0, 4);
}

// Either way they need eberen.
void LS_Town_Script::Event4() {
    PlayLines({MM_TOWN_011, MM_TOWN_012, MM_TOWN_013}, 0);
    PlayLine(MM_TOWN_014, 0.1f, 5);
}

// The roads are open.
void LS_Town_Script::Event5() {
    SetJournalEntry(MM_JRN_Entry4);
    // Undoes the lock that Event0 of the town set on the first arrival. The new town stage keeps
    // it from being set again.
    for (const Ref<ActiveObject>& exit : leaveTownObjects) exit->Activate();
    SetStage(TownStage::SentForOre);
    SetStage(SmithStage::AwaitsOre);
    EndSmithDlg();
}

// His menu.
void LS_Town_Script::Event10() {
    std::vector<DialogueOptionData> options;
    if (GetSmithStage() == SmithStage::AwaitsOre) options.push_back({4, MM_TOWN_018, "What happened here?"});
    // Relies on the order of SmithStage, where Trading is last. A stage added after it would trade
    // too.
    if (GetSmithStage() >= SmithStage::Trading) {
        options.push_back(GambleOption(Goods::Weapon));
        options.push_back(GambleOption(Goods::Armor));
    }
    // Offered at every stage, so the menu is never empty and there is a way out.
    options.push_back({5, MM_TOWN_019, "I'll be on my way"});
    GUIDriver::ShowDialogue(options, "");
}

// The night of the raid, as he saw it.
void LS_Town_Script::DlgEvent4() {
    PlayLines({MM_TOWN_021, MM_TOWN_022, MM_TOWN_023}, 0);
    // The last line leads back to Event10, so the menu opens again after the tale.
    PlayLines({MM_TOWN_024, MM_TOWN_025, MM_TOWN_026}, 0.1f, 10);
}

// They take their leave.
void LS_Town_Script::DlgEvent5() {
    PlayLine(MM_TOWN_020, 0, 100);
}

// He goes back to work.
void LS_Town_Script::Event100() {
    EndSmithDlg();
}

// The eberen weapon. Its dialog stops time, so the flourish and the popup come once that is closed.
void LS_Town_Script::Event101() {
    SetJournalEntry(MM_JRN_Entry12);
    AnnounceNewItem();
    EndSmithDlg();
    // The exchange puts in the weapon's tier and hands back the level's own, which must be
    // restored right after the grant, or later drops would use tier 12.
    const int tier = std::exchange(LevelSettings::Instance->LevelTier, EBEREN_TIER);
    GrantWeaponProperty(WeaponRollAttribute::Armor);
    LevelSettings::Instance->LevelTier = tier;

    NextFrameEvent([this] {
        AddNewWeaponLights();
        PlayNewWeaponAnimations();
        GUIDriver::OpenPopup(
            MM_POPUP_UnlockedPenetration,
            "You've unlocked <color=green>ARMOR PENETRATION</color> property!\n\nFrom now on, every weapon "
            "you'll find is going to have armor penetration ability. This allows you to defeat "
            "<color=yellow>armored enemies</color> (yellow healthpoints).\n\nTIP: <color=green>STRONG "
            "STRIKE</color>'s damage is not reduced against armor and shields.",
            PopupType::AcceptOnly, &Object(), 102);
    });
}

// From now on both villagers trade.
void LS_Town_Script::Event102() {
    // This event comes from the number 102 given to the first popup. Waiting a frame keeps the
    // second from opening while the first is still being handled.
    NextFrameEvent([] {
        GUIDriver::OpenPopup(MM_Popup_Gamble,
                             "You may now spend your coins and <color=#e4c312>GAMBLE</color> for weapons, "
                             "armor and items!\n\nJust talk to Smith and Rovadodo at any moment!",
                             PopupType::AcceptOnly);
    });
}

// The counterpart of the first two calls in OnTalkToSmith, also used by Buy after a weapon or
// armor. Without the activation he could not be spoken to again during this visit.
void LS_Town_Script::EndSmithDlg() {
    LevelSettings::EndScript();
    talkToSmithObject->Activate();
}
