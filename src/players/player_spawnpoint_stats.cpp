/*
 * Works out a character's stats afresh from its record: base values, then armour, then the carried
 * item, then perks. UpdateCharacterPrivate runs these steps in that order on the same
 * CharController, because each adds to what the last one left, and the perks need the life
 * multiplier that armour may set. OnPerkTaken skips the rebuild and applies one new perk on top of
 * the current stats. Story and Challenges count protection in different units, so several steps
 * branch on InChallenges.
 */
#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "core/g.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "items/armor_full_desc_cgm.h"
#include "items/item_full_desc.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/in_challenges.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr int BASE_LIFE_UNITS = 3;

float FromPercent(int percent) {
    return static_cast<float>(percent) / 100;
}

// Relies on the enum keeping each class's perks together, in the order warrior, rogue, mage,
// archer. A perk from Rog_Superstrike up to just before Mag_BoltSpell is a rogue's; values from
// NUM up fall back to Warrior.
CharClass ClassOf(Perks perk) {
    if (perk < Perks::Rog_Superstrike || perk >= Perks::NUM) return CharClass::Warrior;
    if (perk < Perks::Mag_BoltSpell) return CharClass::Rogue;
    return perk < Perks::Gar_Shoot ? CharClass::Mage : CharClass::Archer;
}

int LifeUnitsOf(Perks perk) {
    using enum Perks;
    if (perk == Rog_HP2) return 2;
    return perk == War_HP1 || perk == War_HP2 || perk == Rog_HP1 || perk == Gar_HP1 ? 1 : 0;
}

// CurrentLife is left alone, since the caller still has to carry it over.
void ResetStats(CharController& cc) {
    cc.MaxLife = BASE_LIFE_UNITS * G::LIFE_MULT;
    cc.MagicLife = cc.CurrentMagicLife = cc.TempShields = cc.CalculatedChanceToBlock = 0;
    cc.CalculatedArrowProtection = cc.CalculatedMagicProtection = 0;
    cc.CalculatedAdrenalineBoost = cc.CalculatedStaminaRegen = 0;
    // These two are multipliers, so they start at 1: an item worth 25 percent makes 1.25.
    cc.CalculatedLevelExpBoost = cc.CalculatedEnemyExpBoost = 1;
    cc.RecalculateStaminaRegen();
}

void AddArmorStats(CharController& cc, const ArmorFullDesc& armor) {
    const ArmorRollableParams& rolled = *armor.RollableParams;
    cc.MaxLife += rolled.Get(ArmorAttribute::Vitality) * G::LIFE_MULT;
    // The sum is stored in MagicLife first and then copied, so magic life is also refilled.
    cc.CurrentMagicLife = cc.MagicLife += rolled.Get(ArmorAttribute::MagicLife) * G::LIFE_MULT;

    if (!InChallenges()) {
        cc.CalculatedArrowProtection += FromPercent(rolled.Get(ArmorAttribute::ArrowProtection));
        cc.CalculatedMagicProtection += FromPercent(rolled.Get(ArmorAttribute::MagicProtection));
        // Unlike the two protections, the block chance stays in whole points here.
        cc.CalculatedChanceToBlock += rolled.Get(ArmorAttribute::ChanceToBlock);
    } else if (const auto* scaled = dynamic_cast<const ArmorFullDescCGM*>(&armor)) {
        cc.CalculatedArrowProtection += scaled->GetCGMParam(ArmorAttributeCGM::ArrowArmor);
        cc.CalculatedMagicProtection += scaled->GetCGMParam(ArmorAttributeCGM::MagicArmor);
        cc.CalculatedChanceToBlock += scaled->GetCGMParam(ArmorAttributeCGM::Armor);
        // ProcessTakenPerk multiplies life perks by this; the floor of 1 keeps an ArmorClass of 0
        // from wiping them out.
        cc.LifeMultiplicator = std::max(1, scaled->GetCGMParam(ArmorAttributeCGM::ArmorClass));
    } else {
        // Armour without Challenge values of its own has its rolled ones converted to points.
        const auto points = [&](ArmorAttribute stat) { return CGM::RecalcOldValue(stat, rolled.Get(stat)); };
        cc.CalculatedArrowProtection += points(ArmorAttribute::ArrowProtection);
        cc.CalculatedMagicProtection += points(ArmorAttribute::MagicProtection);
        cc.CalculatedChanceToBlock += points(ArmorAttribute::ChanceToBlock);
    }
}

void AddItemStats(CharController& cc, const ItemFullDesc& item) {
    const float share = FromPercent(item.PerkValue);
    switch (item.Perk) {
        case ItemPerk::EnemyExp: cc.CalculatedEnemyExpBoost += share; break;
        case ItemPerk::LevelExp: cc.CalculatedLevelExpBoost += share; break;
        case ItemPerk::AdrenalineBoost: cc.CalculatedAdrenalineBoost += share; break;
        case ItemPerk::ArrowsProtection:
            // A PerkValue of 20 adds 20 points in the Challenges and 0.2 in the story.
            cc.CalculatedArrowProtection += InChallenges() ? item.PerkValue : share;
            break;
        default: break;
    }
}

}  // namespace

Ref<GameObject> PlayerSpawnpoint::UpdateCharacterPrivate(int index, bool renewHealth) {
    if (!GetPlayerCC(index)) return nullptr;
    const PersDataPtr record = Persistence::GetPData(index);
    CharController& cc = *charControllers.at(index);
    // Sent before AssembleWeapon clears the hand, while the old model is still there.
    cc.Object().Send("OnWeaponDestroyed", {}, Delivery::Optional);
    const Ref<GameObject> weapon = AssembleWeapon(cc, index);
    AssembleArmor(cc, index);

    // Both must be read before ResetStats. Say life was 4 of 10 and the new maximum is 14, 2 of it
    // from perks: the perks bring life to 6, the gain gives 4 + 14 - 10 = 8, and 8 is kept.
    const int oldMaxLife = cc.MaxLife;
    const int oldLife = cc.CurrentLife;
    ResetStats(cc);
    if (const auto armor = record->GetCurrentArmorDesc()) AddArmorStats(cc, *armor);
    if (const auto item = record->GetCurrentItemDesc()) AddItemStats(cc, *item);
    if (!InChallenges()) {
        // The story counts the share of damage that gets through; the Challenges count points taken off.
        cc.CalculatedMagicProtection = 1 - Clamp01(cc.CalculatedMagicProtection);
        cc.CalculatedArrowProtection = 1 - Clamp01(cc.CalculatedArrowProtection);
    }
    for (int id = 0; id < NUM_PERKS; ++id) {
        if (record->HasPerk(static_cast<Perks>(id))) ProcessTakenPerk(cc, static_cast<Perks>(id));
    }
    // Mid-level the life perks' bonus, just added again, is kept as well as what the maximum gained; the
    // recalculation never takes life away.
    cc.CurrentLife = renewHealth ? cc.MaxLife : std::max(cc.CurrentLife, oldLife + cc.MaxLife - oldMaxLife);
    return weapon;
}

void PlayerSpawnpoint::OnPerkTaken(Perks perk) {
    for (const Ref<CharController>& fighter : GetExistingCharControllers()) {
        if (fighter && fighter->CharacterClass == ClassOf(perk)) return ProcessTakenPerk(*fighter, perk);
    }
}

void PlayerSpawnpoint::ProcessTakenPerk(CharController& cc, Perks perk) {
    // Rog_HP2 with a multiplier of 3 gives 2 * 3 = 6 units of LIFE_MULT, added to current and
    // maximum life alike.
    const int life = RoundToInt(cc.LifeMultiplicator * static_cast<float>(LifeUnitsOf(perk) * G::LIFE_MULT));
    cc.CurrentLife += life;
    cc.MaxLife += life;
    // The class is checked because the rebuild passes in every perk on the record without
    // comparing classes.
    if (perk == Perks::War_BlockReds && cc.CharacterClass == CharClass::Warrior) {
        using enum LibSpecialAnimation;
        cc.ForceAnimationOverride("TestCharacter-block1",
                                  QarnResources::GetSpecialAnimation(WarBlockAnimation1));
        cc.ForceAnimationOverride("TestCharacter-block2",
                                  QarnResources::GetSpecialAnimation(WarBlockAnimation2));
    }
    // Runs again for each recorded perk on every rebuild, not just when the perk is taken.
    if (const auto extension = cc.GetExt()) extension->ProcessPerkTaken(perk);
}
