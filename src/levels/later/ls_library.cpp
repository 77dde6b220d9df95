/*
 * Two countdowns stepped by OnStep close the door and bring up the hall's light; after that the
 * level is driven by numbers. A finished walk or a spoken line names the EventN to run next, while
 * a chosen dialogue option names a DlgEventN, so the two sets of handlers must be kept apart. The
 * trial, the talk and the chest each hold the script while they run. The talk and the chest also
 * point the driver's CurrentDlgHandler at one player, and both must put it back to 0 when they end
 * the script.
 */
#include "levels/later/ls_library.h"

#include "ai/ai_controller.h"
#include "ai/bosses/special_skelwar_necromancer.h"
#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/waypoint.h"
#include "core/props/special_brazier.h"
#include "core/save/achievements.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "items/weapon_full_desc.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "text/lore_notes.h"
#include "ui/gui_driver.h"

namespace {

constexpr LocMID QUEST = LocMID::MM_QUEST_ARMORIMPROVE;

constexpr float DOOR_SECONDS = 5;
constexpr float CUBE_SINKS = 2.6f;
constexpr float BRAZIER_AFTER = 2.5f;
constexpr float LAUGH_VOLUME = 0.2f;
constexpr float HALL_LIGHT = 0.6f;
constexpr float LINE_DELAY = 0.2f;

// Event numbers, each tied to the handler of the same number: 100 leads to Event100, 103 to
// Event103.
constexpr int AT_HIS_POST = 100;
constexpr int TRIAL = 101;
constexpr int STEP_ASIDE = 102;
constexpr int STEPPED_ASIDE = 103;
constexpr Vec3 ASIDE{5, 0, 0};

// This one is also offered as a dialogue option, which leads to DlgEvent200 and so repeats the
// greeting before the topics.
constexpr int GREETING = 200;
constexpr int TOPICS = 201;
constexpr int ABOUT_HIM = 202;
constexpr int MAGIC = 301;
constexpr int SPELLS = 302;

constexpr int MINIONS_ALONE = 2;
constexpr int MINIONS_IN_PAIR = 3;
constexpr int LAST_REWARD_TIER = 29;
constexpr int REWARD_COINS = 50;

// The choice is both the option's number in the menu and the number its DlgEvent handler passes to
// ChangeSpellEvent, so a new spell needs a row in the table, a handler and an entry in Describe.
struct Spell {
    int choice;
    LocMID label;
    const char* text;
    WeaponPerk perk;
    int fromLevel;
};
// The menu follows the order of the rows and not the numbers, so 352 is shown after 355.
constexpr std::array<Spell, 8> SPELLS_TABLE{{
    {350, LocMID::MM_LIB_036, "Blaze spell.", WeaponPerk::BookSpell_Blaze, 0},
    {351, LocMID::MM_LIB_037, "Firefly spell.", WeaponPerk::BookSpell_Firefly, 0},
    {353, LocMID::MM_LIB_038, "Acid Spear spell.", WeaponPerk::BookSpell_PoisonSpear, 20},
    {354, LocMID::MM_LIB_039, "Orb spell.", WeaponPerk::BookSpell_SoulOrb, 20},
    {355, LocMID::MM_LIB_040, "Firefly II spell.", WeaponPerk::BookSpell_Firefly2, 20},
    {352, LocMID::MM_LIB_041, "Magic trap spell.", WeaponPerk::BookSpell_MagicTrap, 20},
    {356, LocMID::MM_LIB_042, "Leech spell.", WeaponPerk::BookSpell_Leech, 25},
    {357, LocMID::MM_LIB_043, "Wrath spell.", WeaponPerk::BookSpell_WrathOfNature, 25},
}};

bool IsMage(const Ref<CharController>& cc) {
    return cc->GetPersData()->charClass == CharClass::Mage;
}

void Show(std::vector<DialogueOptionData> options) {
    GUIDriver::ShowDialogue(options, "");
}

}  // namespace

void LS_Library::Describe(TypeInfo<LS_Library>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(UpperCube), MEMBER(doorCloseAudioSrc), MEMBER(laughSound), MEMBER(lightshafts),
                MEMBER(introLight), MEMBER(introWP), MEMBER(backgroundLight), MEMBER(introBrazier),
                MEMBER(boss), MEMBER(runereader), MEMBER(minionsSpawnPoints), MEMBER(minionTemplate),
                MEMBER(blockingWaypoint), MEMBER(caveEncounter));
    type.Handlers(MEMBER(Event000), MEMBER(EventCloseDoor), MEMBER(SpecBookEvent), MEMBER(EventOldBookshelf),
                  MEMBER(MidChamberEvent), MEMBER(Event100), MEMBER(Event101), MEMBER(OnChantingOver),
                  MEMBER(BattleWon), MEMBER(Event102), MEMBER(Event103), MEMBER(EventTalkToRunereader),
                  MEMBER(DlgEvent200), MEMBER(Event201), MEMBER(Event202), MEMBER(Event301), MEMBER(Event302),
                  MEMBER(DlgEvent0), MEMBER(DlgEvent1), MEMBER(DlgEvent2), MEMBER(DlgEvent3),
                  MEMBER(DlgEvent4), MEMBER(DlgEvent5), MEMBER(DlgEvent10), MEMBER(DlgEvent11),
                  MEMBER(DlgEvent20), MEMBER(DlgEvent21), MEMBER(DlgEvent350), MEMBER(DlgEvent351),
                  MEMBER(DlgEvent352), MEMBER(DlgEvent353), MEMBER(DlgEvent354), MEMBER(DlgEvent355),
                  MEMBER(DlgEvent356), MEMBER(DlgEvent357), MEMBER(OnEquipmentMidGame), MEMBER(DlgEvent500),
                  MEMBER(DlgEvent501), MEMBER(DlgEvent502), MEMBER(EventStartCavemonsterEncounter),
                  MEMBER(OnReward), MEMBER(FinishLevel));
}
REGISTER_COMPONENT(LS_Library);

// The heroes come in without the hall's highlight; it returns with the light.
void LS_Library::OnCreate() {
    StoryScript::OnCreate();
    // The scene's own values are kept before anything changes them: StepIntro lowers the cube from
    // this height, and StepLightUp fades back to this colour.
    uppercubeInitialOffset = UpperCube->LocalPosition().y;
    backlightInitColor = LevelSettings::Instance->characterAdditiveHighlight;
    LevelSettings::Instance->characterAdditiveHighlight = Colors::Black;
}

void LS_Library::OnStep() {
    StoryScript::OnStep();
    StepIntro();
    StepLightUp();
}

void LS_Library::Event000() {
    backgroundLight->Intensity = 0;
    STANDARD_DIE_HANDLING();
}

// The door shuts once, whoever steps in first; its sound is gone with the intro.
void LS_Library::EventCloseDoor() {
    // Here -1 stands for a door not yet set off. The countdown ends at about zero, so later
    // callers are turned away. From the first call it takes 5 seconds of closing, 2.5 of waiting
    // and 1 of brightening, 8.5 in all, until introWP is released.
    if (introSeq != -1) return;
    introSeq = DOOR_SECONDS;
    doorCloseAudioSrc->Play();
}

void LS_Library::StepIntro() {
    if (introSeq <= 0) return;
    introSeq -= Clock::STEP;
    // Falls from 1 to 0 as the door closes. With 2.5 seconds left it is 0.5, and the cube has sunk
    // 1.3 of its 2.6 units.
    const float k = Clamp01(introSeq / DOOR_SECONDS);
    Vec3 cube = UpperCube->LocalPosition();
    cube.y = Lerp(uppercubeInitialOffset - CUBE_SINKS, uppercubeInitialOffset, k);
    UpperCube->SetLocalPosition(cube);
    // The shafts go out one after another, each over a third of the time. At k = 0.9 shaft 0 has
    // alpha 2.7 - 2 = 0.7, at 0.5 shaft 1 has 0.5, and at 0.1 shaft 2 has 0.3. A scene with fewer
    // shafts skips the missing ones.
    const size_t shaft = k < 0.333333f ? 2 : k < 0.666666f ? 1 : 0;
    if (shaft < lightshafts.size()) {
        const float alpha = Clamp01(3 * k - std::floor(3 * k));
        lightshafts[shaft]->GetComponent<SpriteRenderer>()->Tint = Colors::White.WithAlpha(alpha);
    }
    // The early return above lets only a running countdown come this far, so EndIntro is called on
    // the one step that brings it to zero.
    if (introSeq <= 0) EndIntro();
}

void LS_Library::EndIntro() {
    introLight->SetEnabled(false);
    for (const Ref<GameObject>& shaft : lightshafts) shaft->SetActive(false);
    doorCloseAudioSrc->Stop();
    World::Destroy(&doorCloseAudioSrc->Object());
    LevelSettings::PlaySound(laughSound, LAUGH_VOLUME);
    // Setting introLightSeq is what starts StepLightUp, so the hall stays dark until the brazier
    // has been lit.
    TimeEvent(BRAZIER_AFTER, [this] {
        introBrazier->Activate();
        introLightSeq = 1;
    });
}

void LS_Library::StepLightUp() {
    if (introLightSeq <= 0) return;
    introLightSeq -= Clock::STEP;
    // The fade lasts one second and k falls from 1 to 0, which is why the final values come first
    // in the Lerp calls. Halfway through, the intensity is 0.3.
    const float k = Clamp01(introLightSeq);
    backgroundLight->Intensity = Lerp(HALL_LIGHT, 0.f, k);
    LevelSettings::Instance->characterAdditiveHighlight = Lerp(backlightInitColor, Colors::Black, k);
    // The highlight is one setting for the whole level, so each change is followed by a refresh of
    // every character's material.
    for (const Ref<CharController>& character : World::FindComponents<CharController>())
        character->RefreshMaterialParams();
    if (introLightSeq <= 0) introWP->ScriptBlocked = false;
}

void LS_Library::SpecBookEvent() {
    GUIDriver::OpenNote(LocMID::MM_Empty, LoreNotes::Get(LoreNoteID::LibraryHint), PopupType::AcceptOnly, {},
                        0, 0);
    // The note can be read again and again, but the journal entry is written only while the quest
    // is not there yet.
    if (!Persistence::HasQuest(QUEST)) SetJournalEntry(LocMID::MM_Q_ArmorImprove0, QUEST);
}

void LS_Library::EventOldBookshelf() {
    GUIDriver::OpenPopup(
        LocMID::MM_Hint_OldBookshelf,
        "These books are unreadable - most of the pages are damaged, besides, they're written in "
        "unknown language.",
        PopupType::AcceptOnly, &Object(), NO_EVENT, NO_EVENT);
}

// The trial

void LS_Library::MidChamberEvent() {
    boss->Object().SetActive(true);
    // This script stays on through the walk, the lines and the chanting; OnChantingOver ends it.
    LevelSettings::BeginScript(true);
    WalkTo(boss, LevelPositionOf(*boss->ai()->lineguardTarget), AT_HIS_POST);
}

void LS_Library::Event100() {
    PlayLine(LocMID::MM_LIB_000, 0.2f);
    PlayLine(LocMID::MM_LIB_001, 0.4f);
    // Player 1's unlocked attributes alone decide whether the extra line is spoken, even with two
    // players.
    const auto& unlocked = Persistence::GetPData(0)->WeaponRollAttributes;
    if (std::ranges::find(unlocked, WeaponRollAttribute::DovIreziz) != unlocked.end())
        PlayLine(LocMID::MM_LIB_002, 0.3f);
    // Only the last line carries TRIAL, so the trial starts once, after the others.
    PlayLine(LocMID::MM_LIB_003, 0.4f, TRIAL);
}

void LS_Library::Event101() {
    boss->ai()->ParentCharacterIsHurt();
    boss->SetStage(Special_SkelwarNecromancer::CHANTING);
}

void LS_Library::OnChantingOver() {
    // The check lets this handler run when no script is active; it then only summons.
    if (LevelSettings::IsScriptActive()) LevelSettings::EndScript();
    const int count = Persistence::GetPData(0)->NumOfPlayers == 2 ? MINIONS_IN_PAIR : MINIONS_ALONE;
    // The one template is repeated, twice for a lone player and three times for a pair. The
    // spawned minions, not the template, are handed to the boss below.
    const Waypoint::Objects created =
        Waypoint::SpawnEnemies(Waypoint::Objects(count, minionTemplate.Get()), minionsSpawnPoints);
    for (const Ref<GameObject>& minion : created) minion->GetComponent<CharController>()->PlayResurrectFX();
    boss->SetSummoned(created);
}

void LS_Library::BattleWon() {
    // The boss is not removed at once: he turns friendly, speaks, walks aside in Event102 and is
    // switched off in Event103, where the runereader takes his place.
    boss->cc()->SetFriendly(true);
    boss->cc()->EnableControlEvent();
    LevelSettings::BeginScript(true);
    PlayLines({LocMID::MM_LIB_004, LocMID::MM_LIB_005}, LINE_DELAY, STEP_ASIDE);
}

void LS_Library::Event102() {
    WalkTo(boss, LevelPositionOf(*boss->ai()->lineguardTarget) + ASIDE, STEPPED_ASIDE);
}

void LS_Library::Event103() {
    boss->Object().SetActive(false);
    // The runereader may be unset in the scene; the script still ends and the waypoint is still
    // released.
    if (runereader) runereader->SetActive(true);
    LevelSettings::EndScript();
    blockingWaypoint->ScriptBlocked = false;
}

// The talk

void LS_Library::EventTalkToRunereader(Ref<CharController> cc) {
    // The later menus and the spell writing read this hero's class, level and weapon, so it has to
    // be set before the first of them is shown.
    currentDlgClient = cc;
    GUIDriver::Instance->CurrentDlgHandler = cc->GetPlayerID();
    LevelSettings::BeginScript(true);
    DlgEvent200();
}

void LS_Library::DlgEvent200() {
    PlayLine(LocMID::MM_LIB_006, LINE_DELAY, TOPICS);
}

// The first five topics lead on to this or another menu; option 5 is the only way out of the talk.
void LS_Library::Event201() {
    Show({{0, LocMID::MM_LIB_007, "Who are you?"},
          {1, LocMID::MM_LIB_008, "What are you doing here?"},
          {2, LocMID::MM_LIB_009, "Our island is under attack!"},
          {3, LocMID::MM_LIB_010, "Can you help me somehow?"},
          {4, LocMID::MM_LIB_011, "How can I leave this place?"},
          {5, LocMID::MM_LIB_012, "I'll leave you be"}});
}

void LS_Library::Event202() {
    Show({{10, LocMID::MM_LIB_015, "Who is that Ravuvado you're talking about?"},
          {11, LocMID::MM_LIB_016, "Why are you still alive?"},
          {GREETING, LocMID::MM_LIB_017, "I see."}});
}

void LS_Library::Event301() {
    std::vector<DialogueOptionData> options{{20, LocMID::MM_LIB_027, "Okay, tell me about runic magic."}};
    // Only a mage is offered option 21, so the spell menu behind it is closed to the other
    // classes.
    if (IsMage(currentDlgClient))
        options.push_back({21, LocMID::MM_LIB_028, "Write a new spell to my book."});
    options.push_back({GREETING, LocMID::MM_LIB_029, "Let's discuss something else."});
    Show(options);
}

// The bound is inclusive. Level 19 gets 350 and 351, level 20 also 353, 354, 355 and 352, and
// level 25 all eight.
std::vector<int> LS_Library::SpellChoicesFor(int charLevel) {
    std::vector<int> choices;
    for (const Spell& spell : SPELLS_TABLE) {
        if (charLevel >= spell.fromLevel) choices.push_back(spell.choice);
    }
    return choices;
}

void LS_Library::Event302() {
    std::vector<DialogueOptionData> options;
    for (const int choice : SpellChoicesFor(currentDlgClient->GetPersData()->charLevel)) {
        // The search cannot miss, since the choices were drawn from the same table.
        const Spell& spell = *std::ranges::find(SPELLS_TABLE, choice, &Spell::choice);
        options.push_back({spell.choice, spell.label, spell.text});
    }
    Show(options);
}

void LS_Library::DlgEvent0() {
    PlayLine(LocMID::MM_LIB_013, LINE_DELAY, TOPICS);
}

void LS_Library::DlgEvent1() {
    PlayLine(LocMID::MM_LIB_014, LINE_DELAY, ABOUT_HIM);
}

void LS_Library::DlgEvent10() {
    PlayLine(LocMID::MM_LIB_018, LINE_DELAY, ABOUT_HIM);
}

void LS_Library::DlgEvent11() {
    PlayLine(LocMID::MM_LIB_019, LINE_DELAY, ABOUT_HIM);
}

void LS_Library::DlgEvent2() {
    PlayLines({LocMID::MM_LIB_020, LocMID::MM_LIB_021}, LINE_DELAY, TOPICS);
}

void LS_Library::DlgEvent4() {
    PlayLine(LocMID::MM_LIB_022, LINE_DELAY, TOPICS);
}

void LS_Library::DlgEvent3() {
    // Both branches end in the same menu; a mage merely hears two more lines on the way.
    if (IsMage(currentDlgClient))
        PlayLines({LocMID::MM_LIB_023, LocMID::MM_LIB_024, LocMID::MM_LIB_025, LocMID::MM_LIB_026},
                  LINE_DELAY, MAGIC);
    else
        PlayLines({LocMID::MM_LIB_023, LocMID::MM_LIB_026}, LINE_DELAY, MAGIC);
}

void LS_Library::DlgEvent5() {
    LevelSettings::EndScript();
    GUIDriver::Instance->CurrentDlgHandler = 0;
}

void LS_Library::DlgEvent20() {
    PlayLines({LocMID::MM_LIB_030, LocMID::MM_LIB_031, LocMID::MM_LIB_032, LocMID::MM_LIB_033}, LINE_DELAY,
              MAGIC);
}

// A mage without a book in hand is sent to the chest and comes back to the menu.
void LS_Library::DlgEvent21() {
    const auto weapon = currentDlgClient->GetPersData()->GetCurrentWeaponDesc();
    // The null test must come first, for the hero may hold no weapon. ChangeSpellEvent relies on
    // this check, as it uses the current weapon without looking again.
    if (weapon && weapon->Skin == WeaponSkin::Book)
        PlayLine(LocMID::MM_LIB_035, LINE_DELAY, SPELLS);
    else
        PlayLine(LocMID::MM_LIB_034, LINE_DELAY, MAGIC);
}

// Whatever the book held before, the new spell is all it holds now.
void LS_Library::ChangeSpellEvent(int choice) {
    PlayLine(LocMID::MM_LIB_044, LINE_DELAY, MAGIC);
    const Spell& spell = *std::ranges::find(SPELLS_TABLE, choice, &Spell::choice);
    // The book changes in this same call and does not wait for the line to be spoken. The
    // characters are updated only afterwards, when the new perk is in place.
    currentDlgClient->GetPersData()->GetCurrentWeaponDesc()->Perks = {spell.perk};
    PlayerSpawnpoint::UpdateAllCharacters();
    Persistence::SteamSetAchievment(SteamAchievments::Magus_WriteASpell);
}

// This handler and the seven after it differ only in their number, which must be one from the
// table because ChangeSpellEvent counts on finding it.
void LS_Library::DlgEvent350() {
    ChangeSpellEvent(350);
}
void LS_Library::DlgEvent351() {
    ChangeSpellEvent(351);
}
void LS_Library::DlgEvent352() {
    ChangeSpellEvent(352);
}
void LS_Library::DlgEvent353() {
    ChangeSpellEvent(353);
}
void LS_Library::DlgEvent354() {
    ChangeSpellEvent(354);
}
void LS_Library::DlgEvent355() {
    ChangeSpellEvent(355);
}
void LS_Library::DlgEvent356() {
    ChangeSpellEvent(356);
}
void LS_Library::DlgEvent357() {
    ChangeSpellEvent(357);
}

// The chest

void LS_Library::OnEquipmentMidGame(Ref<CharController> cc) {
    LevelSettings::BeginScript(true);
    currentEquipmentClient = cc->GetPlayerID();
    GUIDriver::Instance->CurrentDlgHandler = currentEquipmentClient;
    std::vector<DialogueOptionData> options;
    const auto& weapons = cc->GetPersData()->GetWeapons();
    for (size_t i = 0; i < weapons.size(); ++i) {
        // An empty slot is skipped but keeps its number. With slots 0 and 2 filled the options are
        // FIRST_WEAPON and FIRST_WEAPON + 2, so the choice still names the right slot.
        if (!weapons[i]) continue;
        options.push_back({FIRST_WEAPON + static_cast<int>(i), LocMID::MM_Override,
                           G::Loc(LocMID::MM_LIB_EQUIP, "Equip") + ": " + weapons[i]->Name});
    }
    Show(options);
}

// The number is a weapon slot of the player who opened the chest. Only that player's character is
// updated, and then the script and the dialogue handler are given back as at the end of the talk.
void LS_Library::EquipWpnNum(int num) {
    Persistence::GetPData(currentEquipmentClient)->chosenWpn = num;
    PlayerSpawnpoint::UpdateCharacter(currentEquipmentClient, false);
    LevelSettings::EndScript();
    GUIDriver::Instance->CurrentDlgHandler = 0;
}

// There is one handler for each slot from 0 to 2; a further slot would need its own, listed in
// Describe as well.
void LS_Library::DlgEvent500() {
    EquipWpnNum(0);
}
void LS_Library::DlgEvent501() {
    EquipWpnNum(1);
}
void LS_Library::DlgEvent502() {
    EquipWpnNum(2);
}

// The way out

void LS_Library::EventStartCavemonsterEncounter() {
    for (const Ref<ScriptController>& puppet : caveEncounter) {
        if (!puppet) continue;
        // Script control is switched off before the creature's own AI is switched on, so the two
        // do not steer it together. One without an AIController just stops being scripted.
        puppet->SetEnabled(false);
        if (const auto brain = puppet->GetComponent<AIController>()) brain->SetEnabled(true);
    }
}

void LS_Library::OnReward() {
    Persistence::AddMoney(REWARD_COINS, false);
    // The tier follows player 1's level up to 29: level 12 gives 12, level 40 gives 29. It is set
    // before the roll and keeps this value afterwards.
    LevelSettings::Instance->LevelTier = std::min(LAST_REWARD_TIER, Persistence::GetPData(0)->charLevel);
    RollRandomReward();
}

void LS_Library::FinishLevel() {
    LevelSettings::FinishLevelG();
}

Ref<GameObject> LS_Library::Thing(std::string_view name) const {
    // An unset boss gives null instead of being followed to its object. Names other than these two
    // are left to SceneFacts.
    if (name == Fact::Singer) return boss ? &boss->Object() : nullptr;
    if (name == Fact::Runereader) return runereader;
    return SceneFacts::Thing(name);
}
