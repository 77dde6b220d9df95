/*
 * Prepares the mage's spells and works out what they cost and how hard their projectiles hit. A
 * choice in the utility menu passes through ProcessUtilitySlot, which refuses it or starts a
 * superstrike in the spell's own animation state; mana is not taken here but when the clip sends
 * its event. A book instead turns its spell into a chain of syllable clips and a finisher. OnStep
 * ends the timed looks, and actualSuperstrike tells a bolt from the keys apart from one chosen in
 * the menu.
 */
#include "characters/special_character_mage.h"

#include "camera_fx/fx_spawner.h"
#include "characters/char_controller.h"
#include "characters/weapon_damage.h"
#include "combat_data/projectile_script.h"
#include "engine/animation/animation_clip.h"
#include "items/weapon_full_desc.h"
#include "ui/gui_driver.h"

namespace {

// A spell can have at most three syllables, one for each of SYLLABLE_SLOTS. Its place in
// BOOK_SPELLS is also its index in bookSpellsFinishers, so both must keep the same order.
struct BookSpell {
    WeaponPerk perk;
    std::vector<BookSpellSyllable> syllables;
    float syllableCost;
};

using enum BookSpellSyllable;

// clang-format off
const std::array<BookSpell, 8> BOOK_SPELLS{{
    {WeaponPerk::BookSpell_Blaze,         {AN},            0.5f},
    {WeaponPerk::BookSpell_Firefly,       {PIS, DZE},      0.7f},
    {WeaponPerk::BookSpell_MagicTrap,     {TAR, RAH, DAH}, 0.6f},
    {WeaponPerk::BookSpell_PoisonSpear,   {DZE, RAH},      0.7f},
    {WeaponPerk::BookSpell_SoulOrb,       {TAR, KAH, DAH}, 0.7f},
    {WeaponPerk::BookSpell_Firefly2,      {PIS, RAH, SEM}, 0.8f},
    {WeaponPerk::BookSpell_Leech,         {DZE, RAH, TAR}, 0.8f},
    {WeaponPerk::BookSpell_WrathOfNature, {SEM, PIS, DAH}, 1},
}};
// clang-format on

constexpr std::array SYLLABLE_SLOTS = {"TestCharacter-Strike1", "TestCharacter-Strike2",
                                       "TestCharacter-Strike3"};
constexpr char BOOK_SPELL_SLOT[] = "TestCharacter-Strike4";
// Must match the number of BookSpellSyllable values, since each value indexes the clip list.
constexpr size_t SYLLABLE_COUNT = 8;

/// By MageSpell.
constexpr std::array SPELL_COSTS = {3, 4, 4, 3};
constexpr std::array SPELL_STATES = {
    CharStates::AnimationHash_SpecialMageSpell0, CharStates::AnimationHash_SpecialMageSpell1,
    CharStates::AnimationHash_SpecialMageSpell2, CharStates::AnimationHash_SpecialMageSpell3};
constexpr int MASTERED_BOLT_COST = 4;
constexpr float AUGMENTED_BOOK_REACH = 1.25f;
constexpr float AUGMENTED_WAND_REACH = 1.2f;

}  // namespace

void SpecialCharacterMage::Describe(TypeInfo<SpecialCharacterMage>& type) {
    type.Fields(MEMBER(finisherMageOverride), MEMBER(augmentPrefabs), MEMBER(trailColorOverrides),
                MEMBER(shieldSFX), MEMBER(healSFX), MEMBER(augmentSFX), MEMBER(magicSyllablesAnimations),
                MEMBER(bookSpellsFinishers));
    type.Handlers(MEMBER(OnWeaponDestroyed), MEMBER(WrathOfNatureHitEvent));
}
REGISTER_COMPONENT(SpecialCharacterMage);

void SpecialCharacterMage::OnCreate() {
    myCC = GetComponent<CharController>();
    // The other methods use myCC without testing it, so a mage without a controller is disabled at
    // once.
    if (!myCC) return SetEnabled(false);
    leftHandSocket = Object().FindDescendant("LeftHandSocket");
    if (!leftHandSocket) Log::Error("Couldn't find LeftHandSocket for mage");
    myFXSpawner = Object().GetComponentInChildren<FXSpawner>();
}

void SpecialCharacterMage::OnStart() {
    myCC->CurrentStamina = FULL_MANA;
}

void SpecialCharacterMage::OnStep() {
    // The time runs only while the look is showing, and clearing the flag makes StopCharFX run
    // once.
    if (charFX && (charFXTimeout -= Clock::STEP) <= 0) {
        charFX = false;
        myCC->StopCharFX();
    }
    if (augmentTimer > 0) {
        augmentTimer -= Clock::STEP;
        // The augment ends when its time is up or when something else has removed the effect.
        // OnWeaponDestroyed sets the timer to zero, so this does not repeat on the next step.
        if (augmentTimer <= 0 || !myCC->HasEffect(CharacterEffect::WeaponAugmented)) OnWeaponDestroyed();
    }
}

int SpecialCharacterMage::GetSpellCost(int spell) const {
    // The mastered bolt costs 4 instead of 3. A number outside the table, such as -1, costs
    // nothing.
    if (spell == MageSpell::Bolt && myCC->PerkAllowed(Perks::Mag_BoltMastery, true))
        return MASTERED_BOLT_COST;
    return spell >= 0 && spell < std::ssize(SPELL_COSTS) ? SPELL_COSTS[spell] : 0;
}

float SpecialCharacterMage::GetSyllableStaminaCost(const WeaponFullDesc& weapon) {
    if (weapon.Perks.empty()) return 0;
    // Only the first perk is looked up, so a book's spell perk must stand first. Firefly costs 0.7
    // for each of its two syllables, 1.4 for the whole chant.
    const auto spell = std::ranges::find(BOOK_SPELLS, weapon.Perks.front(), &BookSpell::perk);
    return spell != BOOK_SPELLS.end() ? spell->syllableCost : 0;
}

void SpecialCharacterMage::ProcessAnimationOverrides(CharController& cc, ClipTable& associations) {
    if (!cc.Wields(WeaponSkin::Book)) return;

    // Emptied first, so that a short spell keeps no clips of a longer one: Blaze fills the first
    // slot and leaves the other two empty. A book without a known spell ends with all of them
    // empty and no combo.
    for (const char* slot : SYLLABLE_SLOTS) associations[slot] = {};
    associations[BOOK_SPELL_SLOT] = {};
    cc.MaxComboCounter = cc.comboCounter = 0;

    const auto spell = std::ranges::find_if(
        BOOK_SPELLS, [&](const BookSpell& known) { return cc.WeaponHasPerk(known.perk); });
    if (spell == BOOK_SPELLS.end()) return;
    const size_t spellIndex = spell - BOOK_SPELLS.begin();
    // Both lists are checked before either is indexed, so a chant is never half filled in.
    if (magicSyllablesAnimations.size() < SYLLABLE_COUNT || bookSpellsFinishers.size() <= spellIndex) {
        return Log::ErrorOnce("{}: the mage lacks the clips of a book's chant", Object().name);
    }
    // MaxComboCounter serves as the write position and ends as the number of syllables. MagicTrap
    // takes clips 2, 7 and 5 and leaves it at 3.
    for (const BookSpellSyllable syllable : spell->syllables) {
        associations[SYLLABLE_SLOTS[cc.MaxComboCounter++]] = magicSyllablesAnimations[ToInt(syllable)];
    }
    associations[BOOK_SPELL_SLOT] = bookSpellsFinishers[spellIndex];
}

void SpecialCharacterMage::ProcessPerkTaken(Perks perk) {
    if (IsOneOf(perk, {Perks::Mag_ManaBoost1, Perks::Mag_ManaBoost2, Perks::Mag_Bookworm}))
        myCC->RecalculateStaminaRegen();
    if (perk == Perks::Mag_MagicFinisher)
        myCC->ForceAnimationOverride(ClipSlot::Finisher, finisherMageOverride);
}

void SpecialCharacterMage::ProcessRange(bool fromWeapon, int /*attackID*/, float& range) {
    // The range is replaced, not scaled, and an augmented staff keeps the one it came with.
    if (!fromWeapon || !myCC->HasEffect(CharacterEffect::WeaponAugmented)) return;
    if (myCC->Wields(WeaponSkin::Book)) range = AUGMENTED_BOOK_REACH;
    if (myCC->Wields(WeaponSkin::Wand)) range = AUGMENTED_WAND_REACH;
}

void SpecialCharacterMage::ProcessUtilityMode(bool onoff) {
    // Entering the mode drops any earlier choice; ProcessUtilitySlot does nothing until a slot is
    // set.
    if (onoff) myCC->UtilitySlot = CharController::NO_SPELL_SLOT;
}

bool SpecialCharacterMage::ProcessUtilitySlot(int slot) {
    // False means that no spell was chosen. A refused spell still returns true, because the choice
    // has been dealt with.
    if (slot == CharController::NO_SPELL_SLOT) return false;

    const UtilityRejectReason reason = myCC->IsUtilityActive(slot);
    // The reasons are flags, so both notices can appear for one attempt. Any other reason refuses
    // the spell without a notice.
    if (HasFlag(reason, UtilityRejectReason::NoSkill)) myCC->ShowNotification_DontKnowSpell();
    if (HasFlag(reason, UtilityRejectReason::NoMana)) myCC->ShowNotification_NoMana();
    if (reason != UtilityRejectReason::None) {
        myCC->UtilitySlot = CharController::NO_SPELL_SLOT;
        return true;
    }

    // A spell is cast as a superstrike in another state.
    const Name boltState = myCC->SuperstrikeAnimHashOverride;
    // A bolt keeps the state that is already set. Clearing the flag marks it as a menu bolt, which
    // ChainsBolt does not let chain.
    if (slot == MageSpell::Bolt) {
        actualSuperstrike = false;
    } else {
        myCC->SuperstrikeAnimHashOverride = SPELL_STATES.at(slot);
    }
    myCC->InputStrike(AttackId::Superstrike);
    // Put back after the strike has been entered, or the next ordinary superstrike would play this
    // spell's state.
    myCC->SuperstrikeAnimHashOverride = boltState;
    // Left to the state machine, the command would come out as the weapon's superstrike and not as this
    // spell.
    myCC->attackID = AttackId::None;

    // The interface and the controller are both told that the button is up, so that they leave
    // utility mode together.
    if (myCC->oneFrameSuperstrikeProc) {
        GUIDriver::ProcessUtilityButton(myCC->PlayerID, false);
        myCC->ProcessUtilityButton(false);
    }
    return true;
}

bool SpecialCharacterMage::ChainsBolt() const {
    return actualSuperstrike && myCC->PerkAllowed(Perks::Mag_ChainLightningSpell);
}

void SpecialCharacterMage::OnProjectileCreated(ProjectileScript& projScript) {
    if (projScript.ProjectileTypeID == ProjectileType::Signature && ChainsBolt()) {
        // A chained bolt outlives its collisions and is guided, so it can go on to further
        // targets.
        projScript.destroyOnCollision = false;
        projScript.Guided = true;
    }
    projScript.PickTarget(false);
}

int SpecialCharacterMage::BaseDamage() const {
    return myCC->WeaponValue(WeaponAttribute::BaseDmg);
}

int SpecialCharacterMage::BoltDamage(int& allowedMaxDmg) const {
    float factor = 1;
    // The changes are added to one factor, not multiplied together. With mastery, chaining and
    // SoulSiphon it is 1.5 - 0.4 + 0.2 = 1.3, so superstrike damage of 20 gives 26.
    if (myCC->PerkAllowed(Perks::Mag_BoltMastery)) {
        factor = 1.5f;
        ++allowedMaxDmg;
    }
    if (ChainsBolt()) factor -= 0.4f;
    if (myCC->WeaponHasPerk(WeaponPerk::SoulSiphon)) factor += 0.2f;
    return RoundToInt(factor * myCC->WeaponValue(WeaponAttribute::SuperstrikeDmg));
}

int SpecialCharacterMage::CalculateProjectileDamage(int projTypeID, int /*attackID*/, int enemyHealthType,
                                                    HitFlags& hitFlags, bool& critical, int& allowedMaxDmg) {
    // A type that the switch does not name keeps zero as its damage and still goes through the
    // steps below.
    int damage = 0;
    switch (projTypeID) {
        case ProjectileType::Signature: damage = BoltDamage(allowedMaxDmg); break;
        case ProjectileType::Firefly: damage = 2 * BaseDamage(); break;
        case ProjectileType::PoisonSpear:
            damage = 2 * BaseDamage();
            hitFlags |= HitFlags::ApplyPoison;
            break;
        case ProjectileType::SoulOrb: damage = RoundToInt(2.5f * BaseDamage()); ++allowedMaxDmg;
    }

    using namespace WeaponDamage;
    // Decides how protection is applied and which skill counts: Special for the bolt, the weapon's
    // own mastery for the rest.
    const bool bolt = projTypeID == ProjectileType::Signature;
    damage = ThroughProtection(*myCC, damage, enemyHealthType, bolt);
    damage = WithAdrenaline(*myCC, RollCritical(*myCC, damage, critical));
    return WithSkills(*myCC, damage, {bolt ? VezidevudaSkills::Special : Mastery(*myCC)});
}
