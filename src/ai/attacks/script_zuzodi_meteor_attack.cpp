/*
 * Runs a falling boulder attack from warning to removal. Each step first makes sure there is a
 * target, then lets the marker fade in and creep after it; late in the warning the boulder is
 * switched on and begins to fall. Two countdowns drive this: timer for the warning, and
 * explosionDelay, which starts with the fall. Hits come separately, through the trigger callback.
 */
#include "ai/attacks/script_zuzodi_meteor_attack.h"

#include "ai/attacks/attack_helpers.h"
#include "core/level_settings.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "players/player_spawnpoint.h"

void Script_ZuzodiMeteorAttack::Describe(TypeInfo<Script_ZuzodiMeteorAttack>& type) {
    type.Fields(MEMBER(prepTime), MEMBER(run), MEMBER(speed), MEMBER(fallspeed), MEMBER(explosionDelay),
                MEMBER(spawnAtTarget), MEMBER(boulder), MEMBER(PS), MEMBER(distortion), MEMBER(prepareSound),
                MEMBER(hitSound));
}
REGISTER_COMPONENT(Script_ZuzodiMeteorAttack);

void Script_ZuzodiMeteorAttack::OnCreate() {
    LevelSettings::PlaySound(prepareSound, 0.1f);
}

void Script_ZuzodiMeteorAttack::OnStep() {
    // Tried again each step until a player exists; until then neither the warning nor the fall
    // advances.
    if (!targCC) ChooseTarget();
    if (!targCC) return;
    if (run) Warn();
    if (fall) Fall();
}

void Script_ZuzodiMeteorAttack::ChooseTarget() {
    const std::vector<Ref<CharController>> players = PlayerSpawnpoint::GetExistingCharControllers();
    if (players.empty()) return;
    targCC = Random::Pick(players);
    if (spawnAtTarget) Object().SetLocalPosition(Object().LocalPosition() + WayToTarget());
}

Vec3 Script_ZuzodiMeteorAttack::WayToTarget() const {
    // Dropping y keeps the marker at its own height.
    return (targCC->Object().LocalPosition() - Object().LocalPosition()) * Vec3(1, 0, 1);
}

void Script_ZuzodiMeteorAttack::Warn() {
    constexpr float FALL_BEGINS_AT = 0.8f;
    timer += Clock::STEP;
    const float progress = timer / prepTime;
    const Ref<Renderer> marker = GetComponent<Renderer>();
    ShowWarning(*marker, Clamp01(progress));
    if (progress > 1) marker->SetEnabled(false);
    // With a prepTime of 3 the fall begins after 2.4 seconds, while the marker stays visible until
    // 3. The exchange switches the boulder on only once.
    if (progress > FALL_BEGINS_AT && !std::exchange(fall, true)) boulder->SetActive(true);

    const Vec3 way = WayToTarget();
    // Farther than one unit away the marker moves at full speed; nearer, the unnormalized way
    // slows it, so at 0.5 units it has half the speed. This also avoids normalizing a zero vector.
    Object().SetLocalPosition(Object().LocalPosition() +
                              (Length(way) > 1 ? Normalized(way) : way) * speed * Clock::STEP);
}

void Script_ZuzodiMeteorAttack::Fall() {
    boulder->SetLocalPosition(boulder->LocalPosition() + Axis::Forward * (fallspeed * Clock::STEP));
    explosionDelay -= Clock::STEP;
    // Emptying PS makes this block run once. The countdown goes on below zero, and the object is
    // removed a second after the explosion.
    if (explosionDelay < 0 && PS) {
        std::exchange(PS, nullptr)->SetActive(true);
        distortion->SetActive(true);
        LevelSettings::PlaySound(hitSound, 0.4f);
    }
    if (explosionDelay < -1) World::Destroy(&Object());
}

void Script_ZuzodiMeteorAttack::OnTriggerEnter(Ref<Collider> other) {
    constexpr int ATTACK_ROW = 22;
    HitReaction reaction = HitReaction::Hit;
    if (const Ref<CharController> victim = AttackableFighter(*other)) {
        victim->ReceiveHit(nullptr, ATTACK_ROW, AttackId::Strike1, UNNUMBERED_HIT, 1, HitFlags::Magic,
                           reaction);
    }
}
