/*
 * Checks how texts are found by id, in English and in Russian, and how placeholders become the
 * names of a player's keys. Most tests switch the language field and then ask the lookup functions
 * or refresh the labels in a scene. The last two tests go through the source tree and the perk
 * table instead, and compare each English text with its Russian row. Content that a test needs
 * beyond the game's own is added at its start.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/g.h"
#include "engine/input/input.h"
#include "engine/input/virtual_devices.h"
#include "engine/platform/folders.h"
#include "engine/ui/text.h"
#include "items/perks_data.h"
#include "players/my_action_input.h"
#include "support/game_test.h"
#include "text/journal_entries.h"
#include "text/loc_mid.h"
#include "text/text_table.h"
#include "text/ui_localize.h"

namespace {

using enum LocMID;
using testing::Contains;
using testing::HasSubstr;

class LocalizationTest : public GameTest {
protected:
    // This sets the field alone; labels in a scene are refreshed separately, by
    // `UILocalize::UpdateLanguageAll`.
    static void SpeakRussian() { Localization::currentLang = Localization::Lang::RU; }
};

TEST_F(LocalizationTest, IdsKeepTheValuesThatSavesHold) {
    // A checksum of every name and value: it changes when an id is moved, renamed or put in the middle.
    uint32_t checksum = 0;
    // Ids strictly between the last known id of a run and the first of the next are new ones at
    // the run's end. They are left out, so adding there keeps the checksum while inserting earlier
    // changes it.
    const auto appended = [](int id, LocMID last, LocMID nextRun) {
        return id > ToInt(last) && id < ToInt(nextRun);
    };
    for (const auto& [name, value] : NamesOf(LocMID{}).Entries()) {
        if (appended(value, MM_FunModes_SpaceHunterHint, MM_NewGame)) continue;
        if (appended(value, MM_TouchOrPressStart, MM_JRN_QuestCompleted)) continue;
        // Each entry adds its value, a space, its name and a line break, so the order of entries
        // counts too. For "1 A\n" the sum goes 49, 1551, 48146, 1492536; past 32 bits it wraps,
        // which is well defined for an unsigned type.
        for (const char letter : fmt::format("{} {}\n", value, name)) checksum = checksum * 31 + letter;
    }
    EXPECT_EQ(checksum, 2304062519u);
    EXPECT_EQ(ToInt(MM_QUEST_MAIN), 200032);
}

TEST_F(LocalizationTest, RussianComesFromTheTableOrFromAVoicedLine) {
    // This line gives `MM_Heroes_Shifter` the Russian text and the clip that the checks below look
    // up.
    AddContent("lines/a_test.yaml",
               "- {id: MM_Heroes_Shifter, speaker: None, clip: Test/0, en: Hi, ru: Привет}");
    EXPECT_EQ(JournalEntries::GetQuest(MM_QUEST_MAIN), "Invasion");
    EXPECT_EQ(Localization::GetAudioFolder(), "EN/");

    SpeakRussian();
    EXPECT_EQ(Localization::GetAudioFolder(), "RU/");
    EXPECT_EQ(JournalEntries::GetQuest(MM_QUEST_MAIN), "Вторжение");
    EXPECT_EQ(JournalEntries::GLS(MM_QUEST_MAIN), "[error]");
    EXPECT_EQ(G::Loc(MM_Heroes_Shifter, "Hi"), "Привет");
    EXPECT_EQ(VoicedLines::FindByClip("Test/0"), VoicedLines::Find(MM_Heroes_Shifter));
    // Three lookups without a translation end differently: the empty id and an id without a row
    // give back the English argument, but a row that exists and is empty gives an empty text.
    EXPECT_EQ(G::Loc(MM_Empty, "as given"), "as given");
    EXPECT_EQ(G::Loc(MM_QUEST_BEER, "no row"), "no row");
    EXPECT_EQ(G::Loc(MM_JRN_Empty, "an empty row"), "");
}

TEST_F(LocalizationTest, PlaceholdersNameThePlayersOwnKeys) {
    constexpr auto PLAY = KeyLocalizationType::Remappable;
    constexpr auto MENU = KeyLocalizationType::Menu;
    // A function pointer carries no default arguments, so every call below passes the key set and
    // the player.
    const auto shown = &Localization::ProcessText;
    EXPECT_EQ(shown("{A} {START} {UPDOWN}", PLAY, 1), "J / LMB Enter WS / up down")
        << "before anyone claims a controller the keyboard is named";
    EXPECT_EQ(shown("{A} {B}", MENU, 0), "Space Backspace");

    const VirtualPad pad;
    RunFrames(1);
    MyActionInput::AssignKeyboardAndMouseToPlayer(Input::Player(0));
    MyActionInput::AssignGamepadToPlayer(Input::Player(1), *Input::FindPad(pad.Id()));
    // The expected names are read from player 0's current mapping, so these checks do not depend
    // on which keys are bound.
    const auto keyOf = [](auto key) {
        return Localization::Shorten(MyActionInput::GetKeyCurrentMapping(0, key)->elementIdentifierName);
    };
    const std::string attack = keyOf(KKeyRemappable::Attack) + " / LMB";
    // Player -1 gets the names of the keyboard that player 0 holds.
    EXPECT_EQ(shown("{A}{A} {ACC}", PLAY, -1), attack + attack + " " + keyOf(KKeyRemappable::Acceleration));
    // A placeholder without a name in the keyboard's menu set stays as written, here {PNUM} and
    // {X}. In the play set below, {PNUM} becomes the player's index, 1.
    EXPECT_EQ(shown("{A} {UPDOWN} {PNUM} {X}", MENU, 0), keyOf(MenuKey::Accept) + " WS / up down {PNUM} {X}");
    EXPECT_EQ(shown("{LB} {UPDOWN} {PNUM}", PLAY, 1), "LB up / down 1");

    // Player 0 still holds the keyboard here, so the controllers are reset before touch is
    // assigned.
    MyActionInput::ResetInputControllers();
    MyActionInput::AssignTouchToPlayer(Input::Player(0));
    EXPECT_EQ(shown("{A}, {UT}", PLAY, 0), "ATTACK, SPECIAL");
    EXPECT_EQ(shown("{A} {X} {PNUM}", MENU, 0), "¤ ¤ 0");

    SpeakRussian();
    EXPECT_EQ(G::Loc(MM_UI_Popup_AcceptNDecline, "{A} - accept    {B} - decline"),
              "ATTACK - принять    BLOCK - отклонить");
    // The English argument can be empty because the Russian row is found. With the menu set, touch
    // shows one common sign in place of the button names above.
    EXPECT_EQ(G::Loc(MM_UI_Popup_AcceptNDecline, "", MENU), "¤ - принять    ¤ - отклонить");
}

TEST_F(LocalizationTest, KeyNamesAreShortened) {
    // The two blanks in "Up  Arrow" are deliberate input: both have to vanish.
    const std::pair<const char*, const char*> cases[] = {
        {"Return", "Enter"},      {"Space", "Space"},      {"Right Stick Button", "RSButton"},
        {"Up  Arrow", "UArrow"},  {"Left Shoulder", "LB"}, {"Left Trigger", "LTrigger"},
        {"Right Shift", "RShift"}};
    for (const auto& [name, shown] : cases) EXPECT_EQ(Localization::Shorten(name), shown);
}

TEST_F(LocalizationTest, HiddenLabelsFollowTheLanguageBothWays) {
    LoadSceneText(
        "children: [{name: Label, Text: {text: Invasion}, UILocalize: {MessageIDString: MM_QUEST_MAIN}}]");
    const Ref<Text> label = Find<Text>("Label");
    // The label is inactive during both changes, so the update has to reach inactive objects as
    // well; otherwise it would still read "Invasion" in the first check.
    label->Object().SetActive(false);

    SpeakRussian();
    UILocalize::UpdateLanguageAll();
    EXPECT_EQ(label->text, "Вторжение");

    Localization::currentLang = Localization::Lang::EN;
    UILocalize::UpdateLanguageAll();
    // Back in English, the label has to show the text that the scene gave it.
    EXPECT_EQ(label->text, "Invasion");
}

TEST_F(LocalizationTest, RussianRestylesTheMobileFontOnceAndNoOther) {
    LoadSceneText(R"(
base: kits/screen
LevelSettings: {DontSaveOnLevelEnter: true}
children:
  - {name: Mobile, Text: {text: Hi, font: mobile, fontSize: 10}, UILocalize: {}}
  - {name: Plain, Text: {text: Hi, font: bold, fontSize: 10}, UILocalize: {}})");
    const Ref<Text> label = Find<Text>("Mobile");
    const float height = label->Transform().AnchoredPosition().y;

    SpeakRussian();
    UILocalize::UpdateLanguageAll();
    // The second update must change nothing more. If the shift were applied each time, the label
    // would end at height + 8 instead of height + 4.
    UILocalize::UpdateLanguageAll();

    EXPECT_EQ(label->fontSize, 16);
    EXPECT_FLOAT_EQ(label->lineSpacing, 0.7f);
    EXPECT_FLOAT_EQ(label->Transform().AnchoredPosition().y, height + 4);
    // This label has the same size and component but another font, so it keeps its 10.
    EXPECT_EQ(Find<Text>("Plain")->fontSize, 10);
}

TEST_F(LocalizationTest, ValidationFindsFaultyRows) {
    // The first row names an id that does not exist, and the second repeats one that already has a
    // text.
    AddContent("text/z_test.yaml", "MM_Nonsense: Нет\nMM_QUEST_MAIN: Опять");
    // The first line has {A} in English but {B} in Russian and a clip without a Russian recording;
    // the second has no Russian at all.
    AddContent("lines/z_test.yaml", R"(
- {id: MM_QUEST_BEER, speaker: None, clip: Test/0, en: "Press {A}", ru: "Жми {B}"}
- {id: MM_Heroes_Shifter, speaker: None, clip: Test/1, en: Hello})");

    TextTable::Get().Validate();

    const std::vector<std::string> errors = Log::TakeErrors();
    for (const char* problem :
         {"unknown text id 'MM_Nonsense'", "MM_QUEST_MAIN already has",
          "MM_QUEST_BEER has other placeholders", "MM_Heroes_Shifter has no Russian", "no voice RU/Test/0"}) {
        // Each problem is sought as part of some message, so further errors do not fail the test.
        EXPECT_THAT(errors, Contains(HasSubstr(problem)));
    }
}

// One mention of an id in the source. `text` is empty when no literal follows the id.
struct EnglishInCode {
    LocMID id;
    std::string text;
    bool isWhole;  ///< There is a literal, and nothing is added to it.
};

/// Every text id that a source file names, with the literal that follows it.
std::vector<EnglishInCode> FindEnglish(const std::string& source) {
    constexpr std::string_view PREFIX = "MM_";
    std::vector<EnglishInCode> found;
    for (size_t at = source.find(PREFIX); at != source.npos; at = source.find(PREFIX, at + 1)) {
        const size_t end = source.find_first_of(",;)} \n", at);
        const auto id = EnumFromName<LocMID>(std::string_view(source).substr(at, end - at));
        // Names that merely begin with the prefix are passed over, as are the two ids that stand
        // for no text of their own.
        if (!id || id == MM_Empty || id == MM_Override) continue;

        // Reading starts after the character that ended the id, usually a comma. The limit avoids
        // copying the rest of a long file for every id.
        std::istringstream rest(source.substr(end + 1, 4000));
        std::string text;
        // Adjacent literals are joined as the compiler would do it, so "Go " "on" gives "Go on".
        // `std::quoted` drops each backslash and keeps the next character, which turns \n into n;
        // that does not matter for comparing placeholders.
        for (std::string literal; (rest >> std::ws).peek() == '"' && rest >> std::quoted(literal);)
            text += literal;
        // The loop has already skipped the blanks, so `peek` sees the next real character. In
        // "Gold: " + amount it is a plus, and the literal is only part of the text.
        found.push_back({*id, text, !text.empty() && rest.peek() != '+'});
    }
    return found;
}

TEST_F(LocalizationTest, EnglishInCodeHasRussianWithTheSamePlaceholders) {
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() + "/src")) {
        // The header that declares the ids is left out, since it names them all without using
        // them.
        if (!file.is_regular_file() || file.path().filename() == "loc_mid.h") continue;
        std::ostringstream source;
        source << std::ifstream(file.path()).rdbuf();
        for (const auto& [id, english, isWhole] : FindEnglish(source.str())) {
            ++checked;
            const std::string* russian = TextTable::Get().Russian(id);
            const std::string place = fmt::format("{}: {}", file.path().filename().string(), EnumName(id));
            if (!russian) {
                // A missing row is reported without ending the test, so one run lists them all. It
                // counts even where no literal follows the id.
                ADD_FAILURE() << place << " has no Russian";
            } else if (isWhole) {
                EXPECT_EQ(TextTable::Placeholders(*russian), TextTable::Placeholders(english)) << place;
            }
        }
    }
    // Without this floor the test would pass if the search found nothing.
    EXPECT_GT(checked, 400);
}

TEST_F(LocalizationTest, SkillDescriptionsHaveRussianWithTheSamePlaceholders) {
    for (const PerkDesc& perk : PerksData::data) {
        const std::string* russian = TextTable::Get().Russian(perk.DescriptionID());
        // This has to be an assertion, because the next line follows the pointer.
        ASSERT_TRUE(russian) << perk.name;
        EXPECT_EQ(TextTable::Placeholders(*russian), TextTable::Placeholders(perk.desc)) << perk.name;
    }
}

}  // namespace
