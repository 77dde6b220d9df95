/*
 * Builds a camp from one stored number, then feeds it with enemies group by group as the heroes
 * advance. OnStart splits the number into landscape, difficulty and champion; the numbered events
 * then draw each group from a table by difficulty, spawn it and free the waypoint that held the
 * heroes back. currentSpawned holds just the latest group, and the later steps rely on its order,
 * with the champion first. Once the champion's group is dead OnStep lights up the notes, and
 * reading them pays out, updates the journal and ends the level.
 */
#include "levels/later/ls_random_forest_encounter.h"

#include "ai/ai_controller.h"
#include "ai/bosses/special_random_boss.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "engine/render/model_renderer.h"
#include "text/journal_entries.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

// The tens digit is the difficulty and the hundreds digit the champion: 213 gives difficulty 1 and
// champion 2.
constexpr std::string_view PARAMETERS = "CurrentLevelProceduralParameters";
constexpr std::string_view TENT_NUMBER = "CurrentLevelProceduralParameters2";
constexpr std::string_view WAY_TO_THE_WELL = "Map.Deactivate.questTentsPath";

constexpr int NOTES_COINS = 20;
constexpr int CAMP_EXP = 50;
constexpr float BEFORE_LEAVING = 1;
constexpr float BOSS_WAKES = 1;
constexpr float GUARDS_WAKE = 2.5f;
constexpr int ARRIVED_AT_THE_BOSS = 100;
constexpr int LEAVE = 1002;

// The group tables index the enemy templates directly, up to 24, so shortening or reordering that
// list changes or breaks the groups.
constexpr int TEMPLATES = 25;
constexpr int BOSSES = 3;
constexpr int DIFFICULTIES = 4;

using Group = LS_RandomForestEncounter::Group;
/// By difficulty, 0 to 3. A tent's difficulty past 3 fights as 0.
using GroupTable = std::array<Group, DIFFICULTIES>;

// clang-format off
const GroupTable ENTRANCE{{
    {{{2, 4, 23, 24, 21}, {2, 4, 23, 24, 21}}, {2, 3, 4, 23, 24, 21}},
    {{{7, 8}, {5, 6, 22}}, {7, 8}},
    {{{12, 13, 14}, {12, 13, 14}}, {14, 15, 16}},
    {{{12, 17, 18}, {15, 17, 18}}, {16, 14, 15}},
}};
// The hardest group has two fixed slots where the others have three, so its extra enemy appears at
// the third point and theirs at the fourth.
const GroupTable FIREPLACE{{
    {{{0, 1}, {0, 1}, {0, 1, 3}}, {3, 5}},
    {{{10, 11}, {10, 11}, {10, 11}}, {6, 9, 22}},
    {{{7, 8}, {7, 8}, {7, 8, 9, 22}}, {14, 15}},
    {{{17, 18}, {17, 18}}, {19}},
}};
// This group is used whether or not the camp has a hole; autoIsHole changes the scenery alone.
const GroupTable HOLE{{
    {{{4, 2, 23, 24, 21}, {4, 3, 21}}, {0, 1}},
    {{{7, 8, 9, 22}, {7, 8, 9, 22}}, {3, 6}},
    {{{16, 15, 14}, {14, 13, 12}}, {13, 14, 15}},
    {{{15, 16}, {15, 16}}, {13, 14, 15}},
}};
const GroupTable PREBOSS{{
    {{{4, 5, 21, 22}, {4, 5, 21, 22}}, {0, 1}},
    {{{6, 7, 8}, {6, 7, 8}}, {10, 11}},
    {{{12, 13, 14}, {13, 14, 15}}, {13, 14, 15}},
    {{{17, 18}, {17, 18}}, {10, 11}},
}};
/// The champion's guards, who stand beside him at slots 1 and 2.
const GroupTable GUARDS{{
    {{{4, 5, 21, 22}, {4, 5, 21, 22}}, {}},
    {{{7, 8}, {7, 8}}, {}},
    {{{13, 14, 15}, {13, 14, 15}}, {}},
    {{{20}}, {20}},
}};
// clang-format on

const Group& ForDifficulty(const GroupTable& table, int difficulty) {
    // Anything outside 0 to 3 falls back to the first row, so 7 and -1 both fight as 0.
    return table[difficulty > 0 && difficulty < DIFFICULTIES ? difficulty : 0];
}

// The arithmetic on notes needs MM_Q_Tents0 to MM_Q_Tents9 to stay consecutive and in order in
// LocMID.
constexpr int NOTES = 10;

int NoteNumber(LocMID entry) {
    return ToInt(entry) - ToInt(LocMID::MM_Q_Tents0);
}

bool IsNote(LocMID entry) {
    const int number = NoteNumber(entry);
    return number >= 0 && number < NOTES;
}

}  // namespace

void LS_RandomForestEncounter::Describe(TypeInfo<LS_RandomForestEncounter>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(backgrounds), MEMBER(biomeMaterials), MEMBER(objsToApplyBiomeMaterials),
                MEMBER(ForestObjects), MEMBER(MeadowOBjects), MEMBER(BeachOBjects), MEMBER(SandOBjects),
                MEMBER(flaggedObjects), MEMBER(or1), MEMBER(or2), MEMBER(HoleObjects), MEMBER(NonHoleObjects),
                MEMBER(waypoints), MEMBER(enemyTemplates), MEMBER(entranceSpawnpoints),
                MEMBER(fireplaceSpawnpoints), MEMBER(holeSpawnpoints), MEMBER(prebossSpawnpoints),
                MEMBER(bossSpawnpoints), MEMBER(bossTemplates), MEMBER(bossWaypoint),
                MEMBER(bossFriendlyAnimation), MEMBER(bossGuardsFriendlyAnimation), MEMBER(newItemPS),
                MEMBER(newItemAS));
    type.Handlers(MEMBER(Event000), MEMBER(Event001), MEMBER(Event1), MEMBER(Event2), MEMBER(Event3),
                  MEMBER(Event4), MEMBER(Event5), MEMBER(Event100), MEMBER(EventRead), MEMBER(Event1002));
}
REGISTER_COMPONENT(LS_RandomForestEncounter);

void LS_RandomForestEncounter::Validate() const {
    if (backgrounds.size() != BIOME_COUNT) Complain("needs a background for each of the four landscapes");
    if (biomeMaterials.size() != BIOME_COUNT) Complain("needs colours for each of the four landscapes");
    if (enemyTemplates.size() != TEMPLATES) Complain(fmt::format("needs {} enemy templates", TEMPLATES));
    if (bossTemplates.size() != BOSSES) Complain(fmt::format("needs {} champions", BOSSES));
    if (waypoints.size() != 4) Complain("needs the four waypoints that the groups hold");
    for (const Ref<GameObject>& boss : bossTemplates)
        if (boss && !boss->GetComponent<Special_RandomBoss>())
            Complain("a champion without Special_RandomBoss");
    // Every slot that a group can fill, the extra one included, has its own point.
    const auto needs = [this](const GroupTable& table, const Objects& points, std::string_view name,
                              int more) {
        // The extra enemy adds one when its pick is not empty: the fireplace needs 3 + 1 = 4
        // points, the entrance 2 + 1 = 3.
        size_t most = 0;
        for (const Group& group : table) most = std::max(most, group.slots.size() + !group.extra.empty());
        if (points.size() < most + more) Complain(fmt::format("{} needs {} spawn points", name, most + more));
    };
    needs(ENTRANCE, entranceSpawnpoints, "the entrance", 0);
    needs(FIREPLACE, fireplaceSpawnpoints, "the fireplace", 0);
    needs(HOLE, holeSpawnpoints, "the hole", 0);
    needs(PREBOSS, prebossSpawnpoints, "the way to the champion", 0);
    // The champion himself takes the first point, hence one more than the guards need: 2 + 1 = 3.
    needs(GUARDS, bossSpawnpoints, "the champion", 1);
}

void LS_RandomForestEncounter::OnStart() {
    StoryScript::OnStart();
    const float parameter = Persistence::GetVar(PARAMETERS);
    const int p = RoundToInt(parameter);
    // For 213, 213 % 100 is 13 and 13 / 10 is 1; below, 213 % 1000 stays 213 and 213 / 100 is 2.
    // The difficulty is kept as it is, even past 3, because ForDifficulty does the limiting.
    chosenDifficulty = (p % 100) / 10;
    chosenBossType = (p % 1000) / 100;
    // A digit without a template falls back to the first champion, which keeps the lookup in
    // Event5 in range as long as the list is not empty.
    if (chosenBossType < 0 || chosenBossType >= static_cast<int>(bossTemplates.size())) chosenBossType = 0;
    // DressForBiome gets the number before rounding, and pointers to the member lists rather than
    // copies of them.
    chosenBiome = DressForBiome(
        parameter, {.backgrounds = &backgrounds,
                    .or1 = &or1,
                    .or2 = &or2,
                    .biomeMaterials = &biomeMaterials,
                    .objsToApplyBiomeMaterials = &objsToApplyBiomeMaterials,
                    .biomeObjects = {&ForestObjects, &MeadowOBjects, &BeachOBjects, &SandOBjects},
                    .flaggedObjects = &flaggedObjects});
    autoIsHole = Random::Range(0, 2) == 1;
    // Both lists are set from the same flag, so one is shown and the other hidden, whatever state
    // the scene was saved in.
    for (const Ref<GameObject>& object : HoleObjects)
        if (object) object->SetActive(autoIsHole);
    for (const Ref<GameObject>& object : NonHoleObjects)
        if (object) object->SetActive(!autoIsHole);
}

void LS_RandomForestEncounter::OnStep() {
    StoryScript::OnStep();
    // Does nothing until Event5 sets the flag. The flag drops on the first step with nobody left
    // alive, so the notes are lit once.
    if (!bossEncounter || LevelSettings::AnyAlive()) return;
    bossEncounter = false;
    if (newItemPS) newItemPS->SetActive(true);
    if (newItemAS) newItemAS->SetActive(true);
}

// An index beyond the template list throws, since at() checks the range.
Ref<GameObject> LS_RandomForestEncounter::Rnd(const Pick& indices) const {
    return enemyTemplates.at(Random::Pick(indices));
}

LS_RandomForestEncounter::Objects LS_RandomForestEncounter::SpawnGroup(Objects enemies, const Objects& points,
                                                                       const Pick& extra) const {
    // The extra enemy goes last, so it takes the first point after the filled slots, and it is
    // also the first to be dropped when points run short.
    if (!extra.empty() && Persistence::GetNumPlayers() >= 2) enemies.push_back(Rnd(extra));
    // A slot without a point of its own is left out rather than spawned nowhere.
    if (enemies.size() > points.size()) enemies.resize(points.size());
    return Waypoint::SpawnEnemies(enemies, points);
}

LS_RandomForestEncounter::Objects LS_RandomForestEncounter::SpawnGroup(const Group& group,
                                                                       const Objects& points) const {
    Objects enemies;
    for (const Pick& slot : group.slots) enemies.push_back(Rnd(slot));
    return SpawnGroup(std::move(enemies), points, group.extra);
}

// An empty waypoint reference is skipped; an index past the list throws.
void LS_RandomForestEncounter::Release(int waypoint) {
    if (const Ref<Waypoint> held = waypoints.at(waypoint)) held->ScriptBlocked = false;
}

// The camp at the edge of the wood, still unaware of the heroes.
void LS_RandomForestEncounter::Event000() {
    STANDARD_DIE_HANDLING();
    currentSpawned = SpawnGroup(ForDifficulty(ENTRANCE, chosenDifficulty), entranceSpawnpoints);
    for (const Ref<GameObject>& enemy : currentSpawned) {
        // They stay peaceful until Event001 rouses them.
        enemy->GetComponent<AIController>()->IsFriendly = true;
        enemy->GetComponent<CharController>()->TurnedRight = false;
    }
}

// They have been seen, or have seen the heroes.
void LS_RandomForestEncounter::Event001() {
    // References may have gone empty since the spawn, so each is checked. Event100 uses this
    // method too, to rouse the champion's group.
    for (const Ref<GameObject>& enemy : currentSpawned)
        if (enemy) enemy->GetComponent<AIController>()->ParentCharacterIsHurt();
}

// Spawns nothing, because the entrance group has been there since Event000.
void LS_RandomForestEncounter::Event1() {
    Release(0);
}

// The group is spawned before its waypoint opens. It replaces the previous one in currentSpawned,
// so Event001 no longer reaches earlier survivors.
void LS_RandomForestEncounter::Event2() {
    currentSpawned = SpawnGroup(ForDifficulty(FIREPLACE, chosenDifficulty), fireplaceSpawnpoints);
    Release(1);
}

void LS_RandomForestEncounter::Event3() {
    currentSpawned = SpawnGroup(ForDifficulty(HOLE, chosenDifficulty), holeSpawnpoints);
    Release(2);
}

void LS_RandomForestEncounter::Event4() {
    currentSpawned = SpawnGroup(ForDifficulty(PREBOSS, chosenDifficulty), prebossSpawnpoints);
    Release(3);
}

// The champion waits before his tent, and the heroes walk up to him.
void LS_RandomForestEncounter::Event5() {
    const Group& guards = ForDifficulty(GUARDS, chosenDifficulty);
    // The champion has to be the first entry: he gets the first spawn point, and both the code
    // below and Event100 find him at index 0.
    Objects enemies{bossTemplates.at(chosenBossType)};
    for (const Pick& slot : guards.slots) enemies.push_back(Rnd(slot));
    currentSpawned = SpawnGroup(std::move(enemies), bossSpawnpoints, guards.extra);
    for (const Ref<GameObject>& enemy : currentSpawned)
        enemy->GetComponent<AIController>()->IsFriendly = true;
    if (currentSpawned.empty()) return;
    const Ref<CharController> boss = currentSpawned[0]->GetComponent<CharController>();
    if (bossFriendlyAnimation) boss->FriendlyAnimationOverride = bossFriendlyAnimation;
    // He gets the raw difficulty digit, not the one limited by ForDifficulty.
    boss->GetComponent<Special_RandomBoss>()->Calculate(chosenDifficulty);
    // Covers indices 1 and 2. At difficulty 3 there is a single fixed guard, so index 2 is the
    // extra enemy and exists only when two play.
    for (size_t guard = 1; guard < std::min<size_t>(currentSpawned.size(), 3); ++guard) {
        if (bossGuardsFriendlyAnimation)
            currentSpawned[guard]->GetComponent<CharController>()->FriendlyAnimationOverride =
                bossGuardsFriendlyAnimation;
    }
    // Raised only after the spawn, since OnStep takes an empty field with this flag set for a
    // victory.
    bossEncounter = true;
    bossCnt = 0;
    LevelSettings::BeginScript(true);
    const Vec3 face = bossWaypoint->LocalPosition();
    // Each hero keeps his own depth, so they stop side by side instead of on one spot. Each walk
    // reports its arrival to Event100.
    for (const Ref<CharController>& player : Players())
        WalkTo(player, {face.x, face.y, player->Object().LocalPosition().z}, ARRIVED_AT_THE_BOSS);
}

void LS_RandomForestEncounter::Event100() {
    // Counts arrivals: with two heroes the first makes 1 and returns, and the second makes 2 and
    // goes on.
    if (++bossCnt != Persistence::GetPData(0)->NumOfPlayers) return;
    const Ref<GameObject> boss = currentSpawned.empty() ? Ref<GameObject>() : currentSpawned[0];
    // The champion is captured by value and checked again when the timer fires, as he may be gone
    // by then.
    TimeEvent(BOSS_WAKES, [boss] {
        if (!boss) return;
        boss->GetComponent<AIController>()->ParentCharacterIsHurt();
        boss->GetComponent<CharController>()->TurnedRight = false;
    });
    // The heroes get control back just before the whole group is roused, 1.5 seconds after the
    // champion.
    TimeEvent(GUARDS_WAKE, [this] {
        LevelSettings::EndScript();
        Event001();
    });
}

// Searches from the end, so entries of the quest that are not notes are skipped. An empty list
// gives MM_Q_Tents0, a last note of MM_Q_Tents3 gives MM_Q_Tents4, and MM_Q_Tents9 stays at
// min(10, 9) = 9.
LocMID LS_RandomForestEncounter::NextNote(const std::vector<LocMID>& entries) {
    const auto last = std::ranges::find_if(entries.rbegin(), entries.rend(), IsNote);
    if (last == entries.rend()) return LocMID::MM_Q_Tents0;
    return LocMID(ToInt(LocMID::MM_Q_Tents0) + std::min(NoteNumber(*last) + 1, NOTES - 1));
}

// The invaders' notes in the champion's tent: one more step of their search in the journal.
void LS_RandomForestEncounter::EventRead() {
    // The exchange marks the notes as read and returns the old value, so a second reading pays
    // nothing and starts no second exit.
    if (std::exchange(notesRead, true)) return;
    const bool searching = Persistence::HasQuest(LocMID::MM_QUEST_TENTS);
    const std::vector<LocMID> none;
    const std::vector<LocMID>& entries =
        searching ? Persistence::GetQuestEntries(LocMID::MM_QUEST_TENTS) : none;
    const LocMID note = NextNote(entries);
    // Once all ten are read, another camp's notes only tell what the heroes know.
    if (std::ranges::find(entries, note) == entries.end()) SetJournalEntry(note, LocMID::MM_QUEST_TENTS);
    // Tested on the note shown, not on whether it was added, so a camp visited after the tenth
    // note sets the variable again.
    if (note == LocMID::MM_Q_Tents9) Persistence::SetVar(WAY_TO_THE_WELL, 1);
    GUIDriver::OpenPopup(LocMID::MM_Empty, JournalEntries::GLS(note), PopupType::AcceptOnly);
    Persistence::AddMoney(NOTES_COINS, false);
    TimeEvent(BEFORE_LEAVING, LEAVE);
}

void LS_RandomForestEncounter::Event1002() {
    const int tent = RoundToInt(Persistence::GetVar(TENT_NUMBER));
    // The tent number goes behind a fixed zero: tent 3 gives the key Map.Deactivate.tent03.
    Persistence::SetVar(fmt::format("Map.Deactivate.tent0{}", tent), 1);
    CompleteLevel(CAMP_EXP);
    LevelSettings::FinishLevelG();
}
