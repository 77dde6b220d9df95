/*
 * Decides whether a record can be played and throws at the first rule it breaks, so a record that
 * passes has met them all. CheckRecord is the way in: it checks the first player, then the
 * progress kept in the outer record, then the nested record of the second player. Each rule goes
 * through Require, and ranges go through Within.
 */
#include <algorithm>
#include <cmath>

#include "core/save/save_format.h"
#include "items/armor_full_desc.h"
#include "items/item_full_desc.h"
#include "items/level_exp.h"
#include "items/weapon_full_desc.h"

namespace {

// Far beyond what play reaches, and small enough that the game's sums and products cannot overflow.
constexpr int MAX_AMOUNT = 1'000'000'000;
constexpr float MAX_VARIABLE = 1e6f;
constexpr int HARDEST_DIFFICULTY = ToInt(Difficulty::Hard);
constexpr std::string_view BOOT_SCENE = "LangSelect";

// The condition is worked out before the call, so one that follows a pointer must guard itself, as
// the empty slot test in CheckEquipment does.
void Require(bool holds, std::string_view expectation) {
    if (!holds) throw nrbf::FormatError("expected " + std::string(expectation));
}

/// False for a value that is not a number.
bool Within(auto value, auto lowest, auto highest) {
    // Both ends are included. Not-a-number fails both comparisons; asking instead whether the
    // value lies outside the range would let it through.
    return value >= lowest && value <= highest;
}

bool IsSane(float value) {
    return Within(value, -MAX_VARIABLE, MAX_VARIABLE);
}

void CheckEquipment(const auto& slots, int chosen) {
    Require(slots.size() == PersData::EQUIPMENT_SLOTS, "three slots for each kind of equipment");
    Require(Within(chosen, 0, PersData::EQUIPMENT_SLOTS - 1), "the chosen equipment to be one of the three");
    // An empty slot is fine here; only the chosen weapon must exist, which CheckPlayer asks for.
    for (const auto& piece : slots) Require(!piece || piece->IsValid(), "equipment that the catalogues know");
}

void CheckPlayer(const PersData& player, int playerID) {
    Require(player.PlayerID == playerID, "each record to carry its player's number");
    Require(Within(player.charClass, CharClass::Warrior, CharClass::Archer), "a playable class");
    Require(Within(player.charLevel, 0, LevelExp::MAX_LEVEL), "a level in range");
    // Debts pass as well as gains: -5 is in range, 1,000,000,001 is not.
    for (const int amount : {player.Exp, player.skillPoints, player.coins}) {
        Require(Within(amount, -MAX_AMOUNT, MAX_AMOUNT), "experience, skill points and coins in range");
    }
    CheckEquipment(player.weapons, player.chosenWpn);
    CheckEquipment(player.armors, player.chosenArmor);
    CheckEquipment(player.items, player.chosenItm);
    CheckEquipment(player.healings, player.chosenHealing);
    // Comes after the weapons' check, when the chosen slot is known to be 0 to 2.
    Require(player.GetCurrentWeaponDesc() != nullptr, "a weapon in the chosen slot");
}

void CheckProgress(const PersData& record) {
    Require(Within(record.difficulty, 0, HARDEST_DIFFICULTY), "a difficulty in range");
    // Two dots are refused anywhere in the name, so "a..b" fails just as "../a" does.
    Require(record.currentScene.find("..") == std::string::npos && !record.currentScene.starts_with('/'),
            "the name of a scene, not a path");
    // It only passes on to the main menu, and would leave a continued game where it began.
    Require(record.currentScene != BOOT_SCENE, "a scene to play, not the one that starts the game");
    const V3S& position = record.globalMapPos;
    Require(IsSane(position.x) && IsSane(position.y) && IsSane(position.z), "a place on the map");
    Require(IsSane(record.gameDonePercentage), "story progress in range");
    for (const auto& [name, value] : record.vars) Require(IsSane(value), "save variables in range");

    Require(record.currentQuests.size() == record.currentQuestsStatuses.size(), "a status for each quest");
    // Holds one way only: the journal may keep pages for quests that are not current.
    for (const LocMID quest : record.currentQuests) {
        Require(record.journal.contains(quest), "a journal page for each quest");
    }
}

}  // namespace

void SaveFormat::CheckRecord(const PersData& record) {
    CheckPlayer(record, 0);
    CheckProgress(record);
    Require(Within(record.NumOfPlayers, 1, 2), "one or two players");
    // The reverse is allowed: a record for one player may still carry player 2's data, which is
    // then checked too.
    Require(record.NumOfPlayers < 2 || record.player2Data, "a record for player 2");
    if (record.player2Data) {
        CheckPlayer(*record.player2Data, 1);
        Require(!record.player2Data->player2Data, "no third record");
    }
}
