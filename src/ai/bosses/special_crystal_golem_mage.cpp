/*
 * Carries a shot from aim to beam through events of the strike's clip. Aim spawns a line whose
 * ends store the shot's path, and Shoot reads them back, casts along them and draws the beam. A
 * hit in between removes the line and with it the shot.
 */
#include "ai/bosses/special_crystal_golem_mage.h"

#include "core/level_settings.h"
#include "core/level_space.h"
#include "engine/base/random.h"

namespace {

constexpr float RANGE = 20;

}  // namespace

void Special_CrystalGolemMage::Describe(TypeInfo<Special_CrystalGolemMage>& type) {
    type.Fields(MEMBER(magicBallWpn), MEMBER(thinLightningFX), MEMBER(battleLightningFX),
                MEMBER(prepareCrackle), MEMBER(shotSFX));
    type.Handlers(MEMBER(CustomEventInt));
}
REGISTER_COMPONENT(Special_CrystalGolemMage);

void Special_CrystalGolemMage::OnCreate() {
    EnemyBehaviour::OnCreate();
    lefthand = Object().FindDescendant("LeftHandSocket");
    myCC->OnReceiveHit.Add(
        this, [this](Ref<CharController>, int, int, int, float, HitFlags, HitReaction& reaction) {
            reaction = HitReaction::Hit;
            // CustomEventInt shoots only if targetLightning is still there, so removing it cancels
            // the shot.
            RemoveLightning(thinLightning);
            RemoveLightning(targetLightning);
            return false;
        });
}

void Special_CrystalGolemMage::OnStep() {
    // The ball is hidden in any state outside this list unless an attack is being prepared.
    magicBallWpn->SetActive(myCC->InState({"Walk", "Run", "Idle", "Dodge", "Hurt0", "Hurt1", "Superstrike",
                                           "Strike1", "Strike2", "Strike3", "Strike4"}) ||
                            myCC->IsAttackPrepare());
    // The near end follows the moving hand while the other end stays put.
    if (thinLightning) MoveLightning(thinLightning, LevelPositionOf(*lefthand), thinLightning->target);
}

void Special_CrystalGolemMage::CustomEventInt(int i) {
    if (i == 0) Aim();
    if (i == 1 && targetLightning) Shoot();
    if (i == 2) RemoveLightning(thinLightning);
}

Ref<CharController> Special_CrystalGolemMage::ChooseTarget() const {
    // Possessed, it picks at random among the other active enemies still alive; otherwise it keeps
    // to the brain's target, which may be empty.
    if (!myCC->IsPossessed()) return myAI->target ? myAI->target->GetComponent<CharController>() : nullptr;
    std::vector<Ref<CharController>> enemies = LevelSettings::GetActiveEnemies();
    std::erase_if(enemies,
                  [this](const Ref<CharController>& enemy) { return enemy == myCC || enemy->IsDead(); });
    return enemies.empty() ? nullptr : Random::Pick(enemies);
}

void Special_CrystalGolemMage::Aim() {
    const Vec3 muzzle = LevelPositionOf(*magicBallWpn) + Vec3(0, 0.3f, 0);
    thinLightning =
        SpawnLightning(thinLightningFX, {LevelPositionOf(*lefthand), muzzle, LONGEST_AIM, 0.6f, 0.2f});

    const Ref<CharController> chosenTarget = ChooseTarget();
    Vec3 direction =
        chosenTarget ? LevelPositionOf(chosenTarget->Object()) - muzzle : Vec3(myCC->Facing(), 0, 0);
    // Flattened before normalising, so the beam stays level and its far end is 20 away.
    direction.y = 0;
    targetLightning = SpawnLightning(
        thinLightningFX, {muzzle + RANGE * Normalized(direction), muzzle, LONGEST_AIM, 0.4f, 0.2f});
    LevelSettings::PlaySound(prepareCrackle, 0.3f);
}

void Special_CrystalGolemMage::Shoot() {
    LevelSettings::PlaySound(shotSFX, 0.2f);
    const Ref<GameObject> level = LevelSettings::SPT();
    // The path comes from the line of aim, so a target that has moved since can escape. Both
    // values are copied before the line is removed.
    const Vec3 muzzle = targetLightning->target;
    const Vec3 direction = Normalized(targetLightning->start - muzzle);
    RemoveLightning(targetLightning);

    const Victim victim =
        FirstInLine(level->TransformPoint(muzzle), level->TransformDirection(direction), RANGE, true);
    if (victim.fighter) StrikeWithBolt(*victim.fighter, direction, HitFlags::Magic);
    // A victim at distance 6 ends the beam at 6.5; with nobody hit, the distance is 20 and the
    // beam 20.5 long.
    SpawnLightning(battleLightningFX,
                   {muzzle + (victim.distance + 0.5f) * direction, muzzle, 0.25f, 0.6f, 0.2f});
}
