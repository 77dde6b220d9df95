#include "lab/bot/outfit.h"

#include "core/save/persistence.h"
#include "items/armor_full_desc.h"
#include "items/item_full_desc.h"
#include "items/perks_data.h"
#include "items/weapon_full_desc.h"
#include "levels/opening/ls_town_script.h"
#include "modes/challenges/bosses/cgm_boss_level_script.h"
#include "modes/challenges/cgm.h"

namespace {

// The levels at which the story has usually given weapons their two piercing properties.
constexpr int PIERCES_ARMOUR_FROM = 11;
constexpr int PIERCES_SHIELDS_FROM = 16;
/// Above this they have taken in Dov'Ireziz at the temple.
constexpr int HOLDS_DOV_IREZIZ_ABOVE = 18;

/// The main road's places on the map, with the level above which heroes have usually passed them.
struct PassedPlace {
    std::string_view location;
    int level;
};
constexpr PassedPlace MAIN_ROAD[] = {
    {"RansackedCaravan", 6}, {"MinesEntrance", 8}, {"outpost1", 11}, {"BridgeLevel", 17}, {"Ruins02", 18}};
/// Above these the ore has been brought, and the smith's and the healer's errands are run.
constexpr int ORE_BROUGHT_ABOVE = 8;
constexpr int ERRANDS_RUN_ABOVE = 10;
/// Above this the temple has been won and Zeveda has left the village for Zeru.
constexpr int TEMPLE_WON_ABOVE = 18;

void RunTheVillagesErrands(PersData& record, int level) {
    using Town = LS_Town_Script;
    const auto set = [&](std::string_view variable, auto stage) { record.SetVar(variable, ToInt(stage)); };
    if (level > ORE_BROUGHT_ABOVE) {
        set(Town::sTownStage, Town::TownStage::OreFound);
        set(Town::sSmithStage, Town::SmithStage::OreFound);
    }
    if (level > ERRANDS_RUN_ABOVE) {
        set(Town::sSmithStage, Town::SmithStage::Trading);
        set(Town::sWitchStage, Town::WitchStage::Trading);
    }
    if (level > TEMPLE_WON_ABOVE) {
        set(Town::sTownStage, Town::TownStage::ZevedaGone);
    }
}

}  // namespace

PersData& BeginNewRecord(int players) {
    if (!Persistence::Instance) World::Instantiate(Template("kits/persistence"));
    Persistence& persistence = *Persistence::Instance;
    persistence.DebugListeningToPlayerInput = -1;
    persistence.Reset();
    persistence.data->SetNumOfPlayers(players);
    return *persistence.data;
}

// A mage alone in the story lives by his healing spell, so he learns it, and the bolt that leads to it,
// before anything else, and saves his points for it. Adventure Mode and the arena keep the plain order.
constexpr Perks MAGES_FIRST[] = {Perks::Mag_BoltSpell, Perks::Mag_BoltMastery, Perks::Mag_HealSpell};

// The cheapest first, and among those the first of the class, which is its superstrike.
std::optional<Perks> NextPerkToBuy(const PersData& record) {
    if (record.charClass == CharClass::Mage && Persistence::Mode() == GameMode::Classic) {
        for (const Perks perk : MAGES_FIRST) {
            if (record.HasPerk(perk)) continue;
            if (PerksData::GetDesc(perk).Cost() > record.skillPoints) return std::nullopt;
            return perk;
        }
    }
    std::optional<Perks> best;
    for (const Perks perk : PerksData::OfClass(record.charClass)) {
        const PerkDesc& desc = PerksData::GetDesc(perk);
        const bool open =
            std::ranges::all_of(desc.requirements, [&](Perks needed) { return record.HasPerk(needed); });
        if (record.HasPerk(perk) || !open || desc.Cost() > record.skillPoints) continue;
        if (!best || desc.Cost() < PerksData::GetDesc(*best).Cost()) best = perk;
    }
    return best;
}

namespace {

void LearnPerks(PersData& record) {
    while (const std::optional<Perks> perk = NextPerkToBuy(record)) {
        record.skillPoints -= PerksData::GetDesc(*perk).Cost();
        record.AddPerk(*perk);
    }
}

}  // namespace

void OutfitForLevel(PersData& record, int level) {
    if (level <= record.charLevel) return;
    record.skillPoints += level - record.charLevel;
    record.charLevel = level;
    LearnPerks(record);
    if (level >= PIERCES_ARMOUR_FROM) record.WeaponRollAttributes.push_back(WeaponRollAttribute::Armor);
    if (level >= PIERCES_SHIELDS_FROM) record.WeaponRollAttributes.push_back(WeaponRollAttribute::Shields);
    if (level > HOLDS_DOV_IREZIZ_ABOVE) record.WeaponRollAttributes.push_back(WeaponRollAttribute::DovIreziz);
    for (const auto& [location, passedAbove] : MAIN_ROAD) {
        if (level > passedAbove) record.SetVar(fmt::format("Map.Deactivate.{}", location), 1);
    }
    RunTheVillagesErrands(record, level);
    record.SetWeapon(0, WeaponFullDesc::Roll(record.charClass, record.WeaponRollAttributes, level, 0, 1));
    // A magus that far along has found a spell book, whatever he fights with.
    if (record.charClass == CharClass::Mage && record.weapons[0]->Skin != WeaponSkin::Book) {
        record.SetWeapon(1, WeaponFullDesc::Roll(record.charClass, record.WeaponRollAttributes, level, 0, 1,
                                                 {{WeaponSkin::Book, 0}}));
    }
    record.SetArmor(0, ArmorFullDesc::Roll(record.charClass, {}, level, 0, 1));
    record.SetHealing(0, ItemFullDesc::Roll(record.charClass, {}, level, 0, 1, {ItemSubtypes::HealingDraft}));
}

void OutfitForStage(PersData& record, int stage) {
    const int bossesBeaten = std::max(stage, 1) - 1;
    for (PersData* hero : {&record, record.player2Data.get()}) {
        if (!hero || bossesBeaten == 0) continue;
        for (int& points : hero->proc.DovirezizPoints) points += bossesBeaten;
        hero->proc.DovirezizPower += bossesBeaten * CGMBossLevelScript::POWER_GAINED;
        // The last boss took every perk and point away, at the level that opened his fight: the perks are
        // those of the levels gained since.
        hero->perks = 0;
        hero->skillPoints = std::max(0, hero->charLevel - stage * CGM::LEVELS_PER_STAGE);
        LearnPerks(*hero);
    }
}
