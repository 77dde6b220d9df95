/*
 * Drives a boss fight as a loop of timed events and countdowns. EncounterEvent walks the heroes in
 * and leads to Event5, which forms the golem and hands the mage to his AI. OnReceiveDmg, at zero
 * health, breaks the golem and sends him to the column, where TeleportEvent starts the countdown
 * that OnStep works off. AnnouncePath and CustomLevelEventA give the warning and the strike, until
 * ReturnToFight leads back to Event5. OnUpperCrystalHit leaves the loop for Event10 and the
 * stage's end. The flags encounterActive and gameEnded decide which blows count and which steps
 * still run.
 */
#include "modes/challenges/bosses/ls_cgm_ship_boss.h"

#include "ai/ai_controller.h"
#include "ai/bosses/special_vererud.h"
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/fx_lightning_effect.h"
#include "camera_fx/hittable_crystal_script.h"
#include "camera_fx/lightning.h"
#include "camera_fx/magic_hit.h"
#include "camera_fx/special_animation_ghost.h"
#include "characters/clip_overrides.h"
#include "characters/framerater.h"
#include "characters/inclined_physics.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/script_controller.h"
#include "core/props/special_cart_victim.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "players/player_spawnpoint.h"

namespace {

// OnStep gives the effect again while encounterActive holds, so this length never decides when the
// light goes out during the fight; TeleportEvent takes it off.
constexpr float BLUELIT_SECONDS = 100;
constexpr float ENCOUNTER_TURN = 2;
constexpr float ENCOUNTER_FORMING = 1.5f;
constexpr float SECOND_PLAYER_BEHIND = 1.5f;
constexpr float HAND_BOLT_SECONDS = 3;
constexpr float REINFORCEMENT_BOLT_HEIGHT = 15;
// Both delays count from the blow that empties the golem, so the mage floats for one second before
// he teleports.
constexpr float BROKEN_FLOAT = 0.5f;
constexpr float BROKEN_TELEPORT = 1.5f;
/// Beside the column, up in the air, where he calls the paths.
const Vec3 BESIDE_COLUMN{-1.6f, 3.5f, 0};
constexpr float RETURN_FORMING = 3;
constexpr float DEATH_DELAY = 5;
constexpr float DYING_SECONDS = 3;
constexpr float DEATH_BOLT_LENGTH = 14.5f;
constexpr float FLEEING_DISTANCE = 25;
const Name CAST_STATE = "Special_ZuzodiCastv3";
const Name GROUND_CAST_STATE = "ZuzodiCastGround";
const Name DEATH_STATE = "Special_ZuzodiIdleDeath";
// Clip numbers of the rig refCarVic, which plays the golem's coming together and falling apart.
constexpr int ASSEMBLE_CLIP = 0;
constexpr int COLLAPSE_CLIP = 1;
// Values of the ghost's Switch: the golem's poses come from the mage while he fights, and from the
// rig while a clip assembles or collapses it.
constexpr int FOLLOW_MAGE = 0;
constexpr int FOLLOW_RIG = 1;

// The order matters twice in AnnouncePath: it indexes the array of point lists, and Right minus Up
// gives Down and the other way round (3 - 1 = 2, 3 - 2 = 1).
enum Paths { Left, Up, Down, Right };

}  // namespace

void LS_CGMShipBoss::Describe(TypeInfo<LS_CGMShipBoss>& type) {
    type.Inherits<CGMBossLevelScript>();
    type.Fields(MEMBER(bossMusicIntro), MEMBER(bossMusic), MEMBER(golemRender), MEMBER(golemSword),
                MEMBER(golemMageCC), MEMBER(blockCollider), MEMBER(targA), MEMBER(fxLightningSubtle),
                MEMBER(fxLightningActual), MEMBER(columnCenter), MEMBER(mageIdleFly), MEMBER(mageIdleKnight),
                MEMBER(refCarVic), MEMBER(animGhost), MEMBER(crystalShield), MEMBER(golemDestroyedSFX),
                MEMBER(crystalHitSFX), MEMBER(lightningHit), MEMBER(crystalObj), MEMBER(crystalHittable),
                MEMBER(golemCenterTeleportPoint), MEMBER(golemPS), MEMBER(pointsLeft), MEMBER(pointsUp),
                MEMBER(pointsDown), MEMBER(pointsRight), MEMBER(scalableSceletons), MEMBER(scalableGolems),
                MEMBER(golemStart), MEMBER(golemEnd));
    type.Handlers(MEMBER(Event000), MEMBER(EncounterEvent), MEMBER(Event5), MEMBER(TeleportEvent),
                  MEMBER(CustomLevelEventA), MEMBER(OnUpperCrystalHit), MEMBER(Event10), MEMBER(EndEvent));
}
REGISTER_COMPONENT(LS_CGMShipBoss);

void LS_CGMShipBoss::Validate() const {
    CGMBossLevelScript::Validate();
    // OnStart takes this component from the mage, and both teleports set their destination on it
    // without a test.
    if (!golemMageCC || !golemMageCC->GetComponent<Special_Vererud>()) Complain("the mage must be a Vererud");
    // Event5 and OnReceiveDmg use the rig and the ghost without testing them, so a scene that
    // lacks either must be caught here.
    if (!golemRender || !animGhost || !refCarVic) Complain("the golem needs its body, its ghost and its rig");
    if (!crystalObj || !columnCenter || !golemCenterTeleportPoint) Complain("the column needs its crystal");
    // AnnouncePath picks at random from these lists and does not look whether one is empty.
    if (pointsLeft.empty() || pointsUp.empty() || pointsDown.empty() || pointsRight.empty())
        Complain("each way of the lightning paths needs a point");
}

// Bolts and teleport destinations are given in the level's own space, and their positions come
// through here. The search for victims in CustomLevelEventA works with world positions instead, so
// the two must not be mixed.
Vec3 LS_CGMShipBoss::LocalOf(const GameObject& object) const {
    return LevelPositionOf(object);
}

void LS_CGMShipBoss::OnStart() {
    CGMBossLevelScript::OnStart();
    if (!golemMageCC || !golemRender) return;
    // Without a mage or a golem body the method has already returned, and this stays unset.
    golemMageZuzodiScript = golemMageCC->GetComponent<Special_Vererud>();
    golemBody = DissolvingBody(golemRender->Object());
    // Before the first forming there is no golem to see.
    golemTimer = golemStart;
    golemBody.SetDissolve(golemTimer);
    IdleHash = "Idle";
    TeleportHash = "Teleport";
    if (golemSword) golemSword->SetActive(false);
    if (crystalShield) crystalShield->SetActive(false);
    if (golemPS) golemPS->Stop();
}

void LS_CGMShipBoss::Event000() {
    CGMBossLevelScript::Event000();
    if (!golemMageCC) return;
    // Hooks the ghost to the mage's frame changes, so that the golem's pose is brought up to date
    // at the same moments as his.
    if (const auto framerater = golemMageCC->Object().GetComponentInChildren<Framerater>();
        framerater && animGhost)
        framerater->OnTrailUpdated.Add(animGhost.Get(), &SpecialAnimationGhost::ForcedUpdate);
    golemMageCC->CalculatedLevel = LevelSettings::Instance->LevelTier;
    RecalcGolemHealth();
}

// The multiplier is rounded up to whole units, and a unit is worth three G::LIFE_MULT of life. A
// multiplier of 1.2 gives 2 units; with the double tough challenge 2 * 1.5 makes 3, so the golem
// has 9 * G::LIFE_MULT of life and 9 shield points. CurrentLife is filled as well, so calling this
// in mid-fight heals him fully.
void LS_CGMShipBoss::RecalcGolemHealth() {
    float units = std::ceil(LevelSettings::GetLevelMultiplier());
    if (LevelSettings::IsChallenge(CGMChallenges::EnemiesDoubleTough)) units = std::ceil(units * 1.5f);
    CharController& mage = *golemMageCC;
    mage.MaxLife = RoundToInt(units) * G::LIFE_MULT * 3;
    mage.LifeMultiplicator = units;
    mage.CurrentLife = mage.MaxLife;
    mage.ShieldPoints = mage.MaxLife / G::LIFE_MULT;
}

// Lifts the mage from the zero that broke the golem to one plain unit without shields. The level's
// multiplier plays no part until RecalcGolemHealth runs again at the next forming.
void LS_CGMShipBoss::RecalcHumanHealth() {
    CharController& mage = *golemMageCC;
    mage.MaxLife = G::LIFE_MULT;
    mage.LifeMultiplicator = 1;
    mage.CurrentLife = mage.MaxLife;
    mage.ShieldPoints = 0;
}

// Switches the two controllers against each other, so that the AI and a script never steer the
// mage together.
void LS_CGMShipBoss::Puppet(bool scripted) {
    golemMageCC->myAIController->SetEnabled(!scripted);
    golemMageCC->GetComponent<ScriptController>()->SetEnabled(scripted);
}

// Starts the scripted opening and subscribes the two damage handlers, which stay for the whole
// fight. The mage turns after 2 seconds and Event5 follows 1.5 later; with the 8 seconds of
// forming, the heroes get control back after about 11.5.
void LS_CGMShipBoss::EncounterEvent() {
    if (!golemMageCC) return;
    LevelSettings::BeginScript(true);
    PlayBossMusic(bossMusicIntro, bossMusic);
    golemMageCC->OnReceiveHit.Add(this, &LS_CGMShipBoss::OnMageHit);
    golemMageCC->OnReceiveDmg.Add(this, &LS_CGMShipBoss::OnReceiveDmg);
    const float x = LocalOf(*targA).x;
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
        Vec3 to = hero->Object().LocalPosition();
        // Only x is replaced, so a hero keeps his own depth on the deck. With targA at x 10 the
        // first player goes to 10 and the other to 8.5.
        to.x = hero->PlayerID == 0 ? x : x - SECOND_PLAYER_BEHIND;
        hero->GetComponent<ScriptController>()->Goto(ScriptTarget::Goto, to);
    }
    TimeEvent(ENCOUNTER_TURN, [this] {
        golemMageCC->TurnedRight = false;
        TimeEvent(ENCOUNTER_FORMING, 5);
    });
}

// The golem takes every blow for him, and nobody sees him stagger.
bool LS_CGMShipBoss::OnMageHit(Ref<CharController>, int, int, int, float, HitFlags, HitReaction& reaction) {
    reaction = HitReaction::Blocked;
    return false;
}

// The mage draws on the column and the golem forms round him.
void LS_CGMShipBoss::Event5() {
    // A forming that was queued before the end must not raise a new golem round a dying mage.
    if (gameEnded) return;
    CharController& mage = *golemMageCC;
    refCarVic->ManualPlay(ASSEMBLE_CLIP);
    animGhost->Switch = FOLLOW_RIG;
    mage.ForcePlayAnimation(CAST_STATE);
    QarnResources::PlaySound(LibSoundEffect::ElectricityCrackle, 0.2f);
    StartHandsTracking();
    if (golemPS) golemPS->Play();
    mage.AddEffect(CharacterEffect::Bluelit, true, BLUELIT_SECONDS);
    // The floating state switched off his collider and gravity; the golem needs both to stand on
    // the deck.
    StopFloating();
    mage.ForceAnimationOverride(ClipSlot::Idle, mageIdleKnight);
    golemDir = 1;
    // Starts from fully dissolved, whatever value the last collapse had reached.
    golemTimer = golemStart;

    // cycle counts the formings begun before this one: the first sees 0 and calls nobody, the
    // second sees 1, the third 2. From the fourth on neither test matches, so no group is called
    // twice.
    if (cycle == 1) StrikeReinforcements(scalableSceletons);
    if (cycle == 2) StrikeReinforcements(scalableGolems);
    ++cycle;

    // The hand bolts and the assembling clip give way to the golem proper here, three seconds
    // before it can be hurt. From encounterActive on, blows on the crystal do nothing and the blue
    // light is renewed.
    TimeEvent(FORMING_CAST, [this] {
        StopHandsTracking();
        if (golemSword) golemSword->SetActive(true);
        animGhost->Switch = FOLLOW_MAGE;
        if (crystalShield) crystalShield->SetActive(true);
        crystalObj->reactAsBlocked = true;
        encounterActive = true;
        if (golemPS) golemPS->Stop();
    });
    TimeEvent(FORMING_DONE, [this] {
        // Besides sparing a dying mage his new health, this keeps the EndScript below from closing
        // the script that OnUpperCrystalHit has begun.
        if (gameEnded) return;
        RecalcGolemHealth();
        if (blockCollider) blockCollider->SetActive(false);
        golemMageCC->CantBeAttacked = false;
        // Cancels the invulnerability that OnStep has been renewing. The flag must fall along with
        // it, or the next step would grant it again.
        golemMageCC->InvulnerableEvent(0);
        golemInvulnerable = false;
        Puppet(false);
        // Only the first forming runs inside the script from EncounterEvent; later ones come in
        // mid-fight and find none to end.
        if (LevelSettings::IsScriptActive()) LevelSettings::EndScript();
    });
}

// Wakes a group that waited inactive in the scene, tells the level about its characters and drops
// a bolt on each fighter. Empty entries are skipped, and the thunder sounds once for the whole
// group.
void LS_CGMShipBoss::StrikeReinforcements(const std::vector<Ref<GameObject>>& group) {
    for (const Ref<GameObject>& fighter : group) {
        if (!fighter) continue;
        fighter->SetActive(true);
        if (const auto character = fighter->GetComponent<CharController>())
            LevelSettings::RegisterSpawnedCharacter(character);
        const Vec3 at = LocalOf(*fighter);
        SpawnLightning(fxLightningActual, {.start = at,
                                           .target = at + Vec3(0, REINFORCEMENT_BOLT_HEIGHT, 0),
                                           .lifetime = 0.5f,
                                           .step = 0.8f,
                                           .variation = 0.2f});
    }
    LevelSettings::PlaySound(lightningHit, 0.2f);
}

// Draws a faint bolt from each hand to the column. The lists hands and lightnings run in parallel,
// and a socket that isn't found is left out of both, so that an index means the same hand in
// OnStep. Event5 and AnnouncePath both call this.
void LS_CGMShipBoss::StartHandsTracking() {
    hands.clear();
    lightnings.clear();
    const Vec3 column = LocalOf(*columnCenter);
    for (const char* socket : {"LeftHandSocket", "RightWpnSocket"}) {
        const Ref<GameObject> hand = golemMageCC->Object().FindDescendant(socket);
        if (!hand) continue;
        hands.push_back(hand);
        lightnings.push_back(SpawnLightning(fxLightningSubtle, {.start = LocalOf(*hand),
                                                                .target = column,
                                                                .lifetime = HAND_BOLT_SECONDS,
                                                                .step = 0.4f,
                                                                .variation = 0.2f}));
    }
    HandsTracking = true;
}

// Lets go of the bolts without removing them; they burn out by their own lifetime.
void LS_CGMShipBoss::StopHandsTracking() {
    HandsTracking = false;
    lightnings.clear();
}

// Every report but the one that empties the golem is only a blow taken.
void LS_CGMShipBoss::OnReceiveDmg(int, int newHealth, bool, bool) {
    // encounterActive keeps the weak mage beside the column from being broken a second time.
    if (newHealth != 0 || !encounterActive) return;
    CharController& mage = *golemMageCC;
    // Stays set through the whole crystal stage, until TeleportEvent has him back at the centre.
    mage.CantBeAttacked = true;
    animGhost->Switch = FOLLOW_RIG;
    refCarVic->ManualPlay(COLLAPSE_CLIP);
    if (golemSword) golemSword->SetActive(false);
    golemDir = -1;
    mage.ForcePlayAnimation("Hurt0");
    Puppet(true);
    LevelSettings::PlaySound(golemDestroyedSFX, 0.2f);

    TimeEvent(BROKEN_FLOAT, [this] {
        CharController& mage = *golemMageCC;
        mage.ForceAnimationOverride(ClipSlot::Idle, mageIdleFly);
        mage.ForcePlayAnimation(IdleHash);
        // StopFloating undoes these three settings; a change to one place needs the same change in
        // the other.
        mage.capsCollider->SetEnabled(false);
        mage.physComp->LevitateEffect = true;
        mage.physComp->ForceDisableGravity();
    });
    TimeEvent(BROKEN_TELEPORT, [this] {
        // The destination has to be in place before the animation starts, since the teleport it
        // plays reads the override. TeleportEvent then takes over on arrival.
        golemMageZuzodiScript->fullTeleportOverrideEnable = true;
        golemMageZuzodiScript->fullTeleportOverride = LocalOf(*columnCenter) + BESIDE_COLUMN;
        golemMageCC->ForcePlayAnimation(TeleportHash);
        RecalcHumanHealth();
    });
}

// Weak, he hangs in the air by his own magic; with it gone he stands, or falls, like anyone else.
void LS_CGMShipBoss::StopFloating() {
    CharController& mage = *golemMageCC;
    mage.capsCollider->SetEnabled(true);
    mage.physComp->LevitateEffect = false;
    mage.physComp->EnableGravity();
}

void LS_CGMShipBoss::TeleportEvent(int id) {
    // Both teleports of the cycle report with the same id, and tpBack tells them apart:
    // ReturnToFight sets it, while the way to the column leaves it false.
    if (id != 5 || !golemMageCC) return;
    CharController& mage = *golemMageCC;
    if (tpBack) {
        // Back at the centre, for the next golem.
        tpBack = false;
        StopFloating();
        mage.CantBeAttacked = false;
        // He can be attacked again but takes no harm: OnStep renews the invulnerability until the
        // forming is done.
        golemInvulnerable = true;
        return;
    }
    // At the column.
    encounterActive = false;
    if (crystalShield) crystalShield->SetActive(false);
    crystalObj->reactAsBlocked = false;
    // encounterActive is already false at this point; otherwise the next step would put the light
    // straight back.
    mage.RemoveEffect(CharacterEffect::Bluelit);
    mage.TurnedRight = false;
    // StepCrystalStage counts down before it tests, hence the one extra. Paths come 4, 9 and 14
    // seconds after arrival, as the stage falls to 3, 2 and 1; at 19 it reaches 0 and he goes
    // back.
    crystalStageTimer = FIRST_PATH;
    crystalStage = PATHS + 1;
}

void LS_CGMShipBoss::OnStep() {
    CGMBossLevelScript::OnStep();
    StepDissolve();
    if (HandsTracking) {
        // The bolts live shorter than the cast that steers them.
        for (size_t i = 0; i < lightnings.size() && i < hands.size(); ++i) {
            // The target is passed on unchanged, so the bolt stays fixed to the column while its
            // start follows the hand.
            if (lightnings[i] && hands[i])
                MoveLightning(lightnings[i], LocalOf(*hands[i]), lightnings[i]->target);
        }
        if (crystalHittable) crystalHittable->OnParentHit();
    }
    if (golemMageCC && !gameEnded) {
        if (encounterActive) golemMageCC->AddEffect(CharacterEffect::Bluelit, true, BLUELIT_SECONDS);
        if (golemInvulnerable) golemMageCC->InvulnerableEvent(2);
    }
    if (crystalStageTimer > 0 && !gameEnded) StepCrystalStage();
}

// Moves the threshold down to form and up to dissolve, clamps it at the end and stops. With the
// default range from 2 to -1, forming takes 3 / 0.7, about 4.3 seconds, which fits inside
// FORMING_CAST; dissolving takes 3 / 1.1, about 2.7.
void LS_CGMShipBoss::StepDissolve() {
    if (golemDir == 0) return;
    const float rate = golemDir > 0 ? FORMING_RATE : DISSOLVING_RATE;
    golemTimer -= Clock::STEP * static_cast<float>(golemDir) * rate;
    if (golemDir > 0 && golemTimer <= golemEnd) {
        golemDir = 0;
        golemTimer = golemEnd;
        if (golemSword) golemSword->SetActive(true);
    } else if (golemDir < 0 && golemTimer >= golemStart) {
        golemDir = 0;
        golemTimer = golemStart;
        if (golemSword) golemSword->SetActive(false);
    }
}

// The mage's own dissolve as he teleports reaches the golem's body too; the golem's threshold is written
// last.
void LS_CGMShipBoss::OnLateFrame() {
    CGMBossLevelScript::OnLateFrame();
    golemBody.SetDissolve(golemTimer);
    // The bones follow his, but the way he faces is his model's own turn.
    if (!golemMageCC || !golemRender) return;
    const Ref<GameObject> model = golemMageCC->Object().FindChild("Model");
    if (!model) return;
    if (const Ref<GameObject> body = golemRender->Object().Parent())
        body->SetLocalRotation(model->LocalRotation());
    // The rig turns too, because the golem takes its poses from it while a clip plays.
    if (refCarVic) refCarVic->Object().SetLocalRotation(model->LocalRotation());
}

// When the last path has had its time, the timer is left at or below zero, so OnStep stops calling
// this until the next arrival at the column.
void LS_CGMShipBoss::StepCrystalStage() {
    crystalStageTimer -= Clock::STEP;
    if (crystalStageTimer > 0) return;
    if (--crystalStage < 1) return ReturnToFight();
    crystalStageTimer = PATH_INTERVAL;
    AnnouncePath();
}

void LS_CGMShipBoss::AnnouncePath() {
    StartHandsTracking();
    golemMageCC->ForcePlayAnimation(GROUND_CAST_STATE);
    QarnResources::PlaySound(LibSoundEffect::ElectricityCrackleShort, 0.1f);

    const std::array<const std::vector<Ref<GameObject>>*, 4> ways{&pointsLeft, &pointsUp, &pointsDown,
                                                                  &pointsRight};
    // Each draw sets whether the path goes up or down first on its stretch, and Right - a gives
    // the opposite way. With a = Up and b = Down the path runs Left, Up, Down, Right, Down, Up,
    // Right.
    const int a = Random::Range(Up, Right);
    const int b = Random::Range(Up, Right);
    std::vector<Ref<GameObject>> path;
    for (const int way : {int(Left), a, Right - a, int(Right), b, Right - b, int(Right)})
        path.push_back(Random::Pick(*ways[way]));

    const auto warning = World::Instantiate(fxLightningSubtle, LevelSettings::SPT());
    const auto bolt = warning->GetComponent<FXLightningEffect>();
    bolt->usePoints = true;
    bolt->points = path;
    bolt->UpdatePositions();
    // Kept for CustomLevelEventA, which must strike exactly where the warning was shown. The
    // warning lasts 2.4 seconds and the next path is 5 away, so two warnings never overlap.
    currentPoints = bolt->points;
    bolt->lifetime = 2.4f;
    bolt->variation = 0.2f;
    bolt->step = 1.5f;
}

// The real bolt follows the warning's path, and hits everyone it touches once.
void LS_CGMShipBoss::CustomLevelEventA() {
    StopHandsTracking();
    // No path has been announced yet, or it has no stretch between two points to strike along.
    if (currentPoints.size() < 2) return;
    const auto strike = World::Instantiate(fxLightningActual, LevelSettings::SPT());
    const auto bolt = strike->GetComponent<FXLightningEffect>();
    bolt->usePoints = true;
    bolt->points = currentPoints;
    bolt->lifetime = 0.5f;
    bolt->variation = 0.2f;
    bolt->step = 1.5f;

    LevelSettings::PlaySound(lightningHit, 0.35f);
    // Stretches share their end points, so a hero standing near one is found twice. Gathering the
    // victims first makes sure the damage is dealt once to each.
    std::vector<Ref<CharController>> struck;
    for (size_t i = 0; i + 1 < currentPoints.size(); ++i) {
        // A point that has gone takes both stretches that touch it out of the search.
        if (!currentPoints[i] || !currentPoints[i + 1]) continue;
        for (const Ref<CharController>& victim : MagicHit::VictimsBetween(
                 currentPoints[i]->Position(), currentPoints[i + 1]->Position(), STRIKE_RADIUS)) {
            if (std::ranges::find(struck, victim) == struck.end()) struck.push_back(victim);
        }
    }
    const float rootX = LevelSettings::SPT()->Position().x;
    // The direction comes from the victim's side of the level's root: 3 to the right of it gives
    // Sign(-3), which is -1.
    for (const Ref<CharController>& victim : struck)
        MagicHit::Deal(*victim, Sign(rootX - victim->Object().Position().x));
}

void LS_CGMShipBoss::ReturnToFight() {
    // Must be set before the teleport, or TeleportEvent would take his arrival for one at the
    // column and open the crystal again.
    tpBack = true;
    golemMageZuzodiScript->fullTeleportOverrideEnable = true;
    golemMageZuzodiScript->fullTeleportOverride = LocalOf(*golemCenterTeleportPoint);
    golemMageCC->ForcePlayAnimation(TeleportHash);
    if (crystalShield) crystalShield->SetActive(true);
    crystalObj->reactAsBlocked = true;
    // Closes the crystal at once, three seconds before the new forming begins.
    encounterActive = true;
    TimeEvent(RETURN_FORMING, 5);
}

void LS_CGMShipBoss::OnUpperCrystalHit() {
    LevelSettings::PlaySound(crystalHitSFX, 0.2f);
    // Once it has broken, further blows must not start his death again.
    if (encounterActive || gameEnded || !crystalObj) return;
    // Ten blows take about one G::LIFE_MULT. Nothing in this class refills the crystal, so damage
    // carries over from one crystal stage to the next.
    crystalObj->CurrentHealth -= RoundToInt(G::LIFE_MULT * CRYSTAL_DAMAGE_SHARE);
    if (crystalObj->CurrentHealth > 0) return;

    LevelSettings::BeginScript(true);
    encounterActive = false;
    gameEnded = true;
    // Stops the countdown so that no further path or return is started.
    crystalStageTimer = -1;
    crystalStage = -1;
    golemDir = -1;
    golemTimer = golemEnd;
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
        hero->CantBeAttacked = true;
    // Both timers hold their own copy of this lambda, so it outlives the method. The tremors come
    // at 1 and 3.5 seconds, ahead of Event10 at 5.
    const auto tremor = [this](float volume) {
        if (crystalHittable) crystalHittable->OnParentHit();
        CameraParentBehavior::ShakeCamera(0.6f);
        LevelSettings::PlaySound(lightningHit, volume);
    };
    TimeEvent(1, [tremor] { tremor(0.2f); });
    TimeEvent(3.5f, [tremor] { tremor(0.25f); });
    TimeEvent(DEATH_DELAY, 10);
}

// The column's power goes back through him.
void LS_CGMShipBoss::Event10() {
    CharController& mage = *golemMageCC;
    Puppet(true);
    // The column's power was all that held him up beside it: he drops as he dies.
    StopFloating();
    mage.ForcePlayAnimation(DEATH_STATE);
    mage.DeathScream(false);
    CameraParentBehavior::ShakeCamera(0.2f);
    LevelSettings::PlaySound(lightningHit, 0.5f);
    const Vec3 from = LocalOf(*columnCenter);
    const Vec3 toward = LocalOf(mage.Object()) - from;
    // The bolt goes through him and on: at BESIDE_COLUMN he is about 3.85 from the column's centre
    // (1.6 aside, 3.5 up), far less than its length of 14.5.
    SpawnLightning(fxLightningActual, {.start = from,
                                       .target = from + Normalized(toward) * DEATH_BOLT_LENGTH,
                                       .lifetime = 1,
                                       .step = 0.4f,
                                       .variation = 0.2f});
    for (const auto* group : {&scalableSceletons, &scalableGolems}) {
        for (const Ref<GameObject>& fighter : *group) {
            const auto character = fighter ? fighter->GetComponent<CharController>() : nullptr;
            // Reinforcements that were never called are still inactive and stay where they are;
            // the living ones run off to the left.
            if (!character || character->IsDead() || !fighter->ActiveInHierarchy()) continue;
            Vec3 away = character->Object().LocalPosition();
            away.x -= FLEEING_DISTANCE;
            character->GetComponent<ScriptController>()->Goto(ScriptTarget::Runto, away);
        }
    }
    TimeEvent(DYING_SECONDS, [this] { EndEvent(); });
}

void LS_CGMShipBoss::EndEvent() {
    BeginStageEnd();
}

Ref<GameObject> LS_CGMShipBoss::Thing(std::string_view name) const {
    if (name == Fact::Crystal) return crystalObj ? &crystalObj->Object() : nullptr;
    return SceneFacts::Thing(name);
}

bool LS_CGMShipBoss::Holds(std::string_view name) const {
    // The timer is what marks the crystal stage. encounterActive alone would not do, as it is also
    // false before the first forming.
    if (name == Fact::CrystalOpen)
        return crystalObj && !encounterActive && !gameEnded && crystalStageTimer > 0;
    return SceneFacts::Holds(name);
}
