// Which enemies lead and follow in which waves is content (tables/enemy_packs.yaml), so that it can be tuned
// without a build; the names of the kinds stay here beside their text ids.

#include <fmt/format.h>

#include <algorithm>

#include "core/table_rows.h"
#include "engine/resources/content.h"
#include "engine/resources/content_table.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "text/loc_mid.h"

namespace {

using enum ScalableNPC;
using enum LocMID;

/// A leader or a companion as the table writes it.
struct PackEntry {
    // The defaults stand for what a row may leave out: without flags it has no limits. ReadEntry
    // asks for npc, bands and groups.
    ScalableNPC npc = SkelWar;
    // First and last, both included, here and in groups: bands of 0 and 9 cover ten bands, and a
    // single band is written twice.
    std::array<int, 2> bands{};
    std::array<int, 2> groups{};
    ScalFlags flags = ScalFlags::None;
    /// A leader's: the lists of its companions, joined in this order.
    std::vector<std::string> companions;

    static void Describe(TypeInfo<PackEntry>& type) {
        type.Fields(MEMBER(npc), MEMBER(bands), MEMBER(groups), MEMBER(flags), MEMBER(companions));
    }

    // Filled by position: the bands go to the high tiers and the groups to the low ones.
    // Reordering the fields of the target struct would swap them without an error from the
    // compiler, as all four are ints.
    ScalableEnemyPackRollParams Waves() const { return {bands[0], bands[1], groups[0], groups[1]}; }
};

using Companions = std::vector<ScalableEnemyPackRollCompanion>;
using CompanionLists = std::map<std::string, Companions, std::less<>>;

// Reads leaders and companions alike, since their rows differ in a single key.
PackEntry ReadEntry(const ContentNode& node, bool leader) {
    const PackEntry entry = ReadRow<PackEntry>(node, {"npc", "bands", "groups"});
    // Fails in both directions: for a leader without the key and for a companion with it. A leader
    // who comes with no companions has to say so with an empty list.
    if (leader != node.Has("companions"))
        node.Fail(leader ? "expected the key 'companions'" : "only a leader has companions");
    return entry;
}

CompanionLists ReadCompanions(const ContentNode& lists) {
    CompanionLists companions;
    for (const ContentNode& list : lists.Entries()) {
        // Indexing creates the entry even if the list has no rows, so a leader may name an empty
        // list without being refused.
        Companions& entries = companions[list.Key()];
        for (const ContentNode& node : list.Items()) {
            const PackEntry entry = ReadEntry(node, false);
            // The row's own list of companions is dropped here; ReadEntry has made sure that it
            // was not given.
            entries.push_back({entry.npc, entry.Waves(), entry.flags});
        }
    }
    return companions;
}

// Copies the companions into the leader, so the named lists are needed only while the table is
// being read.
ScalableEnemyPackRoll ReadLeader(const ContentNode& node, const CompanionLists& lists) {
    const PackEntry entry = ReadEntry(node, true);
    ScalableEnemyPackRoll leader{entry.npc, entry.Waves(), entry.flags, {}};
    // Counts by index, so that an unknown name can be reported at its own item in the table and
    // not at the row as a whole.
    for (size_t i = 0; i < entry.companions.size(); ++i) {
        const auto list = lists.find(entry.companions[i]);
        if (list == lists.end())
            node["companions"].Items()[i].Fail("expected one of the lists of companions");
        // Lists are joined without removing repeats: a kind found in two of them stands in the
        // pool twice, which gives it two chances in each pick.
        leader.possibleCompanions.insert(leader.possibleCompanions.end(), list->second.begin(),
                                         list->second.end());
    }
    return leader;
}

/// A wave's band is its number within a stage of thirty.
constexpr int BANDS = 30;

/// Every wave draws its leader from the list, an elite one too, and the arena's kinds may be missing.
void RequireLeaders(const ContentNode& list, const std::vector<ScalableEnemyPackRoll>& leaders) {
    // Goes through 30 bands, 3 groups and both sorts of pack, 180 cases in all, and fails at the
    // first one without a leader.
    for (int band = 0; band < BANDS; ++band) {
        for (int group = 0; group < ScalableEnemyPackRolls::NUM_GROUPS; ++group) {
            for (const bool elite : {false, true}) {
                // Takes the narrowest choice, without the arena's kinds. Whatever leads here can
                // lead in the arena too, so that case needs no check of its own.
                const ScalFlags barred =
                    elite ? ScalFlags::ArenaOnly | ScalFlags::ForbidElite : ScalFlags::ArenaOnly;
                // Mirrors the test in Available, where the leader is really picked. If one changes
                // the other has to follow, or a table could pass here and still leave a wave
                // without a leader.
                const auto leads = [&](const ScalableEnemyPackRoll& leader) {
                    return leader.mParams.Holds(band, group) && !HasFlag(leader.mFlags, barred);
                };
                // True for an empty list as well, so a table with no leaders fails at band 0,
                // group 0.
                if (std::ranges::none_of(leaders, leads)) {
                    list.Fail(fmt::format("expected a leader for band {}, group {}{}", band, group,
                                          elite ? " of an elite pack" : ""));
                }
            }
        }
    }
}

// Calls both accessors, so that one run reads and checks the leaders, their companions and the
// weights.
const ContentTable packTable("enemy packs", [] {
    ScalableEnemyPackRolls::All();
    ScalableEnemyPackRolls::Followers();
});

}  // namespace

const std::vector<ScalableEnemyPackRoll>& ScalableEnemyPackRolls::All() {
    // Loaded at the first call and kept until the program ends, so pointers into it stay good
    // between draws. If Load throws, nothing is kept and the next call reads the table again.
    static const std::vector<ScalableEnemyPackRoll> leaders = Load();
    return leaders;
}

// Returns a list of its own: calling it does not change what All has already handed out.
std::vector<ScalableEnemyPackRoll> ScalableEnemyPackRolls::Load() {
    const ContentNode& file = LoadTable("enemy_packs");
    // The followers are read by LoadFollowers, but their key must be allowed here because both
    // share the file.
    file.AllowKeys({"followers", "companions", "leaders"});
    // Read before the leaders, who refer to these lists by name.
    const CompanionLists lists = ReadCompanions(file.Require("companions"));
    std::vector<ScalableEnemyPackRoll> leaders;
    const ContentNode& list = file.Require("leaders");
    for (const ContentNode& node : list.Items()) leaders.push_back(ReadLeader(node, lists));
    // Comes last, because whether each wave has a leader can be told only from the complete list.
    RequireLeaders(list, leaders);
    return leaders;
}

const ScalableEnemyPackRolls::FollowerWeights& ScalableEnemyPackRolls::Followers() {
    // Kept apart from the leaders, so either can be asked for first.
    static const FollowerWeights weights = LoadFollowers();
    return weights;
}

ScalableEnemyPackRolls::FollowerWeights ScalableEnemyPackRolls::LoadFollowers() {
    const ContentNode& list = LoadTable("enemy_packs").Require("followers");
    // The type fixes the shape: a row for each of the three groups, with three weights in each.
    const auto weights = ReadAs<FollowerWeights>(list);
    for (size_t group = 0; group < weights.size(); ++group) {
        // The draw runs to one short of their sum.
        const bool drawable = std::ranges::all_of(weights[group], [](int weight) { return weight >= 0; }) &&
                              weights[group][0] + weights[group][1] + weights[group][2] >= 2;
        // Names the row of the faulty group. Weights of 1, 0 and 0 are refused, since their draw
        // would be Range(0, 0) with nothing in it; 5, -2 and 1 are refused for the negative weight
        // although they add up to 4.
        if (!drawable) list.Items()[group].Fail("expected weights of 0 or more that add up to 2 or more");
    }
    return weights;
}

// clang-format off
const std::map<ScalableNPC, LocString> ScalableEnemyPackRolls::AllNames = {
    {SkelWar,                 {MM_NPCName_SkelWar,                 "Manna Golem Weak"}},
    {Slave1,                  {MM_NPCName_Slave1,                  "Slave w stick"}},
    {Slave2,                  {MM_NPCName_Slave2,                  "Slave w mace"}},
    {Slave3,                  {MM_NPCName_Slave3,                  "Servant w stick"}},
    {Slave4,                  {MM_NPCName_Slave4,                  "Servant w mace"}},
    {Sailor,                  {MM_NPCName_Sailor,                  "Sailor w knife"}},
    {InfantLow,               {MM_NPCName_InfantLow,               "Swordsman Nov"}},
    {Infant,                  {MM_NPCName_Infant,                  "Swordsman Skilled"}},
    {Archer,                  {MM_NPCName_Archer,                  "Archer Skilled"}},
    {Shieldman,               {MM_NPCName_Shieldman,               "Shieldman Nov"}},
    {InfantLieutenant,        {MM_NPCName_InfantLieutenant,        "Swordsman Lt"}},
    {ShieldmanLieutenant,     {MM_NPCName_ShieldmanLieutenant,     "Shieldman Lt"}},
    {ArcherLieutenant,        {MM_NPCName_ArcherLieutenant,        "Archer Lt"}},
    {Berserker,               {MM_NPCName_Berserker,               "Berserker"}},
    {Footman,                 {MM_NPCName_Footman,                 "Knight"}},
    {FootmanShield,           {MM_NPCName_FootmanShield,           "Knight w shield"}},
    {Strongman,               {MM_NPCName_Strongman,               "Strongman"}},
    {StrongmanLieutenant,     {MM_NPCName_StrongmanLieutenant,     "Strongman Lt"}},
    {CrystalGolem,            {MM_NPCName_CrystalGolem,            "Manna Golem Strong"}},
    {FootmanLieutenant,       {MM_NPCName_FootmanLieutenant,       "Knight Cpt"}},
    {FootmanShieldLieutenant, {MM_NPCName_FootmanShieldLieutenant, "Knight Cpt w Shield"}},
    {InfantGeneral,           {MM_NPCName_InfantGeneral,           "Swordsman Cpt"}},
    {ZuzodiWarrior,           {MM_NPCName_ZuzodiWarrior,           "Zuzodi Warrior w Sword"}},
    {BerserkerGeneral,        {MM_NPCName_BerserkerGeneral,        "Berserker Cpt"}},
    {ArcherViolet,            {MM_NPCName_ArcherViolet,            "Archer Elite"}},
    {FootmanViolet,           {MM_NPCName_FootmanViolet,           "Knight Elite"}},
    {InfantViolet,            {MM_NPCName_InfantViolet,            "Swordsman Elite"}},
    {Crawler,                 {MM_NPCName_Crawler,                 "Crawler"}},
    {CrawlerStrong,           {MM_NPCName_CrawlerStrong,           "Crawler Green"}},
    {Vererud,                 {MM_NPCName_Vererud,                 "Zuzodi Mage"}},
    {SailorAxe,               {MM_NPCName_SailorAxe,               "Sailor w Axe"}},
    {SailorThrower,           {MM_NPCName_SailorThrower,           "Sailor Thrower"}},
    {GrenadierFire,           {MM_NPCName_GrenadierFire,           "Grenadier Fire"}},
    {GrenadierAcid,           {MM_NPCName_GrenadierAcid,           "Grenadier Acid"}},
    {Arbalist,                {MM_NPCName_Arbalist,                "Arbalest"}},
    {CrystalGolemMage,        {MM_NPCName_CrystalGolemMage,        "Manna Golem Mage"}},
    {ZuzodiSpearman,          {MM_NPCName_ZuzodiSpearman,          "Zuzodi Warrior w Spear"}},
    {HeavyKnight,             {MM_NPCName_HeavyKnight,             "Heavy Knight"}},
    {HeavyKnightLieutenant,   {MM_NPCName_HeavyKnightLieutenant,   "Heavy Knight Cpt"}},
    {ZuzodiBrawler,           {MM_NPCName_ZuzodiBrawler,           "Zuzodi Monk"}},
    {ZuzodiSupport,           {MM_NPCName_ZuzodiSupport,           "Zuzodi Healer"}},
};
// clang-format on
