/*
 * Carries out the mage's spells when their clips send a number to ExtEvent. Each utility spell
 * takes its mana in its own cast method, and the heal and the protection take none when they have
 * nothing to add. The augment and the protection also set timers that OnStep counts down, and
 * OnWeaponDestroyed undoes everything the augment changed. Leech, the trap and the wrath strike
 * through HitWithSpell, while Blaze goes through the controller's ordinary attack event.
 */
#include "camera_fx/fx_spawner.h"
#include "camera_fx/weapon_trail_renderer_controller.h"
#include "characters/attack_sweep.h"
#include "characters/char_controller.h"
#include "characters/framerater.h"
#include "characters/special_character_mage.h"
#include "combat_data/data_set.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"

namespace {

/// What the clips send. The first four are the utility spells, counted from 1.
enum Cue { BOLT = 1, AUGMENT, HEAL, PROTECTION, DODGE = 10, AUGMENT_SOUND, BLAZE = 50, LEECH };

constexpr float SPELL_VOLUME = 0.15f;
constexpr float FATIGUE_SECONDS = 40;
constexpr float AUGMENT_SECONDS = 120;
constexpr Vec3 AUGMENTED_TRAIL_SHIFT{0, 0, 0.21f};
/// The effect spawner's palm strikes, and their augmented forms.
const std::map<int, int> AUGMENTED_PALM_EFFECTS = {{2, 7}, {3, 8}};
constexpr int SILHOUETTE_EFFECT = 14;
constexpr float PROTECTION_LOOK_SECONDS = 1;

constexpr Vec3 TOUCH_SPELL_OFFSET{1.5f, 0.5f, 0};
constexpr Vec3 TOUCH_SPELL_SIZE{0.7f, 0.3f, 0.45f};
constexpr float BLAZE_SECONDS_PER_POINT = 0.2f;
constexpr float LEECH_SHARE = 0.25f;
constexpr float LEECH_SHARE_THROUGH_PROTECTION = 0.15f;
constexpr float WRATH_SHOCK_SECONDS = 8;

/// The save variable has a decimal digit for each spell that has ever been cast.
void RecordCast(int spell) {
    constexpr std::array DIGITS = {1, 10, 100, 1000};
    constexpr int ALL_CAST = 1111;

    const int before = TruncateToInt(Persistence::GetVar("magspell"));
    int after = 0;
    // The number is rebuilt digit by digit, so casting a spell again changes nothing. From 1001,
    // casting spell 1 gives 1011; when all four digits are set the sum is 1111.
    for (const int digit : DIGITS) {
        if (digit == DIGITS.at(spell) || before / digit % 10 != 0) after += digit;
    }
    Persistence::SetVar("magspell", after);
    if (after == ALL_CAST) Persistence::SteamSetAchievment(SteamAchievments::Magus_All4Spells);
}

}  // namespace

void SpecialCharacterMage::ExtEvent(int id) {
    // Cues 1 to 4 become spells 0 to 3, the range that RecordCast can index. The cast is recorded
    // even if it then finds nothing to heal or shield.
    if (id >= BOLT && id <= PROTECTION) RecordCast(id - BOLT);
    switch (id) {
        case BOLT: return CastBolt();
        case AUGMENT: return CastAugment();
        case HEAL: return CastHeal();
        case PROTECTION: return CastProtection();
        case DODGE: return LeaveSilhouette();
        case AUGMENT_SOUND: return LevelSettings::PlaySound(augmentSFX, SPELL_VOLUME);
        case BLAZE: return CastBlaze();
        case LEECH: return CastLeech();
    }
}

// Does not ask whether the mana is there; for menu spells ProcessUtilitySlot has asked before the
// clip began.
void SpecialCharacterMage::SpendMana(int points) {
    myCC->CurrentStamina -= points;
    myCC->StaminaNormalize();
}

void SpecialCharacterMage::CastBolt() {
    SpendMana(GetSpellCost(MageSpell::Bolt));
    // Only a chained bolt brings fatigue; one from the menu costs mana alone.
    if (ChainsBolt()) {
        myCC->AddEffect(CharacterEffect::SoulboltFatigue, true, FATIGUE_SECONDS, {},
                        CharacterEffectFlag::Everlasting);
    }
}

void SpecialCharacterMage::CastAugment() {
    SpendMana(GetSpellCost(MageSpell::Augment));
    // Any earlier augment is undone first. Otherwise a second cast would save the shifted,
    // recoloured trail as the original and lose hold of the first visual. It must also precede
    // AddEffect, because it removes that same effect.
    OnWeaponDestroyed();
    myCC->AddEffect(CharacterEffect::WeaponAugmented, true, AUGMENT_SECONDS, {},
                    CharacterEffectFlag::Everlasting);
    augmentTimer = AUGMENT_SECONDS;

    const bool staff = myCC->Wields(WeaponSkin::Staff);
    const bool wand = myCC->Wields(WeaponSkin::Wand);
    // A staff takes look 0, a wand 1 and anything else 2. The first two hang on the weapon, the
    // third on the left hand.
    const size_t look = staff ? 0 : wand ? 1 : 2;
    if (look < augmentPrefabs.size() && augmentPrefabs[look].Get()) {
        spawnedVisual =
            World::Instantiate(augmentPrefabs[look], staff || wand ? myCC->GeneratedWeapon : leftHandSocket);
    } else {
        Log::ErrorOnce("{}: the mage has no look for augment {}", Object().name, look);
    }
    if (wand) ColorWandTrail();
    if (!staff && !wand && myFXSpawner) myFXSpawner->overrides = AUGMENTED_PALM_EFFECTS;
}

void SpecialCharacterMage::ColorWandTrail() {
    Framerater& framerater = *myCC->GetFramerater();
    const auto& trails = framerater.GetTrailControllers();
    if (trails.empty() || !trails.front()) return;
    GameObject& tip = trails.front()->Object();
    // Set only once a trail has been found, so RestoreTrial never puts back values that were not
    // saved.
    changedTrail = true;
    oldTrailPos = tip.LocalPosition();
    tip.SetLocalPosition(oldTrailPos + AUGMENTED_TRAIL_SHIFT);
    for (size_t i = 0; i < oldTrailCol.size(); ++i) {
        // Saves the old colour and sets the new one in a single step.
        oldTrailCol[i] = std::exchange(framerater.trailColors[i], trailColorOverrides[i]);
    }
}

void SpecialCharacterMage::RestoreTrial() {
    // The flag is cleared as it is read, so a second call cannot move a later trail to the old
    // position.
    if (!std::exchange(changedTrail, false)) return;
    Framerater& framerater = *myCC->GetFramerater();
    std::ranges::copy(oldTrailCol, framerater.trailColors.begin());
    // A rebuilt weapon brings a trail of its own, in its own place.
    const auto& trails = framerater.GetTrailControllers();
    if (!trails.empty() && trails.front()) trails.front()->Object().SetLocalPosition(oldTrailPos);
}

void SpecialCharacterMage::OnWeaponDestroyed() {
    // This also runs when no augment is active, as at the first CastAugment. A timer at zero keeps
    // OnStep from calling it again.
    augmentTimer = 0;
    World::Destroy(spawnedVisual);
    myCC->RemoveEffect(CharacterEffect::WeaponAugmented);
    if (myFXSpawner) myFXSpawner->overrides.clear();
    RestoreTrial();
}

void SpecialCharacterMage::CastHeal() {
    LevelSettings::PlaySound(healSFX, SPELL_VOLUME);
    // With LifeUnit() at 100 and RestOfLifeUnit() at 30, the heal is 70 points. When the two are
    // equal the sound still plays, but no mana is taken.
    const int points = myCC->LifeUnit() - myCC->RestOfLifeUnit();
    myCC->Heal(points, points > 0);
    if (points > 0) SpendMana(GetSpellCost(MageSpell::Heal));
}

void SpecialCharacterMage::CastProtection() {
    LevelSettings::PlaySound(shieldSFX, SPELL_VOLUME);
    // Shields are filled to one below a life unit. If the unit is 100 and 40 shields are left, 59
    // are added; at 99 the spell ends here without cost.
    const int missing = myCC->LifeUnit() - 1 - myCC->TempShields;
    if (missing <= 0) return;

    myCC->AddShield(missing);
    SpendMana(GetSpellCost(MageSpell::Protection));
    myCC->RemoveAllEffects({CharacterEffect::WeaponAugmented, CharacterEffect::SoulboltFatigue});
    myCC->ApplyCharFX(CharFX::Greenlit);
    // OnStep watches this flag and stops the look when the time below has run out.
    charFX = true;
    charFXTimeout = PROTECTION_LOOK_SECONDS;
}

void SpecialCharacterMage::LeaveSilhouette() {
    // The dodge itself is not prevented here; without the perk or a point of mana it just leaves
    // no silhouette.
    if (!myCC->PerkAllowed(Perks::Mag_LightningDodge) || myCC->CurrentStamina < 1) return;
    Object().Broadcast("SpawnFXEvent", FXParams{SILHOUETTE_EFFECT}, Delivery::Optional);
    SpendMana(1);
}

void SpecialCharacterMage::CastBlaze() {
    // The burning time grows with the weapon: base damage of 10 burns for 2 seconds.
    const AttackCollision blaze{.position = TOUCH_SPELL_OFFSET,
                                .size = TOUCH_SPELL_SIZE,
                                .baseDamage = 0.2f,
                                .audioSounds = &DataSet::ACAS_Standard,
                                .inf = {.Unblockable = true,
                                        .ApplyFire = BaseDamage() * BLAZE_SECONDS_PER_POINT,
                                        .BaseDmgOverride = BaseDamage()}};
    myCC->AttackEventOverriden(AttackId::Strike2, true, blaze, false, HitFlags::None);
}

void SpecialCharacterMage::CastLeech() {
    // The first victim that HitWithSpell accepts ends the loop, so one cast drains one enemy.
    // Those who fail the tests are passed over without using up the spell.
    for (const CastHit& hit : AttackSweep::Cast(*myCC, TOUCH_SPELL_OFFSET, TOUCH_SPELL_SIZE)) {
        const auto victim = hit.collider->GetComponent<CharController>();
        if (!victim || victim == myCC || !victim->IsAttackable() || victim->IsDead() ||
            victim->IsInvulnerable())
            continue;

        if (!HitWithSpell(victim, AttackId::DodgeStrike, myCC->Facing(), HitFlags::Magic,
                          {.BaseDmgOverride = 2 * BaseDamage(), .AllowedMaxDmgMod = 1})) {
            continue;
        }
        // Read after the hit, so protection that this very hit broke no longer counts. With a life
        // unit of 100 the mage gets back 25 points from bare life and 15 through protection.
        const bool bare = victim->GetCurrentHealthType() == HealthType::Life;
        return myCC->Heal(
            RoundToInt(myCC->LifeUnit() * (bare ? LEECH_SHARE : LEECH_SHARE_THROUGH_PROTECTION)), false);
    }
}

void SpecialCharacterMage::MagicTrapEvent(Ref<CharController> target, float dir) {
    // The direction comes from the caller, where Leech and the wrath use the way the mage is
    // facing.
    HitWithSpell(target, AttackId::Strike4, dir, HitFlags::None, {.BaseDmgOverride = 2 * BaseDamage()});
}

void SpecialCharacterMage::WrathOfNatureHitEvent(Ref<CharController> target) {
    // Strikes for twice the base damage, so 10 gives 20, and adds the electric shock.
    HitWithSpell(target, AttackId::Strike2, myCC->Facing(), HitFlags::None,
                 {.ApplyElectricity = WRATH_SHOCK_SECONDS, .BaseDmgOverride = 2 * BaseDamage()});
}

bool SpecialCharacterMage::HitWithSpell(Ref<CharController> target, int attackID, float dir, HitFlags flags,
                                        const AttackCollision::AdditionalInfo& rules) {
    // Must come before any use of the target, which may be null. False tells Leech to try the next
    // one.
    if (!target || target->CantBeAttackedByPlayer) return false;
    HitReaction reaction = HitReaction::Hit;
    target->ReceiveHit(myCC, myCC->CurrentWeapon, attackID, UNNUMBERED_HIT, dir, flags, reaction,
                       AttackCollision::WithRules(rules));
    myCC->ForceSetLastTarget(target);
    // True means that the hit was delivered, not that it did damage: the reaction that ReceiveHit
    // may change is not passed on.
    return true;
}
