/*
 * Each call builds a new, filled record in memory that a test can write, read back or alter. Plain
 * values come first, then rolled equipment goes into numbered slots, then variables, quests and
 * journal are added. Callers get the object itself, so a test that spoils it should ask for
 * another one for its next case.
 */
#pragma once

#include "core/save/pers_data.h"
#include "items/armor_full_desc_cgm.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"
#include "text/loc_mid.h"

/// A two-player game with something in every field, and with shared equipment.
inline PersDataPtr SampleRecord() {
    PersDataPtr record = std::make_shared<PersData>();
    record->InitDefaults();
    record->inited = true;
    record->version = PersData::SAVE_VERSION;
    record->SetNumOfPlayers(2);
    record->SetClass(CharClass::Archer);
    record->Exp = 310;
    record->lastExpAdd = 25;
    record->expTimer = -1.5f;
    record->skillPoints = 4;
    record->charLevel = 17;
    record->gameDonePercentage = 9;
    record->difficulty = 1;
    record->coins = 1234;
    record->AddPerk(Perks::Gar_FalconBlindAttack);
    record->currentScene = "GlobalMap";
    record->WeaponRollAttributes = {WeaponRollAttribute::Armor, WeaponRollAttribute::Shields};
    record->ArmorRollAttributes = {ArmorRollAttribute::ArmorRollClassMage};

    const auto bow = WeaponFullDesc::Roll(CharClass::Archer, record->WeaponRollAttributes, 20, 2, 2);
    bow->Name = "Стремительный верерский лук";
    bow->Perks = {WeaponPerk::Fire, WeaponPerk::Graceful};
    record->SetWeapon(1, bow);
    record->SetWeapon(2, bow);
    record->chosenWpn = 2;
    // The copy is a second weapon object, yet the round-trip test expects it to hold the same
    // RollableParams as the bow. Sharing thus occurs at two levels: one bow in two slots, and one
    // parameter object under two bows.
    record->player2Data->SetWeapon(1, std::make_shared<WeaponFullDesc>(*bow));

    const auto missionArmor = ArmorFullDescCGM::RollCGM(CharClass::Archer, 40, 2, 2);
    dynamic_cast<ArmorFullDescCGM&>(*missionArmor).additionalVars["клеймо"] = "Резчик";
    record->SetArmor(0, ArmorFullDesc::Roll(CharClass::Archer, {}, 20, 2, 2));
    record->SetArmor(1, missionArmor);
    record->chosenArmor = 1;
    record->SetItem(
        2, ItemFullDesc::Roll(CharClass::Archer, {}, 20, 0, 2, {}, ItemFullDesc::GetHealingSubtypes()));
    record->SetHealing(
        0, ItemFullDesc::Roll(CharClass::Archer, {}, 20, 0, 2, ItemFullDesc::GetHealingSubtypes()));

    record->SetVar("Town.Stage", 2);
    record->SetVar("Map.Activate.didavutree", -1);
    record->varsS["motto"] = "Вперёд";
    record->currentQuests.push_back(LocMID::MM_QUEST_OLDDUDE);
    record->currentQuestsStatuses.push_back(true);
    // Quest, status and journal page go together: CheckRecord refuses this record once the status
    // is popped or the journal cleared.
    record->journal[LocMID::MM_QUEST_OLDDUDE] = {LocMID::MM_Q_OldDude0, LocMID::MM_JRN_QuestCompleted};
    return record;
}
