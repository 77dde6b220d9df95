/*
 * Stages a fight with a swordsman whom an apparatus heals. BeginEncounter brings him and his men
 * on and walks the heroes in; Event1 waits for them and sends the men running, and StepRunOff
 * calls Event2 once they are out of view. Event2 gives control back and sets finalEncounter, from
 * which point StepApparatus repeats a channel that ends in Heal unless OnApparatusHit breaks it.
 * lightningHitTimer above zero means that a channel is running. The swordsman's death leads to
 * EndEvent.
 */
#include "modes/challenges/bosses/ls_cgm_tree_boss.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/hittable_crystal_script.h"
#include "camera_fx/lightning.h"
#include "camera_fx/pixel_snap.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/script_controller.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "modes/challenges/scalable_enemy.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr float POINT_DELAY = 2.5f;
constexpr float RUN_OFF_DELAY = 4;
// Counted from Event2, like the delay below it: the heroes get control back two seconds after he
// begins to draw.
constexpr float DRAW_DELAY = 1.5f;
constexpr float FIGHT_DELAY = 3.5f;
const Vec3 SECOND_PLAYER_OFFSET{-1, 0, -1};

}  // namespace

void LS_CGMTreeBoss::Describe(TypeInfo<LS_CGMTreeBoss>& type) {
    type.Inherits<CGMBossLevelScript>();
    type.Fields(MEMBER(encTarget), MEMBER(encounterAO), MEMBER(bossCC), MEMBER(swordSpine), MEMBER(swordHand),
                MEMBER(decoratedEnemies), MEMBER(Apparatus), MEMBER(apparatusPS), MEMBER(faintBoltTemplate),
                MEMBER(greenBoltTemplate), MEMBER(apparatusAudioSource), MEMBER(healingAC), MEMBER(brokenAC),
                MEMBER(crystalHittable), MEMBER(bossMusicIntro), MEMBER(bossMusic));
    type.Handlers(MEMBER(Event000), MEMBER(BeginEncounter), MEMBER(Event1), MEMBER(Event2),
                  MEMBER(BossAttachWpnEvent), MEMBER(OnApparatusHit), MEMBER(EndEvent));
}
REGISTER_COMPONENT(LS_CGMTreeBoss);

void LS_CGMTreeBoss::Validate() const {
    CGMBossLevelScript::Validate();
    // BeginEncounter calls the component without testing for it.
    if (!bossCC || !bossCC->GetComponent<ScalableEnemy>()) Complain("the swordsman must be a scaled enemy");
    if (!Apparatus || !encTarget) Complain("the grove needs its apparatus and the place the heroes walk to");
}

void LS_CGMTreeBoss::Event000() {
    CGMBossLevelScript::Event000();
    if (swordSpine) swordSpine->SetActive(true);
    if (swordHand) swordHand->SetActive(false);
    if (bossCC) bossCC->Object().SetActive(false);
    for (const Ref<ScriptController>& enemy : decoratedEnemies) {
        if (enemy) enemy->Object().SetActive(false);
    }
    // StepRunOff strikes men off the first list as they leave; this copy still knows them all when
    // they are to be destroyed.
    decoratedEnemies2 = decoratedEnemies;
    // The resting place round which OnStep shakes the apparatus, taken before anything has moved
    // it.
    if (Apparatus) initialPos = Apparatus->Position();
    if (apparatusPS) apparatusPS->Stop();
    if (apparatusAudioSource) apparatusAudioSource->Stop();
}

// Activates the swordsman, scales him and subscribes to his death, then starts the script in which
// the heroes walk up. Event1 counts their arrivals.
void LS_CGMTreeBoss::BeginEncounter() {
    if (!bossCC) return;
    bossCC->Object().SetActive(true);
    bossCC->TurnedRight = false;
    bossCC->GetComponent<ScalableEnemy>()->Recalc();
    bossCC->OnDie.Add(this, &LS_CGMTreeBoss::EndEvent);
    bossCC->ForcePlayAnimation("SwordsmanSpecialIdle");
    for (const Ref<ScriptController>& enemy : decoratedEnemies) {
        if (enemy) enemy->Object().SetActive(true);
    }
    if (encounterAO) encounterAO->Object().SetActive(false);
    LevelSettings::BeginScript(true);
    const Vec3 target = encTarget->LocalPosition();
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
        // Keeps two heroes from walking to the same spot: with the target at (5, 0, 2) the second
        // goes to (4, 0, 1).
        const Vec3 to = hero->PlayerID == 0 ? target : target + SECOND_PLAYER_OFFSET;
        hero->GetComponent<ScriptController>()->Goto(ScriptTarget::Goto, to, 1);
    }
}

// A hero has reached the swordsman; once all have, he points them out and his men run.
void LS_CGMTreeBoss::Event1() {
    // Lets just the last arrival through. With two players the first makes 1 and returns, the
    // second makes 2 and goes on; a further call would no longer match, so the scene can't start
    // twice.
    if (++arrived != Persistence::GetNumPlayers()) return;
    TimeEvent(POINT_DELAY, [this] {
        bossCC->ForcePlayAnimation("SwordsmanSpecialPoint");
        PlayBossMusic(bossMusicIntro, bossMusic);
    });
    TimeEvent(RUN_OFF_DELAY, [this] {
        // OnStep looks for men out of view only from now on.
        enemiesRunningAway = true;
        for (const Ref<ScriptController>& enemy : decoratedEnemies) {
            if (!enemy) continue;
            enemy->Goto(ScriptTarget::Runto, enemy->Object().LocalPosition() - Vec3(RUN_OFF, 0, 0));
        }
    });
}

void LS_CGMTreeBoss::Event2() {
    TimeEvent(DRAW_DELAY, [this] { bossCC->ForcePlayAnimation("SwordsmanSpecialDrawWpn"); });
    TimeEvent(FIGHT_DELAY, [this] {
        LevelSettings::EndScript();
        // Switches on the apparatus, and with it the effect of hits on it.
        finalEncounter = true;
    });
}

void LS_CGMTreeBoss::BossAttachWpnEvent() {
    if (swordSpine) swordSpine->SetActive(false);
    if (swordHand) swordHand->SetActive(true);
}

void LS_CGMTreeBoss::OnStep() {
    CGMBossLevelScript::OnStep();
    if (finalEncounter) StepApparatus();
    if (enemiesRunningAway) StepRunOff();
    if (apparatusShake && Apparatus) {
        const Vec3 jitter{Random::Range(-TREMBLE, TREMBLE), Random::Range(-TREMBLE, TREMBLE), 0};
        // The jitter is added to the resting place and not to the current position, so the
        // apparatus trembles on the spot and never wanders off.
        const Vec3 at = initialPos + jitter;
        Apparatus->SetPosition({PixelSnap::Floor(at.x), PixelSnap::Floor(at.y), at.z});
    }
}

// Waits until the last man is left of the view's edge, then destroys them together and starts the
// next scene. A man who no longer exists counts as gone, and an empty list passes straight
// through.
void LS_CGMTreeBoss::StepRunOff() {
    const auto rig = CameraParentBehavior::Instance;
    const float edge = (rig ? rig->Object().Position().x : 0) - OUT_OF_VIEW;
    std::erase_if(decoratedEnemies, [&](const Ref<ScriptController>& enemy) {
        return !enemy || enemy->Object().Position().x < edge;
    });
    if (!decoratedEnemies.empty()) return;
    for (const Ref<ScriptController>& enemy : decoratedEnemies2) {
        if (enemy) World::Destroy(&enemy->Object());
    }
    decoratedEnemies2.clear();
    // Cleared before Event2 so that the following steps don't come here and draw the sword again.
    enemiesRunningAway = false;
    Event2();
}

Vec3 LS_CGMTreeBoss::BoltStart() const {
    return Apparatus->LocalPosition() + Vec3(0, BOLT_HEIGHT, 0);
}

// Runs two countdowns: lightningTimer from one channel's start to the next, and lightningHitTimer
// to the end of the current one. Heal comes on the step that takes the latter to zero; after that
// the early return holds until a new channel starts.
void LS_CGMTreeBoss::StepApparatus() {
    lightningTimer -= Clock::STEP;
    if (lightningTimer < 0) StartChannel();
    // The bolt may have run out of life on its own; only one that is still there is steered.
    if (trackLightning && spawnedLightning && bossCC)
        MoveLightning(spawnedLightning, spawnedLightning->start, bossCC->Object().LocalPosition());
    if (lightningHitTimer <= 0) return;
    // Makes the crystal glow at intervals rather than on every step of the channel.
    crystalHitSpamTimer -= Clock::STEP;
    if (crystalHitSpamTimer < 0) {
        crystalHitSpamTimer = GLOW_INTERVAL;
        if (crystalHittable) crystalHittable->OnParentHit();
    }
    lightningHitTimer -= Clock::STEP;
    if (lightningHitTimer <= 0) Heal();
}

// The interval is set from start to start, so the heroes' pause is what remains after the channel.
// The faint bolt is given the channel's own length, which is shorter or longer by difficulty, and
// a leftover bolt is removed first.
void LS_CGMTreeBoss::StartChannel() {
    lightningTimer = CHANNEL_INTERVAL;
    lightningHitTimer =
        Persistence::GetDifficulty() == Difficulty::Hard ? CHANNEL_SECONDS_HARD : CHANNEL_SECONDS;
    RemoveLightning(spawnedLightning);
    spawnedLightning = SpawnLightning(faintBoltTemplate, {.start = BoltStart(),
                                                          .target = bossCC->Object().LocalPosition(),
                                                          .lifetime = lightningHitTimer,
                                                          .step = 0.6f,
                                                          .variation = 0.3f});
    if (apparatusPS) apparatusPS->Play();
    trackLightning = true;
    apparatusShake = true;
    if (apparatusAudioSource) apparatusAudioSource->Play();
}

void LS_CGMTreeBoss::Heal() {
    RemoveLightning(spawnedLightning);
    apparatusShake = trackLightning = false;
    if (apparatusPS) apparatusPS->Stop();
    if (apparatusAudioSource) apparatusAudioSource->Stop();
    LevelSettings::PlaySound(healingAC, 0.3f);
    // This bolt isn't kept in spawnedLightning: it lasts 0.2 seconds and is not steered after him.
    SpawnLightning(greenBoltTemplate, {.start = BoltStart(),
                                       .target = bossCC->Object().LocalPosition(),
                                       .lifetime = 0.2f,
                                       .step = 0.6f,
                                       .variation = 0.3f});
    // A unit of life on easy, and one more for each step harder.
    const int units = 1 + ToInt(Persistence::GetDifficulty()) - ToInt(Difficulty::Easy);
    // Scaled by his life multiplier, so that a heal is worth as much to a tougher swordsman. At
    // one step above easy, with a multiplier of 2, he gets 2 * 2 = 4 times G::LIFE_MULT.
    bossCC->Heal(RoundToInt(bossCC->LifeMultiplicator * G::LIFE_MULT * units), true);
    const auto heroes = PlayerSpawnpoint::GetExistingCharControllers();
    if (!heroes.empty()) heroes.front()->ForceSetLastTarget(bossCC);
}

void LS_CGMTreeBoss::OnApparatusHit() {
    // Between channels, and before the fight has begun, a hit on the apparatus changes nothing.
    if (!finalEncounter || lightningHitTimer <= 0) return;
    BreakChannel();
}

void LS_CGMTreeBoss::BreakChannel() {
    CameraParentBehavior::ShakeCamera(0.1f);
    trackLightning = false;
    // Below zero, so StepApparatus returns early and Heal never comes for this channel.
    // lightningTimer is left alone: breaking a channel doesn't delay the next one.
    lightningHitTimer = -1;
    apparatusShake = false;
    if (apparatusPS) apparatusPS->Stop();
    if (apparatusAudioSource) apparatusAudioSource->Stop();
    RemoveLightning(spawnedLightning);
    LevelSettings::PlaySound(brokenAC, 0.3f);
}

void LS_CGMTreeBoss::EndEvent() {
    // Unsubscribed first, so that a second report of his death can't end the stage again.
    if (bossCC) bossCC->OnDie.Remove(this, &LS_CGMTreeBoss::EndEvent);
    // Has to come before finalEncounter is cleared, since it tests that flag; it silences the
    // apparatus if he dies in the middle of a channel.
    if (finalEncounter && lightningHitTimer > 0) BreakChannel();
    finalEncounter = false;
    LevelSettings::BeginScript(false);
    BeginStageEnd();
}

Ref<GameObject> LS_CGMTreeBoss::Thing(std::string_view name) const {
    if (name == Fact::Apparatus) return Apparatus;
    return SceneFacts::Thing(name);
}

bool LS_CGMTreeBoss::Holds(std::string_view name) const {
    // The same two conditions under which OnApparatusHit breaks a channel, so the fact holds just
    // while a hit would count.
    if (name == Fact::Channelling) return finalEncounter && lightningHitTimer > 0 && Apparatus;
    return SceneFacts::Holds(name);
}
