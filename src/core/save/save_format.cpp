/*
 * Ties the game's record and option types to the names and member order of the stream, and offers
 * the calls that write and read each kind. A Stored entry gives a type's NAME and, for a class, a
 * Members function that hands every stored field to a visitor, one after another. Nested types are
 * described by entries of their own, so a player's record reaches down to weapons, armours and
 * their rolls. A player's record passes CheckRecord in both directions, while options are mended
 * after reading.
 */
#include "core/save/save_format.h"

#include "core/save/object_stream.h"
#include "items/armor_full_desc_cgm.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"

// The names and the order below are the file format: existing saves depend on them.
namespace nrbf {

// The stored name is the enum's spelling in the code: STORED_ENUM(WeaponSkin) gives "WeaponSkin".
// Renaming such an enum therefore changes the format. The semicolon after each use ends the
// struct.
#define STORED_ENUM(Type)                          \
    template <>                                    \
    struct Stored<Type> {                          \
        static constexpr const char* NAME = #Type; \
    }

STORED_ENUM(WeaponSkin);
STORED_ENUM(ArmorSkin);
STORED_ENUM(WeaponPerk);
STORED_ENUM(ArmorPerk);
STORED_ENUM(ItemPerk);
STORED_ENUM(WeaponRollAttribute);
STORED_ENUM(ArmorRollAttribute);
STORED_ENUM(ItemRollAttribute);
STORED_ENUM(LocMID);

template <>
struct Stored<V3S> {
    static constexpr const char* NAME = "V3S";
    static void Members(auto& member, auto& position) {
        member("x", position.x);
        member("y", position.y);
        member("z", position.z);
    }
};

// Gives the weapon and armour rolls one member list; each entry that derives from it adds just its
// NAME. A change here alters both formats.
struct StoredRolls {
    static void Members(auto& member, auto& rolls) {
        member.Array("Params", rolls.Params);
        member.Array("Rating", rolls.Rating);
    }
};

template <>
struct Stored<WeaponRollableParams> : StoredRolls {
    static constexpr const char* NAME = "WeaponRollableParams";
};

template <>
struct Stored<ArmorRollableParams> : StoredRolls {
    static constexpr const char* NAME = "ArmorRollableParams";
};

template <>
struct Stored<WeaponUnrollableParams> {
    static constexpr const char* NAME = "WeaponUnrollableParams";
    static void Members(auto& member, auto& fixed) { member.Array("Params", fixed.Params); }
};

/// How both a weapon and an armour begin.
struct StoredGear {
    static void Members(auto& member, auto& gear) {
        member("Name", gear.Name);
        member("Rating", gear.Rating);
        member("Skin", gear.Skin);
        member("Subtype", gear.Subtype);
        member.Array("Perks", gear.Perks);
        member("RollableParams", gear.RollableParams);
    }
};

template <>
struct Stored<WeaponFullDesc> {
    static constexpr const char* NAME = "WeaponFullDesc";
    // The shared gear members come first and the weapon's own last, the reverse of
    // ArmorFullDescCGM.
    static void Members(auto& member, auto& weapon) {
        StoredGear::Members(member, weapon);
        member("UnrollableParams", weapon.UnrollableParams);
    }
};

// Takes its whole member list from StoredGear. Derived points to the other armour type, which has
// its own NAME and order below.
template <>
struct Stored<ArmorFullDesc> : StoredGear {
    static constexpr const char* NAME = "ArmorFullDesc";
    using Derived = ArmorFullDescCGM;
};

template <>
struct Stored<ArmorFullDescCGM> {
    static constexpr const char* NAME = "ArmorFullDescCGM";
    // The three members of its own come before the shared ones. Calling StoredGear first, as the
    // weapon does, would change the order in the file.
    static void Members(auto& member, auto& armor) {
        member("ParamsCGM", armor.ParamsCGM);
        member("RatingCGM", armor.RatingCGM);
        member("additionalVars", armor.additionalVars);
        StoredGear::Members(member, armor);
    }
};

template <>
struct Stored<ItemFullDesc> {
    static constexpr const char* NAME = "ItemFullDesc";
    // An item has a single Perk with its value where gear has an array of Perks, and no Skin or
    // RollableParams, so it can't use StoredGear.
    static void Members(auto& member, auto& item) {
        member("Name", item.Name);
        member("Rating", item.Rating);
        member("Subtype", item.Subtype);
        member("Perk", item.Perk);
        member("PerkValue", item.PerkValue);
    }
};

template <>
struct Stored<PersData> {
    static constexpr const char* NAME = "PersData";
    // A field added to PersData is not saved until it is listed here, and the string, not the
    // field's name, is what the file holds.
    static void Members(auto& member, auto& record) {
        member("Exp", record.Exp);
        member("lastExpAdd", record.lastExpAdd);
        member("expTimer", record.expTimer);
        member("NumOfPlayers", record.NumOfPlayers);
        member("PlayerID", record.PlayerID);
        member("inited", record.inited);
        member("version", record.version);
        member("skillPoints", record.skillPoints);
        // CharClass has no STORED_ENUM entry, unlike the enums above, and goes through Number
        // instead of the plain call.
        member.Number("charClass", record.charClass);
        member("charLevel", record.charLevel);
        member("gameDonePercentage", record.gameDonePercentage);
        member("difficulty", record.difficulty);
        member("items", record.items);
        member("weapons", record.weapons);
        member("armors", record.armors);
        member("healings", record.healings);
        member("WeaponRollAttributes", record.WeaponRollAttributes);
        member("ArmorRollAttributes", record.ArmorRollAttributes);
        member("ItemRollAttributes", record.ItemRollAttributes);
        member("perks", record.perks);
        member("vars", record.vars);
        member("varsS", record.varsS);
        member("currentScene", record.currentScene);
        member("globalMapPos", record.globalMapPos);
        member("chosenWpn", record.chosenWpn);
        member("chosenArmor", record.chosenArmor);
        member("chosenItm", record.chosenItm);
        member("chosenHealing", record.chosenHealing);
        member("coins", record.coins);
        member("currentQuests", record.currentQuests);
        member("journal", record.journal);
        member("currentQuestsStatuses", record.currentQuestsStatuses);
        // The second player's record is a PersData again and uses this same list. CheckRecord
        // keeps the nesting to one level by refusing a third record.
        member("player2Data", record.player2Data);
    }
};

template <>
struct Stored<GameOptions> {
    static constexpr const char* NAME = "GameOptions";
    static void Members(auto& member, auto& options) {
        member("version", options.version);
        member("MasterVolume", options.MasterVolume);
        member("VoiceVolume", options.VoiceVolume);
        member("MusicVolume", options.MusicVolume);
        member("Language", options.Language);
        member("GameSpeed", options.GameSpeed);
    }
};

}  // namespace nrbf

namespace SaveFormat {

std::string Write(const PersData& record) {
    // Runs before any bytes are made, so a record that fails leaves the caller with an exception
    // and no partial stream.
    CheckRecord(record);
    return nrbf::Serialize(record);
}

// Written as they stand, with no check; values are put right on reading, in ReadOptions.
std::string Write(const GameOptions& options) {
    return nrbf::Serialize(options);
}

std::string Write(const GameOptionsExt::Values& values) {
    return nrbf::Serialize(values);
}

std::string Write(const StringValues& values) {
    return nrbf::Serialize(values);
}

// The overloads of Write are told apart by their argument, but every reader takes the same string
// view, so each needs a name of its own.
PersDataPtr ReadRecord(std::string_view stream) {
    const auto record = nrbf::Deserialize<PersDataPtr>(stream, nrbf::Missing::Refused);
    // Checks the finished record before handing it over, so the caller never receives one that
    // breaks a rule.
    CheckRecord(*record);
    return record;
}

GameOptions ReadOptions(std::string_view stream) {
    auto options = nrbf::Deserialize<GameOptions>(stream);
    // Works on the options in memory; the stream they came from keeps its old values until they
    // are written again.
    options.Mend();
    return options;
}

GameOptionsExt::Values ReadNumbers(std::string_view stream) {
    return nrbf::Deserialize<GameOptionsExt::Values>(stream);
}

// A name can map to no value at all, which differs both from empty text and from a name that is
// absent. Callers must test the optional before using it.
StringValues ReadStrings(std::string_view stream) {
    return nrbf::Deserialize<StringValues>(stream);
}

}  // namespace SaveFormat
