/*
 * Keeps the players' saved state and sets up a new game. Skills, points and power are whole
 * numbers in `proc` but named floats in `vars`; `OnSavegameLoaded` copies them one way and
 * `OnBeforeSavegame` the other. The skills and points of both players go into the first player's
 * `vars`, told apart by a key suffix.
 */
#include "core/save/pers_data.h"

#include <fmt/format.h>

#include "items/weapons_database.h"
#include "modes/challenges/cgm.h"
#include "text/loc_mid.h"

namespace {

constexpr Vec3 HOME_ON_MAP{49.13f, -71.35f, 3};

/// Calls `visit(key, value)` for each of a player's Dov'Ireziz values.
void ForEachValue(auto& proc, int pid, auto visit) {
    // Player 0 has plain keys and player 1 adds `_p1`. Loading and saving both come through here,
    // so their keys cannot drift apart.
    const std::string suffix = pid == 0 ? "" : fmt::format("_p{}", pid);
    for (int skill = 0; skill < PersDataProc::SKILL_COUNT; ++skill) {
        visit(CGM::SkillVars.at(static_cast<CGM::VezidevudaSkills>(skill)) + suffix,
              proc.DovirezizSkills.at(skill));
    }
    for (int branch = 0; branch < PersDataProc::BRANCH_COUNT; ++branch) {
        visit(fmt::format("{}{}{}", CGM::VarDovirezizPoints, branch, suffix),
              proc.DovirezizPoints.at(branch));
    }
    // One key serves both players: whatever changes the power changes it for both.
    visit(CGM::VarDovirezizPower, proc.DovirezizPower);
}

std::shared_ptr<WeaponFullDesc> StartWeapon(CharClass charClass) {
    using Premade = WeaponsDatabase::PremadeWeapons;
    // Counts on from the plank by class number, so the start weapons must stand in the order of
    // `CharClass`.
    return WeaponsDatabase::GetPremade(
        static_cast<Premade>(ToInt(Premade::WoodenPlankStart) + ToInt(charClass)));
}

}  // namespace

void PersDataProc::Load(const PersData& pdat, int pid) {
    *this = {};
    ForEachValue(*this, pid, [&](std::string_view key, int& value) { value = RoundToInt(pdat.GetVar(key)); });
}

void PersDataProc::Save(PersData& pdat, int pid) const {
    ForEachValue(*this, pid,
                 [&](std::string_view key, int value) { pdat.SetVar(key, static_cast<float>(value)); });
}

void PersData::InitDefaults() {
    currentScene = FIRST_SCENE;
    globalMapPos = HOME_ON_MAP;

    // The slots are made before `SetWeapon` below fills the first one.
    items.resize(EQUIPMENT_SLOTS);
    weapons.resize(EQUIPMENT_SLOTS);
    armors.resize(EQUIPMENT_SLOTS);
    healings.resize(EQUIPMENT_SLOTS);
    chosenWpn = chosenArmor = chosenItm = chosenHealing = 0;
    SetWeapon(0, StartWeapon(CharClass::Warrior));

    currentQuests = {LocMID::MM_QUEST_MAIN};
    currentQuestsStatuses = {false};
    journal = {{LocMID::MM_QUEST_MAIN, {LocMID::MM_JRN_Entry0}}};

    OnSavegameLoaded();
}

void PersData::SetClass(CharClass newClass) {
    charClass = newClass;
    // A class outside this range is still stored, but the weapon stays as it was.
    if (newClass < CharClass::Warrior || newClass > CharClass::Archer) return;
    chosenWpn = 0;
    SetWeapon(0, StartWeapon(newClass));
}

void PersData::SetNumOfPlayers(int count) {
    NumOfPlayers = count;
    if (count != 2) return;
    // Asking for two players again replaces the second with a fresh one; other counts keep any
    // that is there.
    player2Data = std::make_shared<PersData>();
    player2Data->InitDefaults();
    player2Data->PlayerID = 1;
}

bool PersData::IsStoryCompleted() const {
    return currentScene == "EndingCutscene";
}

float PersData::GetVar(std::string_view name) const {
    const auto found = vars.find(name);
    return found == vars.end() ? 0 : found->second;
}

void PersData::SetVar(std::string_view name, float val) {
    vars.insert_or_assign(std::string(name), val);
}

void PersData::OnSavegameLoaded() {
    proc.Load(*this, 0);
    if (player2Data) player2Data->proc.Load(*this, 1);
}

void PersData::OnBeforeSavegame() {
    proc.Save(*this, 0);
    // Player 2 saves last, so under the shared power key its value is the one that stays.
    if (player2Data) player2Data->proc.Save(*this, 1);
}
