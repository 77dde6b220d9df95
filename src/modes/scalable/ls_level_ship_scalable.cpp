/*
 * Lets blows on a crystal call lightning down on the crew, and ends the mission in two steps. The
 * blow that empties the crystal recharges it and calls CastBolt, which picks its target from
 * BoltCandidates. EndEvent only raises a flag after a delay; OnStep then waits until nobody is
 * alive before it schedules the reward.
 */
#include "modes/scalable/ls_level_ship_scalable.h"

#include "camera_fx/lightning.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/lib_enums.h"
#include "core/objects/active_object.h"
#include "core/qarn_resources.h"
#include "engine/base/random.h"
#include "text/loc_mid.h"

void LS_LevelShipScalable::Describe(TypeInfo<LS_LevelShipScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(secretLevelSpawn), MEMBER(secretLevelReturn), MEMBER(crystal),
                MEMBER(lightningTemplate));
    type.Handlers(MEMBER(Event000), MEMBER(OnEnterSecret), MEMBER(OnEnterBack), MEMBER(OnUpperCrystalHit),
                  MEMBER(EndEvent));
}
REGISTER_COMPONENT(LS_LevelShipScalable);

void LS_LevelShipScalable::Event000() {
    STANDARD_DIE_HANDLING();
}

void LS_LevelShipScalable::OnEnterSecret() {
    MoveToLayerWhenClear(SIDE_ROOM_LAYER, secretLevelSpawn);
}

void LS_LevelShipScalable::OnEnterBack() {
    MoveToLayerWhenClear(MAIN_LAYER, secretLevelReturn);
}

// From a full charge of 600, seven blows leave 40 and the eighth brings it to -40, which fires the
// bolt. The charge is set anew, not added to, so the overshoot is lost. The first bolt depends on
// the health the crystal starts with.
void LS_LevelShipScalable::OnUpperCrystalHit() {
    if (!crystal) return;
    crystal->CurrentHealth -= CRYSTAL_HIT;
    if (crystal->CurrentHealth > 0) return;
    crystal->CurrentHealth = CRYSTAL_CHARGE;
    crystal->ResetInertia();
    CastBolt();
}

std::vector<Ref<CharController>> LS_LevelShipScalable::BoltCandidates() {
    std::vector<Ref<CharController>> crew = LevelSettings::GetActiveEnemies();
    // Unset entries go first, because the next filter calls methods on each enemy.
    std::erase_if(crew, [](const Ref<CharController>& enemy) { return !enemy; });
    std::vector<Ref<CharController>> standing = crew;
    std::erase_if(standing,
                  [](const Ref<CharController>& enemy) { return enemy->IsDead() || !enemy->IsAttackable(); });
    // With all of them down, the bolt still finds one of them rather than going astray.
    return standing.empty() ? crew : standing;
}

// Relies on its caller having checked the crystal. With no crew left there is nobody to pick, so
// the bolt is lost, although the charge has already been renewed.
void LS_LevelShipScalable::CastBolt() {
    const std::vector<Ref<CharController>> candidates = BoltCandidates();
    if (candidates.empty()) return;
    const Ref<CharController> target = Random::Pick(candidates);
    HitReaction reaction = HitReaction::Hit;
    target->ReceiveHit(nullptr, BOLT_WEAPON, BOLT_ATTACK, UNNUMBERED_HIT, -1, HitFlags::None, reaction);
    const Vec3 from = crystal->Object().LocalPosition() + Vec3(0, BOLT_RISE, 0);
    SpawnLightning(lightningTemplate,
                   {from, target->Object().LocalPosition(), BOLT_SECONDS, BOLT_STEP, BOLT_VARIATION});
    QarnResources::PlaySound(LibSoundEffect::LightningStrikeShortAlt, BOLT_VOLUME);
}

void LS_LevelShipScalable::EndEvent() {
    TimeEvent(END_CHECK_AFTER, [this] { endEventActive = true; });
}

void LS_LevelShipScalable::OnStep() {
    ScalableLevelScript::OnStep();
    if (!endEventActive || LevelSettings::AnyAlive()) return;
    // Lowered before the delay starts; otherwise each step of that delay would schedule another
    // ending.
    endEventActive = false;
    LevelSettings::BeginScript(true);
    TimeEvent(END_AFTER, [this] {
        EndMission(LocMID::MM_CGM_ShipScalableReward,
                   "You've destroyed enemies on the ship. Now it can be used against invaders' fleet!");
    });
}
