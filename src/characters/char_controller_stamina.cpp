/*
 * Fills the stamina pool, which is the mage's mana, and decides whether a superstrike, a spell or
 * a potion may be used. RegenerateStamina runs in each step at the rate that
 * RecalculateStaminaRegen stored, so the rate has to be worked out again after a change of perks
 * or weapon. The permission checks spend nothing; they answer the caller, and some show a notice
 * held back by the shared antispamTimer. The mage's menu choices are passed on to myCharExt, and a
 * separate hit streak leads to adrenaline.
 */
#include "characters/char_controller.h"
#include "characters/special_character_mage.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"
#include "items/item_full_desc.h"
#include "text/loc_mid.h"
#include "ui/persistent_ui.h"

namespace {

constexpr float NOTICE_SECONDS = 1;
constexpr float NOTICE_INTERVAL = 2;
constexpr float ADRENALINE_STREAK = 12;
/// The share of that streak which a full adrenaline boost saves.
constexpr float ADRENALINE_BOOST_SHARE = 0.75f;

/// The perk that each slot of the mage's utility menu needs. The plain bolt goes there once the superstrike
/// keys cast the chained one.
constexpr std::array SPELL_PERKS = {Perks::Mag_ChainLightningSpell, Perks::Mag_WeaponAugSpell,
                                    Perks::Mag_HealSpell, Perks::Mag_ProtectionSpell};

float SecondsToRefillMana(const CharController& mage) {
    // The cuts add up: both boosts and a Book with Mag_Bookworm leave 40 - 5 - 10 - 17 = 8
    // seconds. The result has to stay above 0, because RecalculateStaminaRegen divides by it.
    float seconds = 40;
    if (mage.PerkAllowed(Perks::Mag_ManaBoost1, true)) seconds -= 5;
    if (mage.PerkAllowed(Perks::Mag_ManaBoost2, true)) seconds -= 10;
    if (mage.Wields(WeaponSkin::Wand)) seconds -= 3;
    if (mage.Wields(WeaponSkin::Book)) seconds -= mage.PerkAllowed(Perks::Mag_Bookworm, true) ? 17 : 5;
    return seconds;
}

}  // namespace

void CharController::AddStamina(int increase) {
    // Only the top is capped: 9 of 10 plus 5 gives 10. The old value is kept to tell a bar that
    // has just filled from one that was full already.
    const int before = std::exchange(CurrentStamina, std::min(CurrentStamina + increase, MaxStamina));
    const bool charges = CharacterClass != CharClass::Mage && CharacterClass != CharClass::Archer;
    // Mage and archer get no aura, as their superstrikes do not wait for a full bar.
    if (charges && CurrentStamina != before && CurrentStamina == MaxStamina)
        SpawnAura(QarnResources::GetFX(LibFX::StaminaAura));
}

void CharController::RegenerateStamina() {
    if (CurrentStamina >= MaxStamina) {
        // Drops the fraction gathered so far, so the first point after spending takes its whole
        // time.
        StaminaTimer = 0;
        return;
    }
    StaminaTimer += Clock::STEP * CalculatedStaminaRegen;
    if (StaminaTimer >= 1) {
        AddStamina(1);
        // Subtracting keeps the remainder: 1.02 leaves 0.02 towards the next point. At most one
        // point comes per step.
        StaminaTimer -= 1;
    }
}

void CharController::RecalculateStaminaRegen() {
    if (CharacterClass == CharClass::Mage) {
        // Points per second, which RegenerateStamina multiplies by the length of a step.
        CalculatedStaminaRegen = SpecialCharacterMage::FULL_MANA / SecondsToRefillMana(*this);
    } else if (IsOneOf(CharacterClass, {CharClass::Warrior, CharClass::Rogue, CharClass::Archer})) {
        // Time gives these three nothing. A class named in neither branch keeps the rate it had.
        CalculatedStaminaRegen = 0;
    }
}

bool CharController::SuperstrikeStaminaCondition(bool showNotifications) {
    if (DovirezizPossessing) return true;
    switch (CharacterClass) {
        case CharClass::Warrior:
        case CharClass::Rogue:
            return CurrentStamina >= MaxStamina &&
                   (PerkAllowed(Perks::War_Superstrike, true) || PerkAllowed(Perks::Rog_Superstrike, true));
        // One point is enough here, where the two classes above need the whole bar.
        case CharClass::Archer: return CurrentStamina > 0 && PerkAllowed(Perks::Gar_Shoot, true);
        case CharClass::Mage: return MayCastBolt(showNotifications);
        default: return false;
    }
}

bool CharController::MayCastBolt(bool showNotifications) {
    const bool known = PerkAllowed(Perks::Mag_BoltSpell, true);
    // Needs myCharExt to be the mage's extension, which is why only the Mage case leads here.
    const bool affordable =
        CurrentStamina >= myCharExt.As<SpecialCharacterMage>()->GetSpellCost(MageSpell::Bolt);
    const bool fatigued = HasEffect(CharacterEffect::SoulboltFatigue);
    // At most one notice appears, for the first reason that holds. The answer is the same with
    // notices switched off.
    if (showNotifications) {
        if (!known) {
            ShowNotification_DontKnowSpell();
        } else if (!affordable) {
            ShowNotification_NoMana();
        } else if (fatigued && MayShowNotice()) {
            PersistentUI::ShowNotification(LocMID::MM_Notification_CantCastThisSpell,
                                           "You can't cast this spell yet", NOTICE_SECONDS);
        }
    }
    return known && affordable && !fatigued;
}

bool CharController::MayShowNotice() {
    if (antispamTimer >= 0) return false;
    // A true answer uses up the turn: for about 2 seconds each notice that asks here is refused,
    // whatever its text. Ask last, once the notice is otherwise due.
    antispamTimer = NOTICE_INTERVAL;
    return true;
}

void CharController::ShowNotification_DontKnowSpell() {
    if (!MayShowNotice()) return;
    PersistentUI::ShowNotification(LocMID::MM_Notification_DontKnowThisSpellYet,
                                   "You don't know this spell yet", NOTICE_SECONDS);
}

void CharController::ShowNotification_NoMana() {
    if (!MayShowNotice()) return;
    Log::Debug("Current stamina {}", CurrentStamina);
    PersistentUI::ShowNotification(LocMID::MM_Notification_NotEnoughMana,
                                   "You don't have enough mana for this spell", NOTICE_SECONDS);
}

// The result lists what speaks against the slot, so None means it may be cast, and NoMana and
// NoSkill can be set together.
UtilityRejectReason CharController::IsUtilityActive(int slot) const {
    if (CharacterClass != CharClass::Mage) return UtilityRejectReason::Utlimate;

    UtilityRejectReason reason = UtilityRejectReason::None;
    if (CurrentStamina < myCharExt.As<SpecialCharacterMage>()->GetSpellCost(slot))
        reason |= UtilityRejectReason::NoMana;
    // SPELL_PERKS follows the direction numbers of PickSpellWithStick, so left, slot 1, needs
    // Mag_WeaponAugSpell. A slot outside the table gets no perk test.
    if (slot >= 0 && slot < std::ssize(SPELL_PERKS) && !PerkAllowed(SPELL_PERKS[slot], true)) {
        reason |= UtilityRejectReason::NoSkill;
    }
    return reason;
}

void CharController::ProcessUtilityButton(bool btn) {
    // While this is on, PickSpellWithStick takes the mage's stick away from walking.
    UtilityMode = btn;
    if (myCharExt) myCharExt->ProcessUtilityMode(btn);
}

void CharController::ProcessUtilitySlot() {
    if (CharacterClass != CharClass::Mage) return;
    SuperstrikeAnimHashOverride =
        Wields(WeaponSkin::Wand) ? AnimationHash_SpecialMageSpellWand : AnimationHash_SpecialMageSpell0;
    if (myCharExt) myCharExt->ProcessUtilitySlot(UtilitySlot);
}

void CharController::InputUseItem() {
    if (DovirezizPossessing || !pdata) return;
    UpdateAnimationHash();
    const auto potion = pdata->GetCurrentHealingDesc();
    if (!potion || !potion->IsUsable() || ItemUsedTimes != 0 || !CanActOnGround()) return;
    // Only starts the clip. The healing and the count of uses come from EventUseItem.
    if (IsIdle() || IsWalking()) myAnimator->Play(AnimationHash_UseItem[0]);
}

void CharController::EventUseItem(int /*id*/) {
    const auto potion = pdata ? pdata->GetCurrentHealingDesc() : nullptr;
    if (!potion) return;
    // Counted before the perk is looked at, so a potion that does not heal also blocks the next
    // InputUseItem.
    ++ItemUsedTimes;
    if (potion->Perk != ItemPerk::Healing) return;
    Heal(potion->PerkValue, true);
    Persistence::SetVar("ach.healed", 1);
}

int CharController::GetAdrenalineMax() const {
    // No boost asks for a streak of 12, a full boost of 1 for 3, and a boost of 0.5 for 7.5,
    // rounded up to 8.
    return CeilToInt((1 - ADRENALINE_BOOST_SHARE * CalculatedAdrenalineBoost) * ADRENALINE_STREAK);
}

void CharController::AddHitstreak(int increase) {
    if (!IsPlayer) return;
    // Read before the addition so that the aura shows only on crossing the mark: with a mark of
    // 12, going from 11 to 13 shows it and from 13 to 14 does not.
    const bool hadAdrenaline = hitStreak >= GetAdrenalineMax();
    hitStreak += increase;
    if (!hadAdrenaline && hitStreak >= GetAdrenalineMax())
        SpawnAura(QarnResources::GetFX(LibFX::AdrenalineAura));
}
