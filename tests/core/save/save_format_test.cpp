/*
 * Runs save streams through SaveFormat in both directions and checks what survives, what is
 * refused and which bytes come out. Records come from SampleRecord or from stream files on disk;
 * they are read, often written and read again, and compared through tuples of their fields. Object
 * identity is compared apart from values, since two slots may point to one object. The later tests
 * spoil records or raw bytes and accept nrbf::FormatError as the one form of refusal.
 */
#include "core/save/save_format.h"

#include <climits>
#include <cmath>
#include <fstream>

#include "core/save/sample_record.h"
#include "engine/base/random.h"
#include "engine/platform/folders.h"
#include "items/weapons_database.h"
#include "support/mode_test.h"
#include "text/loc_mid.h"

namespace {

using SaveFormatTest = ModeTest;

// std::tie holds references, so the record must outlive the tuple, and a failed comparison means
// that at least one listed member differs. Equipment and player2Data are left out because they sit
// behind pointers, where == would compare addresses; the tests follow those themselves. A new
// plain member needs adding here, or its loss in a round trip goes unnoticed.
auto PlainFields(const PersData& r) {
    return std::tie(r.Exp, r.lastExpAdd, r.expTimer, r.NumOfPlayers, r.PlayerID, r.inited, r.version,
                    r.skillPoints, r.charClass, r.charLevel, r.gameDonePercentage, r.difficulty,
                    r.WeaponRollAttributes, r.ArmorRollAttributes, r.perks, r.vars, r.varsS, r.currentScene,
                    r.globalMapPos.x, r.globalMapPos.y, r.globalMapPos.z, r.chosenWpn, r.chosenArmor,
                    r.chosenItm, r.chosenHealing, r.coins, r.currentQuests, r.journal,
                    r.currentQuestsStatuses);
}

// Serves weapons and armour alike through the member names they share. It reads through
// RollableParams, so neither the gear nor that pointer may be null. UnrollableParams is not
// included, and the round-trip test compares it separately for the weapon.
auto GearFields(const auto& g) {
    return std::tie(g.Name, g.Rating, g.Skin, g.Subtype, g.Perks, g.RollableParams->Params,
                    g.RollableParams->Rating);
}

auto ItemFields(const ItemFullDesc& i) {
    return std::tie(i.Name, i.Rating, i.Subtype, i.Perk, i.PerkValue);
}

/// One of the files in streams/: what the game wrote, and what a standard writer made of the game's files.
std::string StreamFile(const std::string& name) {
    // Binary mode keeps line-ending bytes as they are, which the byte-for-byte test depends on. A
    // file that cannot be opened gives an empty string, and the expectation below reports that
    // with the file's name.
    std::ifstream file(SourceFolder() + "/tests/core/save/streams/" + name, std::ios::binary);
    std::string stream{std::istreambuf_iterator<char>(file), {}};
    EXPECT_FALSE(stream.empty()) << name;
    return stream;
}

TEST_F(SaveFormatTest, ARecordComesBackEqualAndStillShared) {
    const PersDataPtr saved = SampleRecord();
    const PersDataPtr read = SaveFormat::ReadRecord(SaveFormat::Write(*saved));

    EXPECT_EQ(PlainFields(*read), PlainFields(*saved));
    EXPECT_EQ(PlainFields(*read->player2Data), PlainFields(*saved->player2Data));
    EXPECT_EQ(GearFields(*read->weapons[1]), GearFields(*saved->weapons[1]));
    EXPECT_EQ(read->weapons[1]->UnrollableParams->Params, saved->weapons[1]->UnrollableParams->Params);
    EXPECT_EQ(GearFields(*read->armors[0]), GearFields(*saved->armors[0]));
    EXPECT_EQ(GearFields(*read->armors[1]), GearFields(*saved->armors[1]));
    EXPECT_EQ(ItemFields(*read->items[2]), ItemFields(*saved->items[2]));
    EXPECT_EQ(ItemFields(*read->healings[0]), ItemFields(*saved->healings[0]));
    // The sample puts nothing in this slot, so an empty slot has to come back as null and not as a
    // default object.
    EXPECT_FALSE(read->armors[2]);

    // Slot 0 holds plain armour and slot 1 the derived class. The reader must restore the dynamic
    // type of each: the pointer cast has to give null here, while the reference cast below would
    // throw std::bad_cast if slot 1 had come back as plain armour.
    EXPECT_FALSE(std::dynamic_pointer_cast<ArmorFullDescCGM>(read->armors[0]));
    const auto missionFields = [](const PersDataPtr& record) {
        const auto& armor = dynamic_cast<const ArmorFullDescCGM&>(*record->armors[1]);
        // The tuple refers to members of the armour that the record owns, not to locals of the
        // lambda, so it stays valid while the caller keeps the record.
        return std::tie(armor.ParamsCGM, armor.RatingCGM, armor.additionalVars);
    };
    EXPECT_EQ(missionFields(read), missionFields(saved));

    // These compare addresses, not contents. Slots 1 and 2 must be one object again, and player
    // two's bow a different one, though both bows still share a single RollableParams. A reader
    // that made a fresh object for each reference would pass the value checks above and fail here.
    EXPECT_EQ(read->weapons[1], read->weapons[2]);
    EXPECT_NE(read->weapons[1], read->player2Data->weapons[1]);
    EXPECT_EQ(read->weapons[1]->RollableParams, read->player2Data->weapons[1]->RollableParams);
}

TEST_F(SaveFormatTest, ReadsAStandardWritersSlot) {
    const PersDataPtr read = SaveFormat::ReadRecord(StreamFile("standard/saveslot0.dat"));

    EXPECT_EQ(std::tie(read->NumOfPlayers, read->charLevel, read->Exp, read->perks, read->coins),
              std::tuple(2, 6, 175, 1059u, 123));
    EXPECT_EQ(read->currentScene, "FriendlyTown");
    EXPECT_EQ(read->vars.size(), 35u);
    EXPECT_EQ(read->GetVar("Town.GotRugs"), 10);
    EXPECT_EQ(read->GetVar("Client.Mono"), 4242.5f);
    EXPECT_EQ(read->varsS, (SaveFormat::StringValues{{"client", "Mono BinaryFormatter, ёлка"}}));
    EXPECT_EQ(read->weapons[2]->Name, "Быстрый ржавый меч кислоты");
    EXPECT_EQ(read->weapons[2]->Perks, std::vector{WeaponPerk{1}});
    EXPECT_EQ(read->weapons[2]->RollableParams->Params, (std::vector{7, 51, 89, 0, 0, 29, 12, 2}));
    EXPECT_EQ(read->journal.at(LocMID::MM_QUEST_MAIN).size(), 4u);
    EXPECT_EQ(read->journal.at(LocMID::MM_QUEST_MAIN)[0], LocMID::MM_JRN_Entry0);

    const PersData& second = *read->player2Data;
    EXPECT_EQ(std::tie(second.PlayerID, second.charClass, second.charLevel, second.lastExpAdd),
              std::tuple(1, CharClass::Rogue, 7, 140));
    EXPECT_EQ(second.weapons[2]->Name, "Роковой деревянный бумеранг искр");
    // Sharing must also be rebuilt from a stream this writer did not produce: slots 1 and 2 point
    // to one UnrollableParams, slot 0 to another.
    EXPECT_EQ(second.weapons[1]->UnrollableParams, second.weapons[2]->UnrollableParams);
    EXPECT_NE(second.weapons[0]->UnrollableParams, second.weapons[1]->UnrollableParams);

    // This slot is compared by fields after a rewrite, not by bytes; the byte-for-byte test below
    // takes its slot from ours/ instead.
    const PersDataPtr again = SaveFormat::ReadRecord(SaveFormat::Write(*read));
    EXPECT_EQ(PlainFields(*again), PlainFields(*read));
    EXPECT_EQ(PlainFields(*again->player2Data), PlainFields(second));
}

TEST_F(SaveFormatTest, ReadsAStandardWritersOptions) {
    const GameOptions options = SaveFormat::ReadOptions(StreamFile("standard/options6.bin"));
    EXPECT_EQ(std::tie(options.version, options.MasterVolume, options.VoiceVolume, options.MusicVolume,
                       options.Language, options.GameSpeed),
              std::tuple(6, 70, 100, 100, 1, 95));

    const GameOptionsExt::Values numbers = SaveFormat::ReadNumbers(StreamFile("standard/options_ext_f.bin"));
    EXPECT_EQ(numbers, (GameOptionsExt::Values{{"DoubleTapInterval", 0.13f},
                                               {"Haptics", 0},
                                               {"Scale", 1},
                                               {"Stick Type", 0},
                                               {"Touch Scale", 1},
                                               {"VideoFilter", 0}}));
    // StreamFile already fails on an empty file, so the empty map here comes from a real stream
    // that holds no entries.
    EXPECT_TRUE(SaveFormat::ReadStrings(StreamFile("standard/options_ext_s.bin")).empty());
}

/// What a standard reader reads, and what earlier builds wrote, must not change.
TEST_F(SaveFormatTest, FilesInTheGamesSpellingAreWrittenBackByteForByte) {
    // Each row pairs a file with a read-then-write function for its type. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const std::pair<const char*, std::string (*)(std::string_view)> files[] = {
        {"ours/saveslot0.dat",
         [](std::string_view s) { return SaveFormat::Write(*SaveFormat::ReadRecord(s)); }},
        {"standard/options6.bin",
         [](std::string_view s) { return SaveFormat::Write(SaveFormat::ReadOptions(s)); }},
        {"standard/options_ext_f.bin",
         [](std::string_view s) { return SaveFormat::Write(SaveFormat::ReadNumbers(s)); }},
        {"standard/options_ext_s.bin",
         [](std::string_view s) { return SaveFormat::Write(SaveFormat::ReadStrings(s)); }},
    };
    for (const auto& [name, rewrite] : files) {
        const std::string stream = StreamFile(name);
        EXPECT_EQ(rewrite(stream), stream) << name;
    }
}

TEST_F(SaveFormatTest, NullStringsStayNull) {
    // An absent value and an empty text are different map values, so turning std::nullopt into ""
    // on either side would break the equality below. The third entry checks that ordinary
    // non-ASCII text still passes beside them.
    const SaveFormat::StringValues values = {{"nothing", std::nullopt}, {"empty", ""}, {"note", "привет"}};
    EXPECT_EQ(SaveFormat::ReadStrings(SaveFormat::Write(values)), values);

    const PersDataPtr record = SampleRecord();
    // Nulls are put into both string maps of the sample, the record's own and the one inside the
    // derived armour.
    record->varsS["nothing"] = std::nullopt;
    dynamic_cast<ArmorFullDescCGM&>(*record->armors[1]).additionalVars["nothing"] = std::nullopt;
    const PersDataPtr read = SaveFormat::ReadRecord(SaveFormat::Write(*record));
    EXPECT_EQ(read->varsS.at("nothing"), std::nullopt);
    EXPECT_EQ(dynamic_cast<const ArmorFullDescCGM&>(*read->armors[1]).additionalVars.at("nothing"),
              std::nullopt);
}

/// A standard writer writes a null string member as a null record in place of the string's own.
std::string WithNullFor(std::string stream, const std::string& text) {
    // A string object is the tag byte 0x06, a four-byte id, the length and then the text, so the
    // tag lies five bytes before the length. The length counts bytes, not letters, and fits one
    // byte only below 0x80. The test for at < 5 has to precede stream[at - 5], since the unsigned
    // subtraction would wrap.
    const size_t at = stream.find(static_cast<char>(text.size()) + text);
    if (text.size() >= 0x80 || at == std::string::npos || at < 5 || stream[at - 5] != '\x06') {
        ADD_FAILURE() << "no string object of " << text;
        return stream;
    }
    // Tag, id and length make six bytes before the text. For "FriendlyTown", 12 bytes long, 18
    // bytes give way to the single byte 0x0A. The string's id disappears with it, so this suits
    // only text that no other record refers to.
    return stream.replace(at - 5, 6 + text.size(), "\x0A");
}

TEST_F(SaveFormatTest, NullStringMembersStayNull) {
    std::string stream = StreamFile("standard/saveslot0.dat");
    for (const char* text :
         {"FriendlyTown", "Быстрый ржавый меч кислоты", "Роковой деревянный бумеранг искр"}) {
        stream = WithNullFor(stream, text);
    }
    const PersDataPtr read = SaveFormat::ReadRecord(stream);
    // ASSERT stops the test here if the edit did not lead to a null, since the second round trip
    // would then prove nothing.
    ASSERT_TRUE(read->currentScene.IsNull());
    ASSERT_TRUE(read->weapons[2]->Name.IsNull());
    ASSERT_TRUE(read->player2Data->weapons[2]->Name.IsNull());
    // A neighbouring weapon keeps its name, which rules out a reader that makes every name null.
    EXPECT_FALSE(read->weapons[1]->Name.IsNull());

    const PersDataPtr again = SaveFormat::ReadRecord(SaveFormat::Write(*read));
    EXPECT_TRUE(again->currentScene.IsNull());
    EXPECT_TRUE(again->weapons[2]->Name.IsNull());
    EXPECT_TRUE(again->player2Data->weapons[2]->Name.IsNull());
    EXPECT_EQ(again->weapons[1]->Name, read->weapons[1]->Name);
    EXPECT_EQ(PlainFields(*again), PlainFields(*read));

    // Saving sets the scene to resume.
    read->currentScene = std::string("FriendlyTown");
    // Assigning text must end the null state; otherwise the writer would still put out a null and
    // the scene would be lost.
    EXPECT_EQ(SaveFormat::ReadRecord(SaveFormat::Write(*read))->currentScene, "FriendlyTown");
}

TEST_F(SaveFormatTest, RefusesRecordsThatTheGameWouldTripOver) {
    // Each function breaks one rule of an otherwise acceptable sample. Some rules tie fields
    // together: "no weapon" empties the slot that chosenWpn selects, "quest lists" leaves one
    // quest with no status, and "no second record" removes player2Data while the record still
    // counts two players.
    const std::pair<const char*, void (*)(PersData&)> faults[] = {
        {"chosen slot", [](PersData& r) { r.chosenItm = 3; }},
        {"no weapon", [](PersData& r) { r.SetWeapon(r.chosenWpn, nullptr); }},
        {"short list", [](PersData& r) { r.healings.pop_back(); }},
        {"catalogue row", [](PersData& r) { r.weapons[1]->Subtype = 99; }},
        {"perk", [](PersData& r) { r.armors[0]->Perks = {ArmorPerk{40}}; }},
        {"vitality", [](PersData& r) { r.armors[0]->RollableParams->Params[0] = INT_MAX; }},
        {"attack speed",
         [](PersData& r) { r.weapons[1]->RollableParams->Set(WeaponAttribute::AttackSpeed, 0); }},
        {"class", [](PersData& r) { r.player2Data->charClass = CharClass::None; }},
        {"difficulty", [](PersData& r) { r.difficulty = 3; }},
        {"no second record", [](PersData& r) { r.player2Data = nullptr; }},
        {"quest lists", [](PersData& r) { r.currentQuestsStatuses.pop_back(); }},
        {"journal page", [](PersData& r) { r.journal.clear(); }},
        {"variable", [](PersData& r) { r.SetVar("CGM.Stage", NAN); }},
        {"scene path", [](PersData& r) { r.currentScene = "../../elsewhere"; }},
        {"boot scene", [](PersData& r) { r.currentScene = "LangSelect"; }},
        {"no players", [](PersData& r) { r.NumOfPlayers = 0; }},
    };
    for (const auto& [what, spoil] : faults) {
        // A fresh sample for each case keeps an earlier fault from causing the throw that a later
        // case expects.
        const PersDataPtr record = SampleRecord();
        spoil(*record);
        EXPECT_THROW(SaveFormat::CheckRecord(*record), nrbf::FormatError) << what;
    }
}

/// The game writes every member, so one whose name has lost a letter is damage, not a zero.
TEST_F(SaveFormatTest, AMemberMissingFromASaveIsRefused) {
    const std::string save = SaveFormat::Write(*SampleRecord());
    for (const std::string member : {"inited", "NumOfPlayers", "coins", "chosenWpn", "Rating", "value__"}) {
        std::string damaged = save;
        // Flipping the lowest bit turns "inited" into "hnited". The length stays the same, so the
        // stream still lines up and only the name is wrong. Each listed name must occur in the
        // save, because the result of find is used as an index unchecked.
        damaged[damaged.find(member)] ^= 1;
        EXPECT_THROW(SaveFormat::ReadRecord(damaged), nrbf::FormatError) << member;
    }
}

/// A record that is refused is not written either, so a roll that counted as damage would end all saving.
TEST_F(SaveFormatTest, WhateverCanDropCanBeSaved) {
    PersData record;
    record.InitDefaults();
    record.SetNumOfPlayers(1);
    for (const GameMode mode : {GameMode::Classic, GameMode::Challenges}) {
        SetMode(mode);
        for (int roll = 0; roll < 4000; ++roll) {
            // Sixteen rolls in a row cover each pairing of four classes and four rarities, then
            // the tier rises by one. Roll 37 gives class 1, rarity 1 (37 / 4 = 9, 9 % 4 = 1) and
            // tier 2; the last roll, 3999, reaches tier 249.
            const auto hero = static_cast<CharClass>(roll % 4);
            const int rarity = roll / 4 % 4;
            const int tier = roll / 16;
            record.SetWeapon(0,
                             WeaponFullDesc::Roll(hero, {WeaponRollAttribute::Armor}, tier, rarity, rarity));
            record.SetArmor(0, ArmorFullDesc::Roll(hero, {}, tier, rarity, rarity));
            record.SetItem(0, ItemFullDesc::Roll(hero, {}, tier, rarity, rarity));
            // The check runs after every roll because the next one replaces the gear in slot 0.
            // ASSERT stops at the first refused roll and names its tier.
            ASSERT_NO_THROW(SaveFormat::CheckRecord(record)) << "tier " << tier;
        }
    }
}

/// Any exception but a refusal fails.
void ExpectRefusedOrPlayable(const std::string& save) {
    // Cuts the save at every third length, starting with an empty stream. Each prefix lacks its
    // end and must be refused, never read as a shorter record.
    for (size_t length = 0; length < save.size(); length += 3) {
        EXPECT_THROW(SaveFormat::ReadRecord(save.substr(0, length)), nrbf::FormatError) << length;
    }

    constexpr int ROUNDS = 5000;
    // A third of the rounds put the marks of type names into generic ones, to reach far into their parser.
    constexpr std::string_view NAME_MARKS = "[],\\ *&`";
    std::vector<int> generics;
    for (size_t at = save.find('`'); at != std::string::npos; at = save.find('`', at + 1)) {
        generics.push_back(static_cast<int>(at));
    }
    // Leaving here also protects the rounds below, which would otherwise pick an index from an
    // empty list.
    ASSERT_FALSE(generics.empty());

    // The constant seed repeats the same damage on each run, so a failure can be reproduced.
    RandomGenerator random(7);
    int accepted = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        std::string damaged = save;
        // Range's upper bound has to be exclusive, as its results index the save and the mark list
        // directly. A round therefore makes one to three changes, and they overwrite bytes without
        // altering the size.
        for (int changes = random.Range(1, 4); changes > 0; --changes) {
            const int size = static_cast<int>(save.size());
            if (round % 3 == 2) {
                // The window runs from 40 bytes before a backtick to 119 after it, leaning towards
                // the type arguments that follow. Near either end of the stream, the clamp below
                // keeps the index valid.
                const int near = generics[random.Range(0, std::ssize(generics))] + random.Range(-40, 120);
                damaged[std::clamp(near, 0, size - 1)] = NAME_MARKS[random.Range(0, std::ssize(NAME_MARKS))];
                continue;
            }
            // Small values are record tags and ids, and so get further than random ones.
            const int value = random.Range(0, round % 3 == 0 ? 18 : 256);
            damaged[random.Range(0, size)] = static_cast<char>(value);
        }
        // Reading alone is not enough: an accepted record must also load, find its current weapon
        // in the database and be writable again. A FormatError from any of these calls counts as a
        // refusal, since accepted is raised only after the last.
        try {
            const PersDataPtr record = SaveFormat::ReadRecord(damaged);
            record->OnSavegameLoaded();
            WeaponsDatabase::GetSubtype(*record->GetCurrentWeaponDesc());
            SaveFormat::Write(*record);
            ++accepted;
        } catch (const nrbf::FormatError&) {
        }
    }
    // Both outcomes must occur. With none accepted, the calls after reading might never have run;
    // with all accepted, the damage would have tested no refusal.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, ROUNDS);
}

/// Most telling under the sanitizers. The standard writer's long type names take much of the damage there.
TEST_F(SaveFormatTest, ADamagedSaveIsRefusedOrPlayable) {
    // Both streams need a generic type name with a backtick, or the helper's assertion fails.
    for (const std::string& save :
         {SaveFormat::Write(*SampleRecord()), StreamFile("standard/saveslot0.dat")}) {
        ExpectRefusedOrPlayable(save);
    }
}

}  // namespace
