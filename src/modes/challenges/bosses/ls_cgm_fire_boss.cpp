/*
 * Alternates the boss between the ground and the sky, with meteors falling while he is away.
 * EncounterEvent starts the first descent; BombardEvent and BombardEncounterEvent hide him and set
 * the meteor count, and when StepBombardment has used that up, ReturnOverAHero starts the next
 * descent. Each descent runs through StepDescent and ends in Land, which treats the first one
 * differently. OnStep is driven by bossMoving and `bombardment`, and EndEvent hands over to the
 * stage end of the base class.
 */
#include "modes/challenges/bosses/ls_cgm_fire_boss.h"

#include "ai/ai_controller.h"
#include "ai/bosses/special_fireboss.h"
#include "camera_fx/camera_parent_behavior.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "core/objects/script_controller.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/base/random.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr float LANDING_SHAKE = 0.4f;
constexpr float FIRST_LANDING_PAUSE = 1;
/// A meteor's template stands at the height it falls from.
constexpr float METEOR_DROP = 5;

}  // namespace

void LS_CGMFireBoss::Describe(TypeInfo<LS_CGMFireBoss>& type) {
    type.Inherits<CGMBossLevelScript>();
    type.Fields(MEMBER(toDeactivateWP), MEMBER(bossMusicIntro), MEMBER(bossMusic), MEMBER(meteorTemplate),
                MEMBER(boss), MEMBER(enemiesEncounter));
    type.Handlers(MEMBER(EventDeactivate), MEMBER(EncounterEvent), MEMBER(BombardEvent),
                  MEMBER(BombardEncounterEvent), MEMBER(EndEvent));
}
REGISTER_COMPONENT(LS_CGMFireBoss);

void LS_CGMFireBoss::Validate() const {
    CGMBossLevelScript::Validate();
    // The encounter and the landing use this component without a check, so a boss lacking it has
    // to be reported here.
    if (!boss || !boss->GetComponent<Special_Fireboss>()) Complain("the boss must be the Pyromancer");
    if (!meteorTemplate) Complain("the bombardment needs its meteor");
}

void LS_CGMFireBoss::OnStart() {
    CGMBossLevelScript::OnStart();
    // Without a boss the four references stay unset; EncounterEvent and ReturnOverAHero turn back
    // in that case, so they start no descent that would use them.
    if (!boss) return;
    fboss = boss->GetComponent<Special_Fireboss>();
    bossAI = boss->GetComponent<AIController>();
    bossSC = boss->GetComponent<ScriptController>();
    bossPhys = boss->GetComponent<InclinedPhysics>();
}

void LS_CGMFireBoss::OnStep() {
    CGMBossLevelScript::OnStep();
    if (bossMoving) StepDescent();
    // Both 0 and -1 mean that no bombardment is running.
    if (bombardment >= 1) StepBombardment();
}

void LS_CGMFireBoss::EventDeactivate() {
    for (const Ref<GameObject>& object : toDeactivateWP) {
        if (object) object->SetActive(false);
    }
}

void LS_CGMFireBoss::EncounterEvent() {
    if (!boss) return;
    LevelSettings::BeginScript(true);
    bossAI->SetEnabled(false);
    bossSC->SetEnabled(true);
    PlayBossMusic(bossMusicIntro, bossMusic);
    boss->Object().SetActive(true);
    fboss->ballonFirestream->SetActive(true);
    bossPhys->Disable = true;
    bossMoving = true;
}

// He comes down in his own frame, which faces the players' way: his z is the level's x.
void LS_CGMFireBoss::StepDescent() {
    GameObject& body = boss->Object();
    const float dt = Clock::STEP;
    // From x = 110 the drift needs 10 / 4 = 2.5 seconds to reach the edge, and he sinks 11.25
    // units meanwhile.
    const float drift = body.LocalPosition().x > ARENA_EDGE ? -DRIFT_SPEED * dt : 0;
    body.SetPosition(body.TransformPoint({0, -DESCENT_SPEED * dt, drift}));
    if (boss->IsGrounded()) Land();
}

void LS_CGMFireBoss::Land() {
    bossMoving = false;
    bossPhys->Disable = false;
    fboss->ballonFirestream->SetActive(false);
    CameraParentBehavior::ShakeCamera(LANDING_SHAKE);
    fboss->LandAnimation();
    // The first landing ends the script that EncounterEvent began, and skips the two boss events
    // that later landings run.
    if (initialLanding) {
        TimeEvent(FIRST_LANDING_PAUSE, [this] {
            LevelSettings::EndScript();
            initialLanding = false;
        });
        return;
    }
    boss->InvulnerableEvent(0);
    boss->EnableControlEvent();
}

void LS_CGMFireBoss::BombardEvent() {
    if (boss) boss->Object().SetActive(false);
    bombardment = METEORS_PER_FLIGHT;
    bombardmentTimer = currentBombardmentDelay = METEOR_DELAY;
}

void LS_CGMFireBoss::BombardEncounterEvent() {
    if (boss) boss->Object().SetActive(false);
    currentBombardmentDelay = bombardmentTimer = ENCOUNTER_METEOR_DELAY;
    bombardment = UNTIL_CLEAR;
    for (const Ref<GameObject>& soldier : enemiesEncounter) {
        if (!soldier) continue;
        soldier->SetActive(true);
        // Registered with the level because the end of this bombardment hangs on
        // LevelSettings::AnyAlive().
        if (const auto fighter = soldier->GetComponent<CharController>())
            LevelSettings::RegisterSpawnedCharacter(fighter);
    }
}

void LS_CGMFireBoss::StepBombardment() {
    bombardmentTimer -= Clock::STEP;
    if (bombardmentTimer > 0) return;
    // A flight of 5 reaches 0 with its fifth meteor, 12.5 seconds in, and the return follows 1.5
    // seconds later. UNTIL_CLEAR is not counted down: AnyAlive is asked when a meteor is due, so
    // one more still falls after the soldiers are beaten.
    if (bombardment < UNTIL_CLEAR) {
        --bombardment;
    } else if (!LevelSettings::AnyAlive()) {
        bombardment = -1;
    }
    bombardmentTimer = currentBombardmentDelay;
    // The template's own placement is where it falls; it comes down from above that.
    const auto meteor = World::Instantiate(meteorTemplate, LevelSettings::SPT());
    meteor->SetPosition(meteor->Position() - meteor->Up() * METEOR_DROP);
    if (bombardment <= 0) TimeEvent(RETURN_DELAY, [this] { ReturnOverAHero(); });
}

void LS_CGMFireBoss::ReturnOverAHero() {
    if (!boss) return;
    const auto hero = PlayerSpawnpoint::GetPlayerCC(Random::Range(0, Persistence::GetNumPlayers()));
    if (hero) {
        const Vec3 over = hero->Object().LocalPosition();
        const Vec3 own = boss->Object().LocalPosition();
        // He keeps his own height: a hero at (12, 0, 3) and a boss at (40, 30, 5) give (12, 30,
        // 3). Without a hero he comes down where he was.
        boss->Object().SetLocalPosition({over.x, own.y, over.z});
    }
    boss->Object().SetActive(true);
    bossMoving = true;
}

void LS_CGMFireBoss::EndEvent() {
    LevelSettings::BeginScript(false);
    BeginStageEnd();
}

Ref<GameObject> LS_CGMFireBoss::Thing(std::string_view name) const {
    if (name == Fact::Boss) return boss ? &boss->Object() : nullptr;
    return SceneFacts::Thing(name);
}

int LS_CGMFireBoss::Count(std::string_view name) const {
    // This is the raw counter: 256 while the soldiers are being fought, -1 once they are beaten.
    if (name == Fact::Bombardment) return bombardment;
    return SceneFacts::Count(name);
}
