/*
 * Decides, from the player's record and the hero's current state, whether the utility, item, dodge
 * and superstrike buttons show and which icons they carry. Nothing is remembered between calls:
 * every result is worked out afresh, so a perk gained or a change of movement shows at the next
 * call.
 */
#include <algorithm>

#include "characters/char_controller.h"
#include "engine/ui/image.h"
#include "items/item_full_desc.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/in_challenges.h"
#include "players/ui_touch_controller_parent.h"

namespace {

using enum Perks;

/// By `CharClass`.
constexpr std::array SLIDE_PERKS = {War_Slide, Rog_Slide, Mag_PowerSlide, Gar_Slide};
// Searched as a whole by `HasAny`, so the order here does not matter, whereas the slide perks are
// indexed by class and must follow the enum.
constexpr std::array DODGE_PERKS = {War_Evade, Rog_Evade, Mag_Dodge, Gar_Dodge};
constexpr std::array SUPERSTRIKE_PERKS = {War_Superstrike, Rog_Superstrike, Mag_BoltSpell, Gar_Shoot};
constexpr int POWER_COST = 40;

bool HasAny(const PersData& record, const std::array<Perks, 4>& perks) {
    return std::ranges::any_of(perks, [&](Perks perk) { return record.HasPerk(perk); });
}

// Outside the challenges the skill levels are never looked up. A bar of exactly 40 is enough; 39
// is not.
bool CanUsePower(const PersData& record, const CharController& hero, CGM::VezidevudaSkills skill) {
    return InChallenges() && record.proc.DovirezizSkills.at(ToInt(skill)) >= 1 &&
           hero.DovirezizBar >= POWER_COST;
}

}  // namespace

void UITouchControllerParent::ShowAvailableActions(const PersData& record, CharController& hero) {
    const bool mage = record.charClass == CharClass::Mage;
    utilityButton->Object().SetActive(mage || record.charClass == CharClass::Archer);
    // Every class but the mage gets the falcon, which only matters for the archer, since the
    // others have the button hidden.
    utilityIco->sprite = mage ? magicIco : falconIco;

    const auto healing = record.GetCurrentHealingDesc();
    // There may be no current healing item, hence the first test. One use hides the button for as
    // long as the count stays above zero.
    itemButton->Object().SetActive(healing && healing->IsUsable() && hero.ItemUsedTimes < 1);

    // A slide under way counts even without the perk; while running, the perk of the hero's own
    // class is required.
    const bool slides = hero.GetStatus() == CharStatus::Sliding ||
                        (hero.IsRunning() && record.HasPerk(SLIDE_PERKS.at(ToInt(record.charClass))));
    dodgeIco->sprite = slides ? slideSprite : dodgeSprite;
    dodgeButton->Object().SetActive(slides || HasAny(record, DODGE_PERKS));

    const Asset<Sprite>& runningUnderlay = hero.IsTurnedRight() ? stickUnderlayRight : stickUnderlayLeft;
    stickUnderlayIco->sprite = hero.IsRunning() ? runningUnderlay : stickUnderlayIdle;
    ShowSuperstrike(record, hero);
}

void UITouchControllerParent::ShowSuperstrike(const PersData& record, CharController& hero) {
    const bool storm = !hero.IsGrounded() && CanUsePower(record, hero, CGM::VezidevudaSkills::MagAOE);
    const bool possession = hero.IsRunning() && CanUsePower(record, hero, CGM::VezidevudaSkills::MagATK);
    // If both powers are possible, the storm's icon wins.
    superstrikeIco->sprite = storm ? stormSprite : possession ? possessSprite : superstrikeSprite;
    // The stamina condition applies only to the perk route; the two powers depend on their bar
    // instead.
    superstrikeButton->Object().SetActive(
        storm || possession ||
        (HasAny(record, SUPERSTRIKE_PERKS) && hero.SuperstrikeStaminaCondition(false)));
}
