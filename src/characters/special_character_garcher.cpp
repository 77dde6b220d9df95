/*
 * Runs the archer's arrows, falcon and arrow damage. Clip events spend arrows from CurrentStamina,
 * and the same count later helps to decide the falcon's errand. The utility button starts a
 * cooldown that OnStep counts down, then sends a bird to attack or to bring something. Fire and
 * magic messages leave timed effects on the character; ArrowDamage reads them when
 * CalculateProjectileDamage asks for an arrow's damage and hit flags.
 */
#include "characters/special_character_garcher.h"

#include "ai/ai_controller.h"
#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "characters/special_falcon.h"
#include "characters/weapon_damage.h"
#include "combat_data/projectile_script.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"

namespace {

constexpr int SHOW_KNIFE = 0, HIDE_KNIFE = 1, SPEND_ARROW = 100;

constexpr int ARROWS = 3;
constexpr int ARROWS_WITH_PERK = 4;
constexpr float CHARGED_ARROWS_SECONDS = 60;
constexpr float POWER_SHOT_FACTOR = 1.2f;
constexpr int MAGIC_ARROW_BONUS = 10;
constexpr int STRAY_FIRE_ARROW_PERCENT = 6;

constexpr int FALCON_DAMAGE = 100;
constexpr float FALCON_COOLDOWN = 60;
constexpr float QUICK_FALCON_COOLDOWN = 40;
constexpr float FALCON_SIGHT = 10;
constexpr float WHISTLE_VOLUME = 0.3f;
constexpr float READY_CRY_VOLUME = 0.05f;

}  // namespace

void SpecialCharacterGarcher::Describe(TypeInfo<SpecialCharacterGarcher>& type) {
    type.Fields(MEMBER(falconPrefab), MEMBER(FalconCooldown), MEMBER(eagleCry), MEMBER(whistles),
                MEMBER(knife));
    type.Handlers(MEMBER(ParentCharacterIsHurt), MEMBER(OnEnterFire), MEMBER(OnEnterMagic));
}
REGISTER_COMPONENT(SpecialCharacterGarcher);

void SpecialCharacterGarcher::OnCreate() {
    myCC = GetComponent<CharController>();
}

void SpecialCharacterGarcher::OnStart() {
    myCC->CurrentStamina = myCC->PerkAllowed(Perks::Gar_ExtraArrow, true) ? ARROWS_WITH_PERK : ARROWS;
}

void SpecialCharacterGarcher::OnStep() {
    // A finished cooldown returns here, so the cry sounds once, on the step that brings the time
    // down to zero or below.
    if (FalconCooldown <= 0) return;
    FalconCooldown -= Clock::STEP;
    if (FalconCooldown <= 0) LevelSettings::PlaySound(eagleCry, READY_CRY_VOLUME);
}

void SpecialCharacterGarcher::ExtEvent(int evt) {
    if (evt == SHOW_KNIFE || evt == HIDE_KNIFE) ShowKnife(evt == SHOW_KNIFE);
    // The count stops at zero, so an arrow spent from an empty quiver leaves no debt.
    if (evt == SPEND_ARROW) myCC->CurrentStamina = std::max(0, myCC->CurrentStamina - 1);
}

void SpecialCharacterGarcher::ShowKnife(bool shown) {
    if (knife) knife->SetActive(shown);
}

void SpecialCharacterGarcher::ProcessPerkTaken(Perks perk) {
    if (perk != Perks::Gar_ExtraArrow) return;
    // The cap goes up before the arrow is added, so a full quiver of 3 has room for the fourth.
    myCC->MaxStamina = ARROWS_WITH_PERK;
    myCC->AddStamina(1);
}

void SpecialCharacterGarcher::OnEnterFire() {
    if (!myCC->PerkAllowed(Perks::Gar_FireArrows)) return;
    // While this effect lasts, ArrowDamage sets ApplyFire on every arrow and needs no random draw.
    myCC->AddEffect(CharacterEffect::FireArrows, true, CHARGED_ARROWS_SECONDS, {},
                    CharacterEffectFlag::Everlasting);
}

void SpecialCharacterGarcher::OnEnterMagic() {
    if (!myCC->PerkAllowed(Perks::Gar_CatchMagic)) return;
    myCC->AddEffect(CharacterEffect::MagicArrows, true, CHARGED_ARROWS_SECONDS, {},
                    CharacterEffectFlag::Everlasting);
}

void SpecialCharacterGarcher::ProcessUtilityMode(bool onoff) {
    // Letting go of the button, calling during the cooldown or lacking the perk ends here, before
    // anything has changed.
    if (!onoff || FalconCooldown > 0 || !myCC->PerkAllowed(Perks::Gar_CallFalcon)) return;
    // The falcon comes in from beside the camera, and goes when it is past it.
    if (!CameraParentBehavior::Instance || !falconPrefab.Get())
        return Log::ErrorOnce("{}: the falcon cannot come without a camera or a template", Object().name);

    // The camera and the template have been checked by now, so a call that fails for want of them
    // costs no cooldown.
    Persistence::SteamSetAchievment(SteamAchievments::Archer_CallFalcon);
    const bool practised = myCC->PerkAllowed(Perks::Gar_FalconCD);
    FalconCooldown = practised ? QUICK_FALCON_COOLDOWN : FALCON_COOLDOWN;
    const size_t whistle = practised ? 1 : 0;
    // A missing whistle clip means silence; the falcon still comes.
    if (whistle < whistles.size()) LevelSettings::PlaySound(whistles[whistle], WHISTLE_VOLUME);

    const auto bird = World::Instantiate(falconPrefab, LevelSettings::SPT());
    // Setting the world position and reading back the local one puts the camera's place in the
    // level root's space. The bird then starts OFF_SCREEN towards smaller x, at the camera's
    // height and the archer's depth.
    bird->SetPosition(CameraParentBehavior::Instance->Object().Position());
    const Vec3 atCamera = bird->LocalPosition();
    bird->SetLocalPosition({atCamera.x - SpecialFalcon::OFF_SCREEN, atCamera.y, Object().LocalPosition().z});

    using enum SpecialFalcon::Errand;
    const auto falcon = bird->GetComponent<SpecialFalcon>();
    const int arrows = myCC->CurrentStamina;
    // An attack needs at least one arrow, the perk and a target. Failing that, food needs two or
    // more arrows and its own perk, and arrows are the last resort. With one arrow, both perks and
    // nobody in view, the falcon brings arrows.
    if (const auto prey = arrows > 0 && myCC->PerkAllowed(Perks::Gar_FalconAttack) ? PickTarget() : nullptr) {
        falcon->SetTarget(myCC, Attack, &prey->Object());
    } else {
        falcon->SetTarget(myCC, arrows > 1 && myCC->PerkAllowed(Perks::Gar_FalconHeal) ? Food : Arrows,
                          &Object());
    }
}

Ref<CharController> SpecialCharacterGarcher::PickTarget() const {
    // The camera must exist here; ProcessUtilityMode checks it before calling.
    const float cameraX = CameraParentBehavior::Instance->Object().Position().x;
    // This is a copy, so the erasing below leaves the list of all characters alone.
    std::vector<Ref<CharController>> prey = CharController::All();
    // Distance counts along x alone, and somebody exactly FALCON_SIGHT away still qualifies.
    std::erase_if(prey, [&](const Ref<CharController>& other) {
        return other->IsPlayer || other->IsDead() || other->Faction == FactionFlags::Ijmers ||
               other->CantBeAttacked || other->CantBeAttackedByPlayer || !other->myAIController ||
               other->myAIController->IsFriendly ||
               std::abs(other->Object().Position().x - cameraX) > FALCON_SIGHT;
    });
    // Of several, the newest arrival is spared.
    if (prey.size() > 1) prey.pop_back();
    // Three candidates leave two to draw from, while a single one is always chosen.
    return prey.empty() ? nullptr : Random::Pick(prey);
}

int SpecialCharacterGarcher::ArrowDamage(HitFlags& hitFlags, int& allowedMaxDmg) const {
    const bool powerShot = myCC->PerkAllowed(Perks::Gar_PowerShot);
    int damage = myCC->WeaponValue(WeaponAttribute::SuperstrikeDmg);
    // The result is rounded down: 12 becomes 14.4 and then 14.
    if (powerShot) damage = FloorToInt(POWER_SHOT_FACTOR * damage);
    // The perk and the longbow together still raise the limit by one, not two.
    if (powerShot || myCC->Wields(WeaponSkin::Longbow)) ++allowedMaxDmg;

    if (myCC->HasEffect(CharacterEffect::MagicArrows)) {
        // Added after the power shot, so that factor does not enlarge it. A level multiplier of
        // 1.5 adds 15.
        damage += FloorToInt(MAGIC_ARROW_BONUS * myCC->GetLevelMultiplier());
        hitFlags |= HitFlags::ApplyElectricity;
    }
    if (myCC->HasEffect(CharacterEffect::FireArrows) ||
        (myCC->PerkAllowed(Perks::Gar_FireArrows) && Random::Range(0, 100) < STRAY_FIRE_ARROW_PERCENT)) {
        hitFlags |= HitFlags::ApplyFire;
    }
    return damage;
}

int SpecialCharacterGarcher::CalculateProjectileDamage(int projTypeID, int /*attackID*/, int enemyHealthType,
                                                       HitFlags& hitFlags, bool& critical,
                                                       int& allowedMaxDmg) {
    using namespace WeaponDamage;
    // Cleared first, because the falcon and the unknown types return without a critical roll.
    critical = false;
    if (projTypeID == ProjectileType::Falcon) {
        ++allowedMaxDmg;
        // The falcon's damage grows with the level and passes through protection, but takes no
        // critical, adrenaline or skill bonus.
        return ThroughProtection(*myCC, FloorToInt(FALCON_DAMAGE * myCC->GetLevelMultiplier()),
                                 enemyHealthType, true);
    }
    if (projTypeID != ProjectileType::Signature) return 0;

    // Each step works on the result of the one before: protection, critical roll, adrenaline, then
    // skills. ArrowDamage also adds to hitFlags and allowedMaxDmg on the way.
    int damage = ThroughProtection(*myCC, ArrowDamage(hitFlags, allowedMaxDmg), enemyHealthType, true);
    damage = WithAdrenaline(*myCC, RollCritical(*myCC, damage, critical));
    return WithSkills(*myCC, damage, {VezidevudaSkills::Special, Mastery(*myCC)});
}
