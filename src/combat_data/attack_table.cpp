/*
 * Builds the attack table once, during static initialisation, from compact constant lists. Each
 * row of damage factors becomes one moveset, whose entries start with the usual box, the standard
 * sounds and default rules. Three lists of exceptions then overwrite the box, the sounds or the
 * rules of the entries they name, and one entry gets its damage set by hand. Ids are plain
 * positions, so the factors of a row must stay in attack id order, and the exceptions can be
 * applied only once the rows stand.
 */
#include "combat_data/data_set.h"

#include <initializer_list>

namespace {

using Rules = AttackCollision::AdditionalInfo;
using Sounds = AttackCollision::AudioSounds;
using Ids = std::initializer_list<int>;

// Half of the depth, like the other sizes: 0.45 makes a box 0.9 deep, and GIANT_DEPTH makes one
// 1.3 deep.
constexpr float DEPTH = 0.45f;
constexpr float GIANT_DEPTH = 0.65f;

/// Centre (x along the facing, y up) and half-extents.
struct Box {
    // The box spans x - halfX to x + halfX along the facing: the usual jump strike, 1.2 with 0.5,
    // covers 0.7 to 1.7 in front of the attacker. A negative x puts the centre behind it.
    float x, y, halfX, halfY;
    // A box written with four numbers gets this depth, so one without any depth has to spell out
    // its fifth number, as the all-zero box of row 11 does.
    float halfZ = DEPTH;
};

// clang-format off
/// What every moveset uses unless SPECIAL_BOXES says otherwise, by attack id.
constexpr Box USUAL_BOXES[] = {
    { 1.2f,   0.2f, 0.5f,  0.6f},   // jump strike
    { 1,      0.5f, 0.5f,  0.3f},   // superstrike
    { 1,      0.2f, 0.5f,  0.5f},   // slide strike
    { 1,      0,    0.5f,  0.5f},   // harmless strike
    { 1.1f,   0.5f, 0.75f, 0.4f},   // combo 1
    { 1.1f,   0.5f, 0.75f, 0.3f},   // combo 2
    { 1.1f,   0.5f, 0.75f, 0.4f},   // combo 3
    { 1.1f,   0.4f, 0.75f, 0.5f},   // combo 4
    { 1,      0,    0.5f,  0.5f},   // first block
    { 1,      0,    0.5f,  0.5f},   // second block
    { 0.2f,  -1.2f, 0.5f,  0.5f},   // fall strike
    { 0.4f,   0,    0.5f,  0.5f},   // tackle
    { 1.3f,   0.5f, 0.5f,  0.3f},   // dodge strike
    { 1.3f,   0.5f, 0.5f,  0.3f},   // thrown body
    { 1.3f,   0.5f, 0.7f,  0.3f},   // advance strike
    { 1.2f,   0.5f, 0.7f,  0.3f},   // riposte
    { 0.77f,  0.1f, 0.8f,  0.3f},   // double strike, forward
    {-0.77f,  0.1f, 0.8f,  0.3f},   // double strike, backward
};

/// Damage factors by row and attack id. A row's length is the number of attacks its moveset has.
const std::initializer_list<float> FACTORS[] = {
    //  0    1    2   3  4     5     6     7    8    9    10   11   12    13   14   15   16   17
    {.4f, .4f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f, .2f, .2f, .2f, .2f},  // 0 warrior
    {.2f, .4f, .25f, 0, .25f, .25f, .25f, .5f, 0,   0,   .4f, 0,   .25f, .2f},                      // 1
    {.2f, .4f, .2f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .4f, .2f, .4f,  .2f},                      // 2
    {.2f, 1,   .2f,  0, .1f,  .1f,  .1f,  .2f, 0,   0,   .4f, 0,   .4f,  .2f},                      // 3
    {.2f, 1,   .2f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .4f, 0,   .4f,  .2f},                      // 4
    {.2f, 1,   .2f,  0, .2f,  .2f,  .2f,  .8f, 0,   0,   .4f, 0,   .4f,  .2f},                      // 5
    {.4f, 1,   .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 6
    {.4f, .4f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 7
    {.4f, 1,   .4f,  0, .4f,  .4f,  .4f,  .5f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 8
    {.4f, 1,   .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 9
    {.4f, 1,   .4f,  0, .3f,  .3f,  .3f,  .5f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 10
    {.8f, .6f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 11 no boxes
    {.4f, 1,   .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f, .2f, .2f, .2f, .2f},  // 12 rogue
    {.4f, .5f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 13
    {.4f, .6f, .4f,  0, .15f, .15f, .15f, .4f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 14
    {.4f, .4f, .4f,  0, .1f,  .1f,  .1f,  .2f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 15
    {.4f, .5f, .4f,  0, .25f, .25f, .25f, .5f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 16
    {.2f, 1,   .2f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .4f, 0,   .4f,  .2f},                      // 17
    {.2f, .5f, .2f,  0, .4f,  .4f,  .4f,  .8f, 0,   0,   .4f, .2f, .4f,  .2f},                      // 18
    {.2f, .5f, .2f,  0, .1f,  .4f,  .4f,  .8f, 0,   0,   .4f, .2f, .4f,  .2f},                      // 19
    {.4f, .4f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 20
    {.4f, .4f, .4f,  0, .3f,  .3f,  .3f,  .6f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 21
    {.4f, .6f, .4f,  0, .6f,  .1f,  2,    .6f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 22 hazards
    {.4f, .6f, .4f,  0, .2f,  .2f,  .2f,  .6f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 23
    {.4f, .4f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f, .2f},                 // 24
    {.4f, .6f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f, .2f, .2f, .2f, .2f},  // 25 staff
    {.4f, .6f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f, .2f, .2f, .2f, .2f},  // 26 wand
    {.4f, .6f, .4f,  0, .2f,  .2f,  .2f,  .4f, .2f, .4f, .6f, .2f, .6f,  .2f, .2f, .2f, .2f, .2f},  // 27 book
    {.2f, 1,   .2f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .4f, 0,   .4f,  .2f},                      // 28
    {.4f, .4f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f, .2f, .2f, .2f},       // 29 bow
    {.4f, .4f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f, .4f, .2f, .2f},       // 30 bladebow
    {.4f, 1,   .4f,  0, .3f,  .3f,  .3f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f},                      // 31
    {.4f, .5f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f, .2f, .2f, .2f, .2f},  // 32
    {.2f, .4f, .2f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .4f, .2f, .2f,  .2f},                      // 33
    {.2f, .5f, .2f,  0, .1f,  .4f,  .4f,  .8f, 0,   0,   .4f, .2f, .4f,  .2f},                      // 34
    {.2f, .4f, .5f,  0, .5f,  .5f,  .5f,  .5f, 0,   0,   .4f, .2f, .5f,  .2f},                      // 35 giant
    {.2f, 1,   .2f,  0, .2f,  .2f,  .2f,  .9f, 0,   0,   .4f, 0,   .4f,  .2f},                      // 36
    {.2f, .4f, .5f,  0, .5f,  .5f,  .5f,  .5f, 0,   0,   .5f, .2f, .5f,  .2f},                      // 37 giant
    {.4f, .4f, .4f,  0, .2f,  .2f,  .2f,  .4f, 0,   0,   .6f, .2f, .6f,  .2f, .2f, .2f, 1,   .2f},  // 38
};

// The ids that every row of FACTORS has, since the shortest rows hold 14 factors. Ids 14 to 17 are
// left out because only longer rows reach them; if a row that uses this list grows, its added
// attacks keep the usual box and rules until they are named too.
constexpr std::initializer_list<int> EVERY_BASIC_ID = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// A line replaces the usual box whole, depth included, so a giant's line that leaves out
// GIANT_DEPTH would drop to 0.45. A centre of 0 strikes both sides: id 6 of rows 35 and 37 covers
// -3 to 3. Id 12 of row 37 lies wholly behind the attacker, from -3.85 to -0.35.
const struct { Ids rows, ids; Box box; } SPECIAL_BOXES[] = {
    {{0, 38},         {17},           {-0.9f, 0.5f,  0.6f,  0.3f}},
    {{0, 38},         {16},           {0.9f,  0.5f,  0.7f,  0.3f}},
    {{1},             {1},            {1.45f, 0.5f,  1.1f,  0.4f}},
    {{2, 18, 35},     {1},            {1.1f,  0.5f,  0.75f, 0.4f}},
    {{2, 3, 4, 18, 19, 28, 33, 34, 36},
                      {7},            {0.6f,  0,     0.45f, 0.5f,  0.35f}},
    {{5},             {7},            {1.7f,  0,     1.7f,  1.3f,  2}},
    {{8},             {4},            {1.3f,  0.1f,  1,     0.6f}},
    {{8},             {5},            {0.8f,  0.1f,  0.6f,  0.6f}},
    {{8},             {6},            {0.7f,  0.1f,  0.6f,  0.6f}},
    {{8},             {7},            {1.5f,  0.1f,  1,     0.6f}},
    {{9, 23},         {5},            {0.7f,  0.5f,  0.5f,  0.3f}},
    {{10},            {4, 5},         {1.1f,  0.5f,  0.85f, 0.45f}},
    {{10},            {6},            {1.1f,  0,     0.85f, 0.45f}},
    {{10},            {7},            {0.9f,  0.5f,  0.5f,  0.3f}},
    {{11},            EVERY_BASIC_ID, {0,     0,     0,     0,     0}},
    {{20, 21},        {0},            {1.3f,  0.4f,  0.5f,  0.9f}},
    {{20, 21},        {4, 5, 7},      {1,     0.5f,  0.55f, 0.3f}},
    {{20, 21},        {6},            {0.9f,  0.5f,  0.5f,  0.3f}},
    {{22},            {4, 5, 6},      {1,     0.5f,  0.55f, 0.3f}},
    {{25, 26, 27},    {0},            {1,     -0.4f, 0.3f,  0.3f,  0.25f}},
    {{27},            {4, 8, 9},      {0.6f,  0.5f,  0.7f,  0.3f}},
    {{29},            {4, 5},         {0.7f,  0.2f,  0.7f,  0.3f}},
    {{29},            {6},            {0.8f,  0.5f,  0.7f,  0.3f}},
    {{29, 30},        {10},           {1.1f,  -0.6f, 0.15f, 0.15f, 0.3f}},
    {{29, 30},        {16},           {0,     0.1f,  1.5f,  0.3f}},
    {{30},            {14},           {1,     0.5f,  0.5f,  0.3f}},
    {{31},            {7},            {1.5f,  0.5f,  1.1f,  0.45f}},
    {{35},            {2, 7},         {1.8f,  0.2f,  1.55f, 0.8f,  GIANT_DEPTH}},
    {{35},            {4},            {1.5f,  0.5f,  1.25f, 0.4f,  GIANT_DEPTH}},
    {{35},            {12},           {-1.8f, 0.2f,  1.55f, 0.8f,  GIANT_DEPTH}},
    {{35, 37},        {5},            {1.5f,  0.5f,  1.25f, 0.4f,  GIANT_DEPTH}},
    {{35, 37},        {6},            {0,     0.5f,  3,     0.4f,  GIANT_DEPTH}},
    {{37},            {1, 2, 4, 7},   {2.1f,  0.2f,  1.75f, 0.8f,  GIANT_DEPTH}},
    {{37},            {10, 12},       {-2.1f, 0.2f,  1.75f, 0.8f,  GIANT_DEPTH}},
};

// Entries not named here keep ACAS_Standard. The table stores only the pointer, so a preset has to
// live as long as the table does, which the static members of DataSet do. A preset changes just
// the names it sets: ACAS_Zuzodi has its own air sound but the standard hit and block.
const struct { Ids rows, ids; const Sounds* sounds; } SPECIAL_SOUNDS[] = {
    {{2, 18, 19, 34},  {4, 5, 6, 7, 8, 9, 10, 11},     &DataSet::ACAS_Club},
    {{4, 36},          {4},                            &DataSet::ACAS_Archer},
    {{5},              {4},                            &DataSet::ACAS_Zuzodi},
    {{5},              {7},                            &DataSet::ACAS_Zuzodi_Heavy},
    {{6, 23},          {2, 4, 5, 6, 7, 8, 9, 10, 11},  &DataSet::ACAS_Unarmed},
    {{10, 31},         {10},                           &DataSet::ACAS_Zuzodi_Lightning},
    {{10, 31},         {12},                           &DataSet::ACAS_Zuzodi},
    {{10, 31},         {13},                           &DataSet::ACAS_Zuzodi_HeavyWave},
    {{25, 26, 27, 32}, {10},                           &DataSet::ACAS_Zuzodi},
    {{28},             {4, 5, 7, 10},                  &DataSet::ACAS_Zuzodi},
    {{33},             {2, 4, 5, 6, 7, 8, 9, 11, 12},  &DataSet::ACAS_Club},
    {{33},             {13},                           &DataSet::ACAS_Zuzodi},
    {{35},             {8, 9, 10, 11},                 &DataSet::ACAS_Club},
    {{37},             {8, 9, 11},                     &DataSet::ACAS_Club},
};

// FriendlyFire stays off here, which is the one difference from CRUSHING_ALL.
constexpr Rules CRUSHING = {.ForceKnockdown = true, .Unblockable = true};
constexpr Rules CRUSHING_ALL = {.ForceKnockdown = true, .Unblockable = true, .FriendlyFire = true};

// A line replaces the entry's rules whole and is not merged with another. Id 4 of row 27 has
// knockdown and an impulse of 5 on one line; a second line for it with only FriendlyFire would
// lose both. Put all the rules of an entry on a single line, with the designators in the order in
// which AdditionalInfo declares its fields, as the language demands.
const struct { Ids rows, ids; Rules rules; } SPECIAL_RULES[] = {
    {{0, 38},          {17},                  {.AffectReach = false}},
    {{25, 26, 27, 32}, {16, 17},              {.AffectReach = false}},
    {{1, 9, 15, 24},   {1},                   {.Blockable = true}},
    {{30},             {14},                  {.Blockable = true}},
    {{31},             {7},                   {.Blockable = true}},
    {{2, 18},          {1},                   CRUSHING},
    {{4, 28, 36},      {6},                   {.ForceKnockdown = true}},
    {{9, 23},          {5},                   {.ForceKnockdown = true}},
    {{5},              {7},                   {.flags = HitFlags::Magic}},
    {{8},              {4, 5, 6, 7},          {.ForceKnockdown = true, .flags = HitFlags::Magic}},
    {{10},             {0, 1, 4, 5, 6, 7},    {.flags = HitFlags::Magic}},
    {{11},             {0, 1},                {.Unblockable = true}},
    {{20, 21},         EVERY_BASIC_ID,        {.FriendlyFire = true}},
    {{22},             {4, 5},                {.ForceKnockdown = true, .Unblockable = true, .flags = HitFlags::Magic}},
    {{22},             {6},                   {.ForceKnockdown = true, .Unblockable = true, .flags = HitFlags::Magic,
                                               .AllowedMaxDmgMod = 3}},
    {{27},             {4},                   {.ForceKnockdown = true, .ApplyImpulse = 5}},
    {{27},             {9},                   {.ApplyImpulse = 4.5f}},
    {{29},             {4},                   {.ApplyImpulse = 1.5f}},
    {{29},             {5},                   {.ApplyImpulse = 3}},
    {{29},             {6},                   {.ApplyImpulse = 2.5f}},
    {{29, 30},         {11},                  {.ApplyImpulse = -2}},
    {{35},             {1, 4, 6},             CRUSHING},
    {{35},             {2, 12},               CRUSHING_ALL},
    {{37},             {1, 2, 4, 6, 10, 12},  CRUSHING_ALL},
};
// clang-format on

void Place(AttackCollision& entry, const Box& box) {
    // The z of 0 centres the box on the attacker's own plane, so halfZ reaches equally far to
    // either side of it.
    entry.position = {box.x, box.y, 0};
    entry.size = {box.halfX, box.halfY, box.halfZ};
}

/// Calls `apply(entry, line)` for every entry that a line of `lines` names.
void ApplyLines(DataSet::AttackTable& table, const auto& lines, auto apply) {
    // Each row of a line is paired with each of its ids: {35, 37} with {6} touches two entries,
    // {20, 21} with EVERY_BASIC_ID touches 28. The checked at() throws for a row or id that does
    // not exist. Nothing catches that during static initialisation, so a wrong number in a list
    // ends the program at startup.
    for (const auto& line : lines)
        for (int row : line.rows)
            for (int id : line.ids) apply(table.at(row).at(id), line);
}

DataSet::AttackTable BuildAttackTable() {
    DataSet::AttackTable table;
    for (const auto& factors : FACTORS) {
        // This reference holds only until the next emplace_back on the table, which may move the
        // rows, so it must not be kept beyond this pass.
        auto& row = table.emplace_back();
        for (float factor : factors) {
            // The size before push_back is the id of the entry about to be added: with four
            // entries in place this picks USUAL_BOXES[4], combo 1. Reading it after the push would
            // shift each box by one attack. A row may hold at most 18 factors, the number of usual
            // boxes.
            const Box& box = USUAL_BOXES[row.size()];
            // The factor becomes a DamageInfo through the constructor that takes one float, which
            // gives shield and armour 60 percent of it: 0.4 means 40 points against life and 24
            // against either protection. The rules are left at their defaults.
            row.push_back({.baseDamage = factor, .audioSounds = &DataSet::ACAS_Standard});
            Place(row.back(), box);
        }
    }
    // The three passes write separate fields, so their order among themselves is free. Within one
    // list a later line would win over an earlier one for the same entry.
    ApplyLines(table, SPECIAL_BOXES, [](auto& entry, auto& line) { Place(entry, line.box); });
    ApplyLines(table, SPECIAL_SOUNDS, [](auto& entry, auto& line) { entry.audioSounds = line.sounds; });
    ApplyLines(table, SPECIAL_RULES, [](auto& entry, auto& line) { entry.inf = line.rules; });

    // The lightning line is the one attack that shields and armour do not soften.
    table.at(5).at(AttackId::Superstrike).baseDamage = DamageInfo(1, 1, 1);
    return table;
}

}  // namespace

// No order is promised between source files during static initialisation, so another file's static
// initialiser must not count on a filled table. Once built it is const, which keeps pointers to
// its entries valid while the game runs.
const DataSet::AttackTable DataSet::attackCollisions = BuildAttackTable();
