/*
 * Holds the display texts of equipment perks in three constant maps, one for each perk enum, and
 * looks them up by perk. The overload of `Get` is picked by the enum type of the argument, and
 * each overload returns a reference into static data, so callers share one object and nothing is
 * copied on return. Each entry pairs an English text with its text id, first for the name and then
 * for the description. The maps are built during static initialisation, so a static initialiser in
 * another source file must not count on them being filled yet.
 */
#include "items/perks_db.h"

#include "text/loc_mid.h"

using enum LocMID;

// clang-format off
const std::map<ItemPerk, PerkData> PerksDB::All = {
    {ItemPerk::Healing,
     {"<color=green>[ healing ]</color>", MM_UI_Item_Perk_Healing,
      "Allows you to heal a fraction of your health, but only once per level.",
      MM_UI_Item_Perk_Healing_Desc}},
    {ItemPerk::EnemyExp,
     {"<color=green>[ xp boost ]</color>", MM_UI_Item_Perk_XPBoost,
      "Increase XP gained from killing enemies.", MM_UI_Item_Perk_XPBoost_Desc}},
    {ItemPerk::AdrenalineBoost,
     {"<color=green>[ adrenaline ]</color>", MM_UI_Item_Perk_AdrenalineBoost,
      "You gain adrenaline quicker.", MM_UI_Item_Perk_AdrenalineBoost_Desc}},
    {ItemPerk::ArrowsProtection,
     {"<color=green>[ arrows prot ]</color>", MM_UI_Item_Perk_ArrowsProtection,
      "Reduce damage you get from arrows.", MM_UI_Item_Perk_ArrowsProtection_Desc}},
    {ItemPerk::LevelExp,
     {"<color=green>[ xp boost ]</color>", MM_UI_Item_Perk_LevelExp,
      "Increase XP gained for completing missions.", MM_UI_Item_Perk_LevelExp_Desc}},
    {ItemPerk::Clairvoyance,
     {"<color=green>[ clairvoyance ]</color>", MM_UI_Item_Perk_Clairvoyance,
      "Increase critical hit chance", MM_UI_Item_Perk_Clairvoyance_Desc}},
    {ItemPerk::CrystalAbsorption,
     {"<color=green>[ absorption ]</color>", MM_UI_Item_Perk_CrystalAbsorption,
      "Increase shields gained from crystal shards", MM_UI_Item_Perk_CrystalAbsorption_Desc}},
    {ItemPerk::ElementalHit,
     {"<color=green>[ elemental ]</color>", MM_UI_Item_Perk_ElementalHit,
      "Increase chance of applying elemental effect on hit", MM_UI_Item_Perk_ElementalHit_Desc}},
};

// The weapon perks and the spells of books share this one map, since both are values of
// `WeaponPerk`. `None` has no row, because `Get` answers for it separately. The map sorts by enum
// value, so the order written here does not affect iteration, and a key written twice would leave
// a single entry without any error. Figures such as the 20% of soul siphon are plain words inside
// the description, so they have to be kept in step by hand with the rule that they describe.
const std::map<WeaponPerk, PerkData> PerksDB::WpnAll = {
    {WeaponPerk::Electro,
     {"<color=#b0fcffff>[ lightning ]</color>", MM_UI_WpnPerk_Lightning,
      "chance to stun an enemy", MM_UI_WpnPerk_Lightning_Desc}},
    {WeaponPerk::Fire,
     {"<color=red>[ flaming ]</color>", MM_UI_WpnPerk_Flaming,
      "chance to set an enemy on fire", MM_UI_WpnPerk_Flaming_Desc}},
    {WeaponPerk::Poison,
     {"<color=#44fc50ff>[ poison ]</color>", MM_UI_WpnPerk_Poison,
      "chance to poison an enemy", MM_UI_WpnPerk_Poison_Desc}},
    {WeaponPerk::Adrenaline,
     {"<color=#ddc650ff>[ rage ]</color>", MM_UI_WpnPerk_Rage,
      "increase damage bonus when adrenaline bar is full", MM_UI_WpnPerk_Rage_Desc}},
    {WeaponPerk::Masterful,
     {"<color=#82c375ff>[ masterful ]</color>", MM_UI_WpnPerk_Masterful,
      "increase stamina gain", MM_UI_WpnPerk_Masterful_Desc}},
    {WeaponPerk::SoulSiphon,
     {"<color=#44fc50ff>[ soul siphon ]</color>", MM_UI_WpnPerk_SoulSiphon,
      "increase soulbolt damage by 20%", MM_UI_WpnPerk_SoulSiphon_Desc}},
    {WeaponPerk::Dozadiruzuz,
     {"<color=#B73532>[ soul drinker ]</color>", MM_UI_WpnPerk_SoulDrinker,
      "gets stronger with every life it takes", MM_UI_WpnPerk_SoulDrinker_Desc}},
    {WeaponPerk::Dozadiruzuz_Final,
     {"<color=#B73532>[ soul siphon ]</color>", MM_UI_WpnPerk_SoulSiphon2,
      "with every hit steals a bit of life for yourself", MM_UI_WpnPerk_SoulSiphon2_Desc}},
    {WeaponPerk::Backstab,
     {"<color=#B73532>[ backstab ]</color>", MM_UI_WpnPerk_Backstab,
      "attacks from behind deal 50% more dmg", MM_UI_WpnPerk_Backstab_Desc}},
    {WeaponPerk::Graceful,
     {"<color=#c370c0>[ graceful ]</color>", MM_UI_WpnPerk_Graceful,
      "strikes from dodge and slide gain more stamina", MM_UI_WpnPerk_Graceful_Desc}},
    {WeaponPerk::BookSpell_Blaze,
     {"<color=#FFA617>[ Spell: Blaze ]</color>", MM_UI_WpnPerk_SpellBlaze,
      "Hits enemies in front of you with heat wave, sets on fire", MM_UI_WpnPerk_SpellBlaze_Desc}},
    {WeaponPerk::BookSpell_Firefly,
     {"<color=#B0B237>[ Spell: Firefly I ]</color>", MM_UI_WpnPerk_FireflyI,
      "Shoots small guided projectile", MM_UI_WpnPerk_FireflyI_Desc}},
    {WeaponPerk::BookSpell_Firefly2,
     {"<color=#B0B237>[ Spell: Firefly II ]</color>", MM_UI_WpnPerk_FireflyII,
      "Shoots two small guided projectiles", MM_UI_WpnPerk_FireflyII_Desc}},
    {WeaponPerk::BookSpell_Leech,
     {"<color=#B73532>[ Spell: Leech ]</color>", MM_UI_WpnPerk_Leech,
      "Steals some health from a single enemy in front of you", MM_UI_WpnPerk_Leech_Desc}},
    {WeaponPerk::BookSpell_MagicTrap,
     {"<color=#E015B6>[ Spell: Magic Trap ]</color>", MM_UI_WpnPerk_MagicTrap,
      "Sets a trap, which explodes when an enemy comes close", MM_UI_WpnPerk_MagicTrap_Desc}},
    {WeaponPerk::BookSpell_PoisonSpear,
     {"<color=#6DE738>[ Spell: Acid Spear ]</color>", MM_UI_WpnPerk_AcidSpear,
      "Shoots a spear of acid, that pierces enemies and leave them poisoned",
      MM_UI_WpnPerk_AcidSpear_Desc}},
    {WeaponPerk::BookSpell_SoulOrb,
     {"<color=#6DE738>[ Spell: Orb ]</color>", MM_UI_WpnPerk_Orb,
      "Shoots slow flying orb, that hits all the enemies on its way, and then returns",
      MM_UI_WpnPerk_Orb_Desc}},
    {WeaponPerk::BookSpell_WrathOfNature,
     {"<color=#D7F118>[ Spell: Wrath ]</color>", MM_UI_WpnPerk_Wrath,
      "Ignites lightning, that hits all the enemies on its path and leave them shocked",
      MM_UI_WpnPerk_Wrath_Desc}},
};

// The four strings and ids of a row are matched to the fields of `PerkData` by position: name,
// name id, description, description id. Swapping the two ids would still compile and would show
// the description where the name belongs.
const std::map<ArmorPerk, PerkData> PerksDB::ArmorAll = {
    {ArmorPerk::Absorbent,
     {"<color=#b0fcffff>[ absorbent ]</color>", MM_UI_ArmPerk_Absorbent,
      "chance to absorb incoming magic projectile", MM_UI_ArmPerk_Absorbent_Desc}},
    {ArmorPerk::Empowered,
     {"<color=#82c375ff>[ empowered ]</color>", MM_UI_ArmPerk_Empowered,
      "increase damage from throws", MM_UI_ArmPerk_Empowered_Desc}},
    {ArmorPerk::Juggernaut,
     {"<color=#FFA617FF>[ juggernaut ]</color>", MM_UI_ArmPerk_Juggernaut,
      "increase tackle damage by 50%", MM_UI_ArmPerk_Juggernaut_Desc}},
    {ArmorPerk::Smooth,
     {"<color=#ddc650ff>[ smooth ]</color>", MM_UI_ArmPerk_Smooth,
      "projectiles don't knock you down", MM_UI_ArmPerk_Smooth_Desc}},
    {ArmorPerk::Steelback,
     {"<color=#b0fcffff>[ steelback ]</color>", MM_UI_ArmPerk_Steelback,
      "40% chance to block an attack from the back", MM_UI_ArmPerk_Steelback_Desc}},
};
// clang-format on

const PerkData& PerksDB::Get(ItemPerk perk) {
    // `at` throws `std::out_of_range` for a perk without a row, so a new `ItemPerk` needs its row
    // in `All` before anything asks for its texts.
    return All.at(perk);
}

const PerkData& PerksDB::Get(WeaponPerk perk) {
    // Static, because the function returns a reference: an ordinary local would be gone by the
    // time the caller read it. It is built on the first call and then shared by later ones.
    static const PerkData nothing{"", MM_Empty, "", MM_Empty};
    // `None` is tested before the lookup, as `at` would throw for it. `Get(WeaponPerk::None)`
    // gives `nothing`, while `Get(WeaponPerk::Fire)` gives the "[ flaming ]" row. Both branches
    // are const `PerkData` objects, so the conditional yields a reference to one of them and not a
    // temporary copy.
    return perk == WeaponPerk::None ? nothing : WpnAll.at(perk);
}

const PerkData& PerksDB::Get(ArmorPerk perk) {
    return ArmorAll.at(perk);
}
