#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "text/loc_mid.h"

namespace {

using enum ScalableNPC;
using enum ScalFlags;
using enum LocMID;

constexpr ScalFlags PAIR_AT_MOST = ForbidDbl3 | ForbidDbl4;
constexpr ScalFlags SINGLE = ForbidDbl2 | PAIR_AT_MOST;

using Companions = std::vector<ScalableEnemyPackRollCompanion>;

Companions Concat(Companions first, const Companions& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Every window reads {first band, last band, first group, last group}.
// clang-format off
const Companions StdLowLevelEnemies = {
    {Slave1,           { 0, 14, 0, 1}, None},
    {Slave2,           { 0, 14, 0, 1}, None},
    {Slave3,           { 0, 19, 1, 2}, None},
    {Slave4,           { 0, 19, 1, 2}, None},
    {Sailor,           { 0, 14, 0, 2}, None},
    {SailorAxe,        { 0, 14, 0, 2}, None},
    {SailorThrower,    { 0, 14, 0, 2}, None},
    {InfantLow,        { 0, 19, 0, 2}, None},
    {Crawler,          { 0, 19, 0, 2}, ArenaOnly},
    {SkelWar,          { 9, 50, 0, 2}, None},
    {Infant,           { 6, 19, 1, 2}, None},
    {Archer,           { 6, 19, 1, 2}, ForbidDbl3},
    {GrenadierFire,    { 6, 24, 1, 2}, ForbidDbl3},
    {GrenadierAcid,    { 6, 24, 1, 2}, ForbidDbl3},
    {Shieldman,        { 6, 19, 1, 2}, ForbidDbl3},
    {Footman,          { 9, 19, 1, 2}, ForbidDbl3},
    {HeavyKnight,      { 9, 19, 1, 2}, ForbidDbl3},
    {FootmanShield,    { 9, 19, 1, 2}, ForbidDbl3},
    {Berserker,        { 6, 19, 1, 2}, ForbidDbl3},
    {ZuzodiSupport,    { 9, 50, 1, 2}, SINGLE},
    {CrystalGolem,     {14, 50, 1, 2}, ForbidDbl3},
    {CrystalGolemMage, {14, 50, 1, 2}, ForbidDbl3},
};

const Companions StdMidLevelEnemies = {
    {SkelWar,                 { 9, 50, 0, 2}, None},
    {Infant,                  { 6, 24, 0, 1}, None},
    {Archer,                  { 6, 24, 0, 1}, ForbidDbl3},
    {GrenadierFire,           { 6, 24, 1, 2}, ForbidDbl3},
    {GrenadierAcid,           { 6, 24, 1, 2}, ForbidDbl3},
    {Shieldman,               { 6, 24, 0, 2}, ForbidDbl3},
    {Footman,                 { 9, 24, 0, 2}, ForbidDbl3},
    {HeavyKnight,             { 9, 24, 0, 2}, ForbidDbl3},
    {FootmanShield,           { 9, 24, 0, 2}, ForbidDbl3},
    {Berserker,               { 6, 24, 0, 2}, ForbidDbl3},
    {ZuzodiSupport,           { 9, 50, 1, 2}, SINGLE},
    {CrystalGolem,            {14, 50, 1, 2}, ForbidDbl3},
    {CrystalGolemMage,        {14, 50, 1, 2}, ForbidDbl3},
    {InfantLieutenant,        {15, 50, 0, 2}, PAIR_AT_MOST},
    {ArcherLieutenant,        {15, 50, 0, 2}, PAIR_AT_MOST},
    {Arbalist,                {15, 50, 0, 2}, PAIR_AT_MOST},
    {ShieldmanLieutenant,     {15, 50, 1, 2}, PAIR_AT_MOST},
    {CrawlerStrong,           {15, 50, 1, 2}, PAIR_AT_MOST | ArenaOnly},
    {FootmanLieutenant,       {18, 50, 2, 2}, PAIR_AT_MOST},
    {HeavyKnightLieutenant,   {18, 50, 2, 2}, PAIR_AT_MOST},
    {FootmanShieldLieutenant, {18, 50, 2, 2}, PAIR_AT_MOST},
    {StrongmanLieutenant,     {15, 50, 1, 2}, PAIR_AT_MOST},
};

const Companions StdHighLevelEnemies = {
    {InfantLieutenant,        {15, 50, 0, 2}, PAIR_AT_MOST},
    {ArcherLieutenant,        {15, 50, 0, 2}, PAIR_AT_MOST},
    {Arbalist,                {15, 50, 0, 2}, PAIR_AT_MOST},
    {ShieldmanLieutenant,     {15, 50, 0, 2}, PAIR_AT_MOST},
    {CrawlerStrong,           {15, 50, 0, 2}, PAIR_AT_MOST | ArenaOnly},
    {FootmanLieutenant,       {18, 50, 0, 2}, PAIR_AT_MOST},
    {HeavyKnightLieutenant,   {18, 50, 2, 2}, PAIR_AT_MOST},
    {FootmanShieldLieutenant, {18, 50, 0, 2}, PAIR_AT_MOST},
    {StrongmanLieutenant,     {15, 50, 0, 2}, PAIR_AT_MOST},
    {ZuzodiSupport,           { 9, 50, 1, 2}, SINGLE},
    {CrystalGolem,            {12, 50, 1, 2}, ForbidDbl3},
    {CrystalGolemMage,        {12, 50, 1, 2}, ForbidDbl3},
    {ZuzodiWarrior,           {26, 50, 1, 2}, SINGLE},
    {ZuzodiSpearman,          {26, 50, 1, 2}, SINGLE},
    {ZuzodiBrawler,           {24, 50, 1, 2}, SINGLE},
    {InfantGeneral,           {26, 50, 1, 2}, SINGLE},
    {InfantViolet,            {26, 50, 0, 2}, PAIR_AT_MOST},
    {ArcherViolet,            {26, 50, 0, 2}, PAIR_AT_MOST},
    {FootmanViolet,           {26, 50, 0, 2}, PAIR_AT_MOST},
    {BerserkerGeneral,        {26, 50, 0, 2}, PAIR_AT_MOST},
};

const Companions StdUltraLevelEnemies = {
    {ZuzodiWarrior,    {26, 50, 0, 2}, ForbidDbl4},
    {ZuzodiSpearman,   {26, 50, 1, 2}, SINGLE},
    {ZuzodiBrawler,    {24, 50, 1, 2}, SINGLE},
    {InfantGeneral,    {26, 50, 0, 2}, ForbidDbl4},
    {InfantViolet,     {26, 50, 0, 2}, ForbidDbl4},
    {ArcherViolet,     {26, 50, 0, 2}, ForbidDbl4},
    {FootmanViolet,    {26, 50, 0, 2}, ForbidDbl4},
    {BerserkerGeneral, {26, 50, 0, 2}, ForbidDbl4},
    {ZuzodiSupport,    { 9, 50, 1, 2}, SINGLE},
};

const Companions LowAndMid = Concat(StdLowLevelEnemies, StdMidLevelEnemies);
const Companions MidAndHigh = Concat(StdMidLevelEnemies, StdHighLevelEnemies);
const Companions HighAndUltra = Concat(StdHighLevelEnemies, StdUltraLevelEnemies);

}  // namespace

const std::vector<ScalableEnemyPackRoll> ScalableEnemyPackRolls::All = {
    {SkelWar,                 { 9, 18, 0, 2}, ForbidDbl4,                             StdLowLevelEnemies},
    {Slave1,                  { 0,  8, 0, 1}, None,                                   StdLowLevelEnemies},
    {Slave2,                  { 0,  8, 0, 1}, None,                                   StdLowLevelEnemies},
    {Slave3,                  { 0,  8, 0, 2}, None,                                   StdLowLevelEnemies},
    {Slave4,                  { 0,  8, 0, 2}, None,                                   StdLowLevelEnemies},
    {Sailor,                  { 0,  8, 0, 2}, ForbidDbl4,                             StdLowLevelEnemies},
    {SailorAxe,               { 0,  8, 0, 2}, ForbidDbl4,                             StdLowLevelEnemies},
    {SailorThrower,           { 0,  8, 0, 2}, ForbidDbl4,                             StdLowLevelEnemies},
    {InfantLow,               { 0,  8, 0, 2}, ForbidDbl4,                             StdLowLevelEnemies},
    {Crawler,                 { 0,  8, 0, 2}, ForbidElite | ArenaOnly,                StdLowLevelEnemies},
    {Infant,                  { 6, 13, 0, 2}, ForbidDbl4,                             LowAndMid},
    {GrenadierFire,           { 6, 13, 0, 2}, None,                                   LowAndMid},
    {GrenadierAcid,           { 6, 13, 0, 2}, None,                                   LowAndMid},
    {Archer,                  { 6, 13, 0, 2}, PAIR_AT_MOST,                           LowAndMid},
    {Shieldman,               { 6, 13, 0, 2}, PAIR_AT_MOST,                           LowAndMid},
    {Berserker,               { 6, 13, 0, 2}, PAIR_AT_MOST,                           LowAndMid},
    {Strongman,               { 6, 13, 0, 2}, ForbidDbl4,                             LowAndMid},
    {InfantLieutenant,        { 9, 17, 0, 2}, PAIR_AT_MOST,                           StdMidLevelEnemies},
    {ShieldmanLieutenant,     { 9, 17, 0, 2}, PAIR_AT_MOST,                           StdMidLevelEnemies},
    {ArcherLieutenant,        { 9, 26, 0, 2}, PAIR_AT_MOST,                           MidAndHigh},
    {Arbalist,                { 9, 26, 0, 2}, PAIR_AT_MOST,                           MidAndHigh},
    {Footman,                 { 9, 22, 0, 2}, None,                                   StdMidLevelEnemies},
    {HeavyKnight,             { 9, 22, 0, 2}, None,                                   StdMidLevelEnemies},
    {FootmanShield,           { 9, 22, 0, 2}, PAIR_AT_MOST,                           StdMidLevelEnemies},
    {StrongmanLieutenant,     { 9, 17, 0, 2}, PAIR_AT_MOST,                           StdMidLevelEnemies},
    {CrawlerStrong,           { 9, 17, 0, 2}, PAIR_AT_MOST | ForbidElite | ArenaOnly, StdMidLevelEnemies},
    {CrystalGolem,            {14, 22, 0, 2}, PAIR_AT_MOST | ForbidElite,             MidAndHigh},
    {CrystalGolemMage,        {14, 22, 0, 2}, PAIR_AT_MOST | ForbidElite,             MidAndHigh},
    {FootmanLieutenant,       {18, 26, 0, 2}, ForbidDbl4,                             MidAndHigh},
    {HeavyKnightLieutenant,   {18, 26, 0, 2}, ForbidDbl4,                             MidAndHigh},
    {FootmanShieldLieutenant, {18, 26, 0, 2}, PAIR_AT_MOST,                           MidAndHigh},
    {InfantGeneral,           {27, 50, 0, 2}, PAIR_AT_MOST,                           StdHighLevelEnemies},
    {ZuzodiWarrior,           {27, 50, 0, 2}, PAIR_AT_MOST,                           StdHighLevelEnemies},
    {ZuzodiSpearman,          {27, 50, 0, 2}, PAIR_AT_MOST,                           StdHighLevelEnemies},
    {ZuzodiBrawler,           {27, 50, 0, 2}, PAIR_AT_MOST | ForbidElite,             StdHighLevelEnemies},
    {BerserkerGeneral,        {18, 30, 0, 2}, PAIR_AT_MOST,                           StdHighLevelEnemies},
    {ArcherViolet,            {27, 30, 0, 2}, PAIR_AT_MOST,                           HighAndUltra},
    {FootmanViolet,           {27, 30, 0, 2}, PAIR_AT_MOST,                           HighAndUltra},
    {InfantViolet,            {27, 30, 0, 2}, PAIR_AT_MOST,                           HighAndUltra},
    {Vererud,                 {27, 30, 0, 2}, SINGLE | ForbidElite,                   StdUltraLevelEnemies},
};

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
