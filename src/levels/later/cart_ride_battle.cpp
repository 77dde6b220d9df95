/*
 * Runs the battle on the cart from the opening scene to the run into the camp, mostly by raising
 * flags at set times. BeginIntro sets the cart back and queues the moments that start the roll-in,
 * the road victims and, last, the waves. StepWaves then draws groups from MaxEnemiesWaves through
 * SpawnGroup until that number is spent and nobody fights on, and calls EndCartBattle, which
 * clears up and two seconds later starts the collision sequence. StepVictims and OnVictimFell
 * share spawnedRatio, so the blood lands in line with the place where the last victim was set
 * down.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/test_decal_script.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/misc_utis.h"
#include "core/objects/waypoint.h"
#include "core/props/special_cart_victim.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "levels/later/cart_ride.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

/// The cart waits this far back while the soldiers on the road take fright.
constexpr float ROLL_IN_DISTANCE = 23;
constexpr float AKDAR_VOLUME = 0.4f;
constexpr float INTRO_SHAKE_SCALE = 0.5f;
constexpr float INTRO_SHAKE_SECONDS = 0.1f;
constexpr float WARHORN_VOLUME = 0.2f;
constexpr float THUD_VOLUME = 0.1f;
/// Seconds between the victims on the road.
constexpr float VICTIMS_SOONEST = 4;
constexpr float VICTIMS_LATEST = 10;
/// The push that sends a new enemy off the platform onto the cart.
constexpr float PUSH_ONTO_THE_CART = 7;
constexpr float PLATFORM_SECONDS = 0.3f;
constexpr float STOP_AFTER_BATTLE = 2;

/// Whether the character is one of the battle's that still fights.
bool Fights(const Ref<CharController>& enemy) {
    // The null test comes first because the other two read through the reference.
    return enemy && !enemy->Object().IsDoomed() && !enemy->IsDead();
}

}  // namespace

void CartRide::BeginIntro(LevelScript& timers) {
    LevelSettings::GetMusicAudioSource()->Stop();
    LevelSettings::BeginScript(false);
    CameraParentBehavior::DisablePlaneCollider(CameraParentBehavior::BOTH_PLANES, true);

    introSoldiers = {introSoliderOne, introSoliderTwo, introSoliderThree};
    // Read before the cart is set back, since this is the only record of its proper place: a cart
    // at 30 is moved to about 7.
    origCartPosition = X(myCart);
    SetX(myCart, MiscUtis::RoundStep(origCartPosition - ROLL_IN_DISTANCE));
    for (const Ref<Special_CartVictim>& soldier : introSoldiers) soldier->Object().SetActive(true);
    glueCharacters = true;
    // Takes the place from before the set-back, so at this moment it differs from the cart's x by
    // about the whole roll-in distance.
    gluePrevPosition = origCartPosition;

    // The timed steps run after this method has returned, so each holds its own copy of the
    // reference.
    const Ref<CartRide> self = this;
    // The third soldier sees the cart first and shouts; a horn answers from the camp.
    timers.TimeEvent(2, [self] {
        const Ref<Special_CartVictim> third = self->introSoliderThree;
        third->GetAudioSource()->PlayOneShot(self->akdar, AKDAR_VOLUME);
        third->PlaySpecialToIdle1(0);
    });
    timers.TimeEvent(3, [] {
        CameraParentBehavior::Instance->shakingScale = INTRO_SHAKE_SCALE;
        CameraParentBehavior::ShakeCamera(INTRO_SHAKE_SECONDS);
        LevelSettings::GetSfxAudioSource()->PlayOneShot(
            QarnResources::GetSoundEffect(LibSoundEffect::Warhorn), WARHORN_VOLUME);
    });
    timers.TimeEvent(
        3.5f, [self] { self->introSoliderOne->TurnedRight = self->introSoliderTwo->TurnedRight = false; });
    timers.TimeEvent(3.7f, [self] {
        self->introSoliderThree->TurnedRight = true;
        self->introSoliderThree->Run();
    });
    timers.TimeEvent(4, [self] {
        for (const Ref<Special_CartVictim>& soldier : {self->introSoliderOne, self->introSoliderTwo}) {
            soldier->TurnedRight = true;
            soldier->Run();
        }
    });
    timers.TimeEvent(5, [self] {
        self->cartEnterSeq = true;
        LevelSettings::GetMusicAudioSource()->Play();
        self->doSpawnVictims = true;
    });
    // Closes the script mode opened at the top of BeginIntro, two seconds before the waves may
    // start.
    timers.TimeEvent(7, [] { LevelSettings::EndScript(); });
    timers.TimeEvent(9, [self] { self->wavesActive = true; });
}

// Keeps two enemies on the cart, or three for two heroes, until the battle's number has come.
void CartRide::StepWaves() {
    // The fallen go first, so that the size below counts fighters alone. With two players and one
    // enemy left, need is 3 - 1 = 2; if MaxEnemiesWaves is down to 1, a group of one comes
    // instead.
    std::erase_if(spawnedEnemies, [](const Ref<CharController>& enemy) { return !Fights(enemy); });
    const int want = Persistence::GetNumPlayers() == 2 ? 3 : 2;
    const int need = want - static_cast<int>(spawnedEnemies.size());
    if (need <= 0) return;
    if (MaxEnemiesWaves >= need) {
        SpawnGroup(need);
    } else if (MaxEnemiesWaves > 0) {
        SpawnGroup(MaxEnemiesWaves);
    } else if (spawnedEnemies.empty()) {
        // Reached with the number spent and nobody fighting. While one of two enemies still
        // stands, need is 1 but no branch applies, so the battle goes on.
        wavesActive = false;
        EndCartBattle();
    }
}

// They leap from the ledge beside the road, each from a spot of his own, and the push lands them on the cart.
void CartRide::SpawnGroup(int count) {
    // The whole group is charged here, before anyone is made: with 15 left, a group of 2 leaves
    // 13.
    MaxEnemiesWaves -= count;
    spawnPlatform->SetActive(true);
    // Victims pause while the platform is out; the timer at the end of this method lets them
    // resume.
    doSpawnVictims = false;

    // Works on a copy, so that drawing a spot removes it for this group only and two enemies don't
    // share one, while spawnPoints stays whole for the next group.
    std::vector<Ref<GameObject>> free = spawnPoints, points;
    for (int i = 0; i < count && !free.empty(); ++i) {
        const auto drawn = free.begin() + Random::Range(0, static_cast<int>(free.size()));
        points.push_back(*drawn);
        free.erase(drawn);
    }
    const std::vector<Ref<GameObject>> enemies =
        makeEnemies ? makeEnemies(count)
                    : std::vector<Ref<GameObject>>(static_cast<size_t>(count), enemyList);
    for (const Ref<GameObject>& spawned : Waypoint::SpawnEnemies(enemies, points)) {
        const Ref<CharController> enemy = spawned->GetComponent<CharController>();
        // Whatever has no CharController is neither counted as a fighter nor pushed.
        if (!enemy) continue;
        spawnedEnemies.push_back(enemy);
        enemy->physComp->impulseX -= PUSH_ONTO_THE_CART;
    }

    const Ref<CartRide> self = this;
    LevelScript::Instance->TimeEvent(PLATFORM_SECONDS, [self] {
        self->spawnPlatform->SetActive(false);
        // The battle may end within the platform's 0.3 seconds; without this test the victims
        // would start again after EndCartBattle had stopped them.
        if (!self->battleEnded) self->doSpawnVictims = true;
    });
}

void CartRide::StepVictims() {
    victimSpawnTimer -= Clock::STEP;
    // The timer begins at 6, so the first victim takes about six seconds of stepping and later
    // ones between four and ten.
    if (victimSpawnTimer >= 0) return;
    victimSpawnTimer = Random::Range(VICTIMS_SOONEST, VICTIMS_LATEST);
    const Ref<GameObject> victim = World::Instantiate(Random::Pick(spawnVictims), LevelSettings::SPT());
    // Kept in a member because OnVictimFell needs it later: 0 is the first spawn position, 1 the
    // second, and 0.5 lies halfway.
    spawnedRatio = Random::Range(0.f, 1.f);
    victim->SetLocalPosition(
        Lerp(victimSpawnPos.at(0)->LocalPosition(), victimSpawnPos.at(1)->LocalPosition(), spawnedRatio));
    attachedToFloor.push_back(victim);
}

// The ram has thrown somebody under the wheels: he bleeds onto the cart and stays behind on the road.
void CartRide::OnVictimFell(Ref<Special_CartVictim> victim) {
    const Ref<GameObject> body = &victim->Object();
    // A victim from StepVictims is already on the list, while an intro soldier may not be; the
    // search keeps a body from being listed twice.
    if (std::ranges::find(attachedToFloor, body) == attachedToFloor.end()) attachedToFloor.push_back(body);
    victim->Scream();
    LevelSettings::GetSfxAudioSource()->PlayOneShot(fleshHardHit, THUD_VOLUME);

    // A ratio of 0.34 gives slot 3. A ratio of 1 would round to 10, one past the end, and is
    // clamped to 9. Until StepVictims has drawn a ratio, the starting 0.5 gives slot 5.
    const int slot = std::clamp(RoundToInt(spawnedRatio * bloodSpillsNum), 0, bloodSpillsNum - 1);
    const Vec3 at =
        Lerp(bloodSpillPositions.at(0)->Position(), bloodSpillPositions.at(1)->Position(), spawnedRatio);
    // The exchange marks the slot and tells whether it was already taken, so the cart gathers at
    // most ten decals, however many fall. The particles below come with every fall.
    if (!std::exchange(bloodSpills[static_cast<size_t>(slot)], true)) {
        const Ref<GameObject> decal = World::Instantiate(decalTemplate, myCart);
        decal->SetPosition(at);
        const Vec3 angles = decal->LocalEulerAngles();
        // Only the turn about z is random; the template's other two angles keep the decal lying as
        // it was made.
        decal->SetLocalEulerAngles({angles.x, angles.y, Random::Range(-360.f, 360.f)});
        decal->SetActive(true);
    }
    World::Instantiate(QarnResources::GetParticleSystem(LibParticlesystem::BloodParticleSystem), at,
                       LookRotation(Axis::Up), LevelSettings::SPT());
}

// The last enemy is down: the cart takes its dead along, and two seconds on the world stops and the cart
// runs on into the camp.
void CartRide::EndCartBattle() {
    // Makes a second call harmless: the bodies are moved and the stop is timed once.
    if (std::exchange(battleEnded, true)) return;
    wavesActive = false;
    LevelSettings::BeginScript(true);
    const Ref<GameObject> root = LevelSettings::SPT();
    for (const Ref<CharController>& body : World::FindComponents<CharController>(Search::IncludeInactive)) {
        // Only the dead directly under the level root change parent. As children of the cart they
        // follow it when it runs on, where they would otherwise stay behind.
        if (!body->IsCharPlayer() && body->IsDead() && body->Object().Parent() == root)
            body->Object().SetParent(myCart);
    }
    for (const Ref<TestDecalScript>& decal :
         World::FindComponents<TestDecalScript>(Search::IncludeInactive)) {
        if (decal->Object().Parent() == root) decal->Object().SetParent(myCart);
    }
    doSpawnVictims = false;
    killingFloor->SetActive(false);
    for (const Ref<GameObject>& object : sideColliders) object->SetActive(true);
    for (const Ref<GameObject>& object : AINavs) object->SetActive(true);

    const Ref<CartRide> self = this;
    LevelScript::Instance->TimeEvent(STOP_AFTER_BATTLE, [self] {
        self->StopTheWorld();
        self->spawnPlatform->SetActive(false);
        self->fortress->SetActive(true);
        self->glueCharacters = self->cartCollisionSeq = true;
        // Read when the gluing starts, not when the timer is set, so the first difference doesn't
        // include anything the cart moved in those two seconds.
        self->gluePrevPosition = X(self->myCart);
        CameraParentBehavior::DisablePlaneCollider(1, true);
    });
}

// Its doorway may be crossed again while the reward is shown.
void CartRide::SearchWarehouse(LevelScript& level) {
    // Set as the popup opens, not when the reward is paid.
    if (std::exchange(searched, true)) return;
    GUIDriver::OpenPopup(LocMID::MM_Popup_ZeruSiege,
                         "You've quickly searched warehouse and found something valuable...",
                         PopupType::AcceptOnly, &level.Object(), SEARCHED, NO_EVENT);
}

void CartRide::LootWarehouse(LevelScript& level) {
    Persistence::AddMoney(WAREHOUSE_COINS, false);
    LevelScript::RollRandomReward();
    level.TimeEvent(1, LEAVE);
}
