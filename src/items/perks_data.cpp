/*
 * Holds the skill trees of four hero classes and answers questions about them. Each class has
 * three trees with levels 0 to 3; a perk at level 0 requires nothing, and a higher one names the
 * perks one level below it in the same tree. Rows are found by position, so they must follow the
 * order of `Perks`, which also keeps each class's perks together. The costs and percentages in the
 * descriptions are plain text: editing them changes what the player reads, not what a perk does.
 */
#include "items/perks_data.h"

#include "text/loc_mid.h"

using enum Perks;
using enum LocMID;

// perk, level, tree, requirements, text id, name, description
// clang-format off
const std::array<PerkDesc, NUM_PERKS> PerksData::data = {{
    {War_Superstrike, 0, 0, {}, MM_Skills_War_Superstrike, "Mighty strike",
     "When warrior accumulates 2 points of anger - he can perform a special mighty strike (Tip: "
     "Combination: {A} + {B})"},
    {War_Throw, 1, 0, {War_Superstrike}, MM_Skills_War_Throw, "Throw",
     "Warrior throws enemy at his foes, damaging them and knocking them off their feet. To perform a "
     "throw, attack enemy when you're close and enemy is still recovering from a previous attack."},
    {War_HP2, 2, 0, {War_Throw}, MM_Skills_War_HP2, "Vitality",
     "Hard training made warrior more resistant to any damage (+ 1 to Vitality)"},
    {War_FinisherUpgrade, 2, 0, {War_Throw}, MM_Skills_War_FinisherUpgrade, "Good kick",
     "Final strike in combo now deals more damage."},
    {War_BlockReds, 3, 0, {War_HP2, War_FinisherUpgrade}, MM_Skills_War_BlockReds, "Force blocking",
     "Warrior learns how to block almost any melee attack, also blocks attack from the back."},
    {War_Superjump, 0, 1, {}, MM_Skills_War_Superjump, "High jump",
     "Warrior learns how to jump much higher. (Tip: To perform high jump, press {Y} while running)"},
    {War_SuperjumpStrike, 1, 1, {War_Superjump}, MM_Skills_War_SuperjumpStrike, "Death from above",
     "Warrior learns, how to perform powerful strike while doing high jump."},
    {War_HP1, 2, 1, {War_SuperjumpStrike}, MM_Skills_War_HP1, "Dexterity",
     "Warrior learned how to move gracefully in battle, avoiding serious damage (+ 1 to Vitality)"},
    {War_BlockArrows, 2, 1, {War_SuperjumpStrike}, MM_Skills_War_BlockArrows, "Block arrows",
     "Warrior learned how to block incoming arrows and other projectiles."},
    {War_JumpstrikeUpgrade, 3, 1, {War_HP1, War_BlockArrows}, MM_Skills_War_JumpstrikeUpgrade, "Air slash",
     "Standard jumping strikes now hit much harder"},
    {War_Slide, 0, 2, {}, MM_Skills_War_Slide, "Slide",
     "Warrior learns how to use movement momentum to slide along the ground. (Tip: useful for dodging "
     "arrows. To perform slide, press {X} while running)"},
    {War_SlideStrike, 1, 2, {War_Slide}, MM_Skills_War_SlideStrike, "Cut down",
     "Warrior can now attack from slide."},
    {War_Evade, 1, 2, {War_Slide}, MM_Skills_War_Evade, "Dodge",
     "Warrior can now use special move to quickly jump back out of harm's way. Press {X} to perform"},
    {War_EvadeStrike, 2, 2, {War_Evade, War_SlideStrike}, MM_Skills_War_EvadeStrike, "Retribution",
     "Immediately after performing dodge, warrior can immediately counterattack, stunning opponent for a "
     "brief time"},
    {War_Deflect, 3, 2, {War_EvadeStrike}, MM_Skills_War_Deflect, "Deflect",
     "Warrior can now deflect incoming missiles (including magical ones) back at attackers (Tip: Strike "
     "flying projectiles with normal attacks)"},

    {Rog_Superstrike, 0, 0, {}, MM_Skills_Rog_Superstrike, "Weapon throw",
     "When acrobat accumulates 4 points of energy - she can throw her weapon at her enemies (Tip: "
     "Combination: {A} + {B})"},
    {Rog_Throw, 1, 0, {Rog_Superstrike}, MM_Skills_Rog_Throw, "Throw",
     "Acrobat throws enemy at her foes, damaging them and knocking them off their feet. To perform a "
     "throw, attack enemy when you're close and enemy is still recovering from a previous attack."},
    {Rog_Speed, 1, 0, {Rog_Superstrike}, MM_Skills_Rog_Speed, "Speed",
     "Acrobat can now run faster."},
    {Rog_HP1, 2, 0, {Rog_Throw, Rog_Speed}, MM_Skills_Rog_HP1, "Evasion",
     "Acrobat learns how to avoid hits better (+ 1 to Vitality)"},
    {Rog_SuperstrikeBuff, 3, 0, {Rog_HP1}, MM_Skills_Rog_SuperstrikeBuff, "Master thrower",
     "Acrobat learns how to throw her weapon further, damaging all enemies on its way. Also increases "
     "throwing dmg by 50%"},
    {Rog_Evade, 0, 1, {}, MM_Skills_Rog_Evade, "Volte",
     "Acrobat quickly jumps back, out of harm's way. Press {X} to perform"},
    {Rog_EvadeStrike, 1, 1, {Rog_Evade}, MM_Skills_Rog_EvadeStrike, "Counterattack",
     "Right after performing Volte, acrobat can immediately counterattack, stunning opponent for a short "
     "duration"},
    {Rog_FinisherUpgrade, 2, 1, {Rog_EvadeStrike}, MM_Skills_Rog_FinisherUpgrade, "Unstoppable roll",
     "Last hit of standard combination does more damage."},
    {Rog_EvadeStrikeUpgrade, 2, 1, {Rog_EvadeStrike}, MM_Skills_Rog_EvadeStrikeUpgrade, "Counter torsion",
     "Counterattack now deals more damage"},
    {Rog_HP2, 3, 1, {Rog_FinisherUpgrade, Rog_EvadeStrikeUpgrade}, MM_Skills_Rog_HP2, "Reflexes",
     "Acrobat is almost invinsible, avoiding and dodging mortal strikes. (+ 2 to Vitality)"},
    {Rog_Slide, 0, 2, {}, MM_Skills_Rog_Slide, "Slide",
     "Acrobat learns how to use movement momentum to slide along the ground. (Tip: useful for dodging "
     "arrows. To perform slide, press {X} while running)"},
    {Rog_SlideStrike, 1, 2, {Rog_Slide}, MM_Skills_Rog_SlideStrike, "Slide attack",
     "Using momentum of Slide movement, acrobat can perform powerful kick."},
    {Rog_JumpStrikeBlock, 1, 2, {Rog_Slide}, MM_Skills_Rog_JumpStrikeBlock, "Blocking in air",
     "Strike from air is now blocking incoming attacks, making acrobat almost invinsible."},
    {Rog_DoubleJump, 2, 2, {Rog_SlideStrike, Rog_JumpStrikeBlock}, MM_Skills_Rog_DoubleJump, "Feather",
     "Acrobat can now jump again while in air."},
    {Rog_Deflect, 2, 2, {Rog_SlideStrike, Rog_JumpStrikeBlock}, MM_Skills_Rog_Deflect, "Deflect",
     "Acrobat can deflect incoming missiles (including magical ones) back at attackers (Tip: Strike "
     "flying projectiles with normal attacks)"},
    {Rog_JumpstrikeUpgrade, 3, 2, {Rog_Deflect, Rog_DoubleJump}, MM_Skills_Rog_JumpstrikeUpgrade,
     "Death from above",
     "Jumping strikes now hit much harder."},

    {Mag_BoltSpell, 0, 0, {}, MM_Skills_Mag_BoltSpell, "Spell:  Soulbolt",
     "Unleashes a bolt of energy, that deals high damage.\n<color=#94A1FF>Costs 3 manna</color>\nTo cast "
     "press {A} + {B}"},
    {Mag_BoltMastery, 1, 0, {Mag_BoltSpell}, MM_Skills_Mag_BoltMastery, "Soulbolt mastery",
     "Bolt spell now costs 4 manna, but deals 50% more damage, and maximum damage may now exceed "
     "healthbar."},
    {Mag_WeaponAugSpell, 2, 0, {Mag_BoltMastery}, MM_Skills_Mag_WeaponAugSpell, "Spell:  Weapon augment",
     "Augments your weapon with a magical energy for 2 minutes. Effects may vary for different types of "
     "weapons.\n<color=#94A1FF>Costs 4 manna</color>\nTo cast press {UT} + <-"},
    {Mag_HealSpell, 2, 0, {Mag_BoltMastery}, MM_Skills_Mag_HealSpell, "Spell:  Heal",
     "Completely heals one PARTIALLY damaged healthbar.\n<color=#94A1FF>Costs 4 manna</color>\nTo cast "
     "press {UT} + \\/"},
    {Mag_ProtectionSpell, 3, 0, {Mag_WeaponAugSpell, Mag_HealSpell}, MM_Skills_Mag_ProtectionSpell,
     "Spell:  Protection",
     "Adds 99 points of magical shield.\n<color=#94A1FF>Costs 3 mana</color>\nTo cast press {UT} + ->"},
    {Mag_ChainLightningSpell, 3, 0, {Mag_WeaponAugSpell, Mag_HealSpell}, MM_Skills_Mag_ChainLightningSpell,
     "Soulbolt perfection",
     "Soulbolt is now self-guided and chains between enemies. However, damage is reduced by 40% and you "
     "have to wait before using it again."},
    {Mag_FastRun, 0, 1, {}, MM_Skills_Mag_FastRun, "Fitness",
     "Allows to run a bit faster"},
    {Mag_KickThrow, 1, 1, {Mag_FastRun}, MM_Skills_Mag_KickThrow, "Powerful kick",
     "When you perform an air-strike - your enemy, during his fall, will also hit all the enemies he "
     "collide with"},
    {Mag_PowerSlide, 1, 1, {Mag_FastRun}, MM_Skills_Mag_PowerSlide, "Somersault",
     "Perform a somersault on the ground. (Tip: useful for dodging arrows. To perform somersault, press "
     "{X} while running)"},
    {Mag_Dodge, 2, 1, {Mag_KickThrow, Mag_PowerSlide}, MM_Skills_Mag_Dodge, "Dodge",
     "Perform a quick dodge out of harm's way"},
    {Mag_DoubleJump, 2, 1, {Mag_KickThrow, Mag_PowerSlide}, MM_Skills_Mag_DoubleJump, "Jet jump",
     "Magus learns how to use his energy to propell himself higher while he's already in the air"},
    {Mag_LightningDodge, 3, 1, {Mag_Dodge, Mag_DoubleJump}, MM_Skills_Mag_LightningDodge, "Lightning Dodge",
     "When you dodge - leave a shadow in your stead, and, if enemy hit it or collide with it, - he "
     "recieves a bit of damage and stunned.\n<color=#94A1FF>Costs 1 manna</color>"},
    {Mag_ManaBoost1, 0, 2, {}, MM_Skills_Mag_ManaBoost1, "Concentration I",
     "Moderately increase mana restoration rate"},
    {Mag_ManaBoost2, 1, 2, {Mag_ManaBoost1}, MM_Skills_Mag_ManaBoost2, "Concentration II",
     "Majorly increase mana restoration rate"},
    {Mag_MagicFinisher, 2, 2, {Mag_ManaBoost2}, MM_Skills_Mag_MagicFinisher, "Mage finisher",
     "Instead of stomping, Magus performs a powerful finishing spell, that deals 250% dmg"},
    {Mag_Bookworm, 3, 2, {Mag_MagicFinisher}, MM_Skills_Mag_Bookworm, "Bookworm",
     "When holding a book, dramatically increase mana restoration rate"},

    {Gar_Shoot, 0, 0, {}, MM_Skills_Gar_Shoot, "Shooting",
     "Ranger shoots an arrow, that gets stuck if hit the target. To retrieve, use Tackle "
     "move.\nCombination: {A} + {B}"},
    {Gar_ExtraArrow, 1, 0, {Gar_Shoot}, MM_Skills_Gar_ExtraArrow, "Extra arrow",
     "Adds 1 more arrow to Ranger's quiver"},
    {Gar_CatchArrow, 1, 0, {Gar_Shoot}, MM_Skills_Gar_CatchArrow, "Catch arrow",
     "Ranger can perform a Tackle move to snatch an arrow flying at her right from the air"},
    {Gar_FireArrows, 2, 0, {Gar_ExtraArrow, Gar_CatchArrow}, MM_Skills_Gar_FireArrows, "Fire arrow",
     "Ranger may shoot fire-imbued arrow when standing next to fire souces (torches, bonfires). Adds 5% "
     "chance to ignite arrow without fire source."},
    {Gar_CatchMagic, 2, 0, {Gar_ExtraArrow, Gar_CatchArrow}, MM_Skills_Gar_CatchMagic, "Tame magic",
     "Ranger may shoot lightning-imbued arrows when standing next to magic sources. Also she can now "
     "catch magic projectiles with Tackle move."},
    {Gar_PowerShot, 3, 0, {Gar_FireArrows, Gar_CatchMagic}, MM_Skills_Gar_PowerShot, "Power shot",
     "Increases damage dealt by arrows by 20%. Also increases maximum damage up to 2 healthbars"},
    {Gar_Slide, 0, 1, {}, MM_Skills_Gar_Slide, "Slide",
     "Ranger learns how to use movement momentum to slide along the ground. (Tip: useful for dodging "
     "arrows. To perform slide, press {X} while running)"},
    {Gar_Dodge, 0, 1, {}, MM_Skills_Gar_Dodge, "Dodge",
     "Perform a quick dodge out of harm's way"},
    {Gar_HP1, 1, 1, {Gar_Slide, Gar_Dodge}, MM_Skills_Gar_HP1, "Toughness",
     "Ranger is now more resistant to damage (+1 to Vitality)"},
    {Gar_Jump, 1, 1, {Gar_Slide, Gar_Dodge}, MM_Skills_Gar_Jump, "High jump",
     "Ranger learns how to jump much higher. (Tip: To perform high jump, press {Y} while running)"},
    {Gar_Throw, 2, 1, {Gar_HP1, Gar_Jump}, MM_Skills_Gar_Throw, "Throw",
     "Get close to the enemy and press attack to perform a quick throw."},
    {Gar_Quickshot, 3, 1, {Gar_Throw}, MM_Skills_Gar_Quickshot, "Quickshot",
     "Use attack ({A} key) during your dodge to quickly shoot an arrow at your enemy."},
    {Gar_CallFalcon, 0, 2, {}, MM_Skills_Gar_CallFalcon, "Call Falcon",
     "Calls pet Falcon to Ranger's aid once per minute. Falcon can bring some arrows.\nTo use, press {UT}"},
    {Gar_FalconCD, 1, 2, {Gar_CallFalcon}, MM_Skills_Gar_FalconCD, "Melodic whistle",
     "Ranger may now call upon her Falcon more often (reduces cooldown to 30 seconds)"},
    {Gar_FalconAttack, 2, 2, {Gar_FalconCD}, MM_Skills_Gar_FalconAttack, "Falcon: Claws",
     "If Falcon is called during the fight - it will attack enemies, dealing high damage."},
    {Gar_FalconHeal, 2, 2, {Gar_FalconCD}, MM_Skills_Gar_FalconHeal, "Falcon: Rations",
     "If Ranger's quiver is full, Falcon will bring some food to replenish health"},
    {Gar_FalconBlindAttack, 3, 2, {Gar_FalconAttack, Gar_FalconHeal}, MM_Skills_Gar_FalconBlindAttack,
     "Falcon: Blinding attack",
     "Falcon's attack now leave opponents blinded for some time"},
}};
// clang-format on

const PerkDesc& PerksData::GetDesc(Perks perk) {
    // Nothing compares the row's own `perk` with the one asked for. The array's size catches a row
    // too many at compile time, but a forgotten one still compiles: the later rows move up by one
    // place and a default row fills the end. Without the row of Rog_Throw, for instance, asking
    // for Rog_Throw would return the text of Rog_Speed. `NUM` itself is no perk and makes `at`
    // throw `std::out_of_range`. The reference leads into the static table, so callers may keep
    // it.
    return data.at(ToInt(perk));
}

// A row stores only the text id of its name; the id of the description is taken to be the next
// number. In `LocMID`, the description of each skill must therefore stand directly after its name:
// if the name is 500, the description has to be 501. An entry put between the two would make the
// menu show the wrong text, and the compiler would not notice, because the cast accepts any
// number.
LocMID PerkDesc::DescriptionID() const {
    return static_cast<LocMID>(ToInt(locmid) + 1);
}

// The file name is built from the enumerator itself, so War_Throw has its icon at
// "Icons/Perks/perk_War_Throw". Renaming an enumerator thus means renaming its sprite too, even
// though saves, which keep only numbers, are unaffected. The path is relative to the sprites
// folder, which is where the equipment check looks for it.
std::string PerkDesc::IconPath() const {
    return "Icons/Perks/perk_" + std::string(EnumName(perk));
}

// Selects by number and not by the prefix of a name: a class owns the perks from its own start up
// to, but not including, the start of the next. Warrior has 0 to 14, Rogue 15 to 30, Mage 31 to 46
// and Archer 47 to 63. A perk that becomes the first of its class has to replace the old one among
// the starts, or it would be counted with the class before it. `NUM` closes the last range, so
// perks added at the end of the enum fall to the Archer.
std::vector<Perks> PerksData::OfClass(CharClass charClass) {
    // Where each class's perks begin, and where the last one's end.
    constexpr std::array STARTS = {War_Superstrike, Rog_Superstrike, Mag_BoltSpell, Gar_Shoot, NUM};
    // Returned empty for a class that has no perks of its own, so callers need no special case for
    // it.
    std::vector<Perks> perks;
    // Keeps the index within the starts. `None` is -1 and would read before the array, while
    // Shifter is 4 and would read a sixth element where there are only five. Indexing with
    // brackets does no check of its own, so a class added to `CharClass` needs both a start of its
    // own and a wider condition here.
    if (charClass < CharClass::Warrior || charClass > CharClass::Archer) return perks;

    // The starts stand in the order of `CharClass`, so the class's number is also the position of
    // its first perk: Mage is 2, and the third start is Mag_BoltSpell.
    const int index = ToInt(charClass);
    // Goes through the whole table, and the result keeps its order: tree by tree, with lower
    // levels first. A perk therefore comes after the ones it requires.
    for (const PerkDesc& entry : data) {
        // The lower bound is included and the upper one is not, so a perk that starts a class
        // belongs to that class alone. For Rogue, Rog_Superstrike at 15 passes, and so does
        // Rog_JumpstrikeUpgrade at 30, while Mag_BoltSpell at 31 fails the second test. The test
        // reads the row's own `perk`, not its position.
        if (STARTS[index] <= entry.perk && entry.perk < STARTS[index + 1]) perks.push_back(entry.perk);
    }
    // For the four classes let through above, this holds 15, 16, 16 and 17 perks, which together
    // make up the whole table.
    return perks;
}
