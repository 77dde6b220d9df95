/*
 * Runs two set pieces on the ship. In the first, ChallengeEvent starts a watch in OnStep that
 * wakes listed enemies group by group and frees the waypoint when the last is dead. In the second,
 * the struck crystal brings in the boss, and arrivals and timers carry the scene through his rage
 * and the breaking deck to the fight. His death opens the popup that leads to the reward and the
 * way out. The script holds control from the crystal until Event510 hands it back.
 */
#include "levels/later/ls_level_ship.h"

#include "ai/ai_controller.h"
#include "ai/bosses/special_zuzodi_berserk.h"
#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "engine/audio/audio_source.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr float LOWERING_SECONDS = 1;
constexpr float HIS_WALK_IN = 9;
constexpr float FACE_THEM_AFTER = 0.5f;
constexpr float CRY_AFTER = 1.2f;
// These four delays count from the same moment, when the last hero is in place, and not from one
// another. He breaks the deck at 3 seconds and lands at 5.4, so 2.4 seconds lie between.
constexpr float RAGE_ON_AFTER = 1;
constexpr float BREAK_AFTER = 3;
constexpr float LAND_AFTER = 5.4f;
constexpr float RAGE_OFF_AFTER = 6.5f;
constexpr float FIGHT_AFTER_THE_FALL = 6;
constexpr float SHAKE = 0.2f;
constexpr int COINS = 50;
constexpr int COMPLETION_EXP = 200;
// Event numbers, each matched by the handler of that number: 499, 500, 510, 1001 and 1002.
constexpr int HIS_ARRIVAL = 499;
constexpr int HEROES_ARRIVAL = 500;
constexpr int THE_FIGHT = 510;
constexpr int REWARD = 1001;
constexpr int LEAVING = 1002;

// An empty reference counts as dead, so a gap in the list cannot hold up the challenge.
bool Alive(const Ref<CharController>& enemy) {
    return enemy && !enemy->IsDead();
}

}  // namespace

void LS_LevelShip::Describe(TypeInfo<LS_LevelShip>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(challengeEnemies), MEMBER(challengeWP), MEMBER(crystalHit), MEMBER(lastBoss),
                MEMBER(gotoPos), MEMBER(objsToDeactivate), MEMBER(objsToActivate), MEMBER(lastWP),
                MEMBER(lastWPTarget), MEMBER(floorBreakSound), MEMBER(landSound), MEMBER(daroSound),
                MEMBER(bossMusicIntro), MEMBER(bossMusic));
    type.Handlers(MEMBER(Event000), MEMBER(ChallengeEvent), MEMBER(OnUpperCrystalHit), MEMBER(Event499),
                  MEMBER(Event500), MEMBER(FloorHitEvent), MEMBER(Event510), MEMBER(EndEvent),
                  MEMBER(Event1001), MEMBER(Event1002));
}
REGISTER_COMPONENT(LS_LevelShip);

void LS_LevelShip::Validate() const {
    if (gotoPos.size() < 2) Complain("needs a place for each of two heroes in gotoPos");
    // Rage() hands out this component and Event500 uses it untested, hence the check here.
    if (!lastBoss || !lastBoss->GetComponent<Special_ZuzodiBerserk>())
        Complain("lastBoss must be a berserk mage");
    if (challengeEnemies.empty()) Complain("the challenge needs enemies");
}

void LS_LevelShip::OnCreate() {
    StoryScript::OnCreate();
    bersAnimationCinematicBreakFloor = Name("ZuzodiBerserk_cinematicBreakFloor");
    bersAnimationCinematicLand = Name("ZuzodiBerserk_cinematicLand");
}

void LS_LevelShip::OnStep() {
    StoryScript::OnStep();
    if (fallingSeq) LowerTheWaypoint();
    if (challengeActive) WatchTheChallenge();
}

void LS_LevelShip::LowerTheWaypoint() {
    fallTimer += Clock::STEP;
    const float share = std::clamp(fallTimer / LOWERING_SECONDS, 0.f, 1.f);
    Vec3 at = lastWP->LocalPosition();
    // Measured from the height saved at the start, which keeps the speed even. From 10 down to 4,
    // a quarter of a second gives 10 - 6 * 0.25 = 8.5.
    at.y = initialY + (lastWPTarget->LocalPosition().y - initialY) * share;
    lastWP->SetLocalPosition(at);
    if (share >= 1) fallingSeq = false;
}

// Enemies outside the list, such as the ones the heroes meet on the way, do not hold it back.
void LS_LevelShip::WatchTheChallenge() {
    if (currentChallengers.empty()) {
        if (!challengeEnemies.empty()) ReleaseGroup();
        return;
    }
    if (std::ranges::any_of(currentChallengers, Alive)) return;
    if (challengeEnemies.empty()) {
        challengeActive = false;
        challengeWP->ScriptBlocked = false;
        GUIDriver::BlinkGoSprite();
        return;
    }
    ReleaseGroup();
}

// A count that divides by three wakes one, other counts above one wake two. Seven dormant enemies
// come as 2, 2, 1 and 2; six come as 1, 2, 1 and 2.
int LS_LevelShip::GroupSize(int dormant) {
    if (dormant <= 0) return 0;
    // The last one comes alone: there is nobody left to wake with him.
    return dormant % 3 != 0 && dormant > 1 ? 2 : 1;
}

void LS_LevelShip::ReleaseGroup() {
    // Fixed before the loop, because every pass shortens the list that Dormant() counts.
    const int group = GroupSize(Dormant());
    for (int i = 0; i < group; ++i) {
        // Copied out before the erase, which would leave a reference to the front element
        // dangling.
        const Ref<CharController> enemy = challengeEnemies.front();
        challengeEnemies.erase(challengeEnemies.begin());
        currentChallengers.push_back(enemy);
        // An empty entry still uses up a place in its group, but there is nobody to wake or
        // register.
        if (!enemy) continue;
        // The enemy is woken by telling his brain that he has been hurt.
        if (const Ref<AIController> brain = enemy->GetComponent<AIController>())
            brain->ParentCharacterIsHurt();
        LevelSettings::RegisterSpawnedCharacter(enemy);
    }
}

void LS_LevelShip::Event000() {
    STANDARD_DIE_HANDLING();
}

void LS_LevelShip::ChallengeEvent() {
    challengeActive = true;
}

// The crystal calls him up from below, and he comes to see who rang.
void LS_LevelShip::OnUpperCrystalHit() {
    // The crystal can be struck again; only the first blow starts the scene.
    if (std::exchange(evtTriggered, true)) return;
    LevelSettings::PlaySound(crystalHit, 0.4f);
    LevelSettings::BeginScript(true);
    TimeEvent(FACE_THEM_AFTER, [this] {
        for (const Ref<CharController>& hero : Players()) hero->TurnedRight = false;
        PlayBossMusic(bossMusicIntro, bossMusic);
    });
    TimeEvent(CRY_AFTER, [this] {
        if (const Ref<AudioSource> voice = LevelSettings::GetVoiceAudioSource())
            voice->PlayOneShot(daroSound, 0.4f);
    });
    // He is hidden until now, so he is made active before the script takes him over and walks him
    // in.
    lastBoss->Object().SetActive(true);
    TakeControl(lastBoss);
    WalkTo(lastBoss, lastBoss->Object().LocalPosition() + Vec3(HIS_WALK_IN, 0, 0), HIS_ARRIVAL);
}

void LS_LevelShip::Event499() {
    const std::vector<Ref<CharController>> heroes = Players();
    // A hero without a place in gotoPos would not be sent and so would not report his arrival, and
    // Event500 would wait for him. That is why Validate asks for two places.
    for (size_t i = 0; i < heroes.size() && i < gotoPos.size(); ++i)
        WalkTo(heroes[i], gotoPos[i]->LocalPosition(), HEROES_ARRIVAL);
}

Ref<Special_ZuzodiBerserk> LS_LevelShip::Rage() const {
    return lastBoss->GetComponent<Special_ZuzodiBerserk>();
}

// Once they all stand and watch, he rages and brings the deck down.
void LS_LevelShip::Event500() {
    // Called once for each hero who arrives. With two heroes the first call stops at 1 and the
    // second goes on.
    if (++allInPlace != static_cast<int>(Players().size())) return;
    TimeEvent(RAGE_ON_AFTER, [this] { Rage()->SetRage(true); });
    TimeEvent(BREAK_AFTER, [this] { lastBoss->ForcePlayAnimation(bersAnimationCinematicBreakFloor); });
    TimeEvent(LAND_AFTER, [this] {
        lastBoss->ForcePlayAnimation(bersAnimationCinematicLand);
        LevelSettings::PlaySound(landSound, 0.6f);
    });
    TimeEvent(RAGE_OFF_AFTER, [this] { Rage()->SetRage(false); });
}

// His fists go through the planks, and everybody goes down with them.
void LS_LevelShip::FloorHitEvent() {
    LevelSettings::PlaySound(floorBreakSound, 0.3f);
    CameraParentBehavior::ShakeCamera(SHAKE);
    for (const Ref<GameObject>& intact : objsToDeactivate) intact->SetActive(false);
    for (const Ref<GameObject>& broken : objsToActivate) broken->SetActive(true);
    // The starting height and the timer are set before the flag, as LowerTheWaypoint reads both
    // from the next step on.
    initialY = lastWP->LocalPosition().y;
    fallTimer = 0;
    fallingSeq = true;
    for (const Ref<CharController>& hero : Players()) hero->ForceKnockdown(-1, 0);
    TimeEvent(FIGHT_AFTER_THE_FALL, THE_FIGHT);
}

void LS_LevelShip::Event510() {
    // His death is listened for only from here, just before the heroes get control back.
    lastBoss->OnDie.Add(this, &LS_LevelShip::EndEvent);
    LevelSettings::EndScript();
}

void LS_LevelShip::EndEvent() {
    lastBoss->OnDie.Remove(this, &LS_LevelShip::EndEvent);
    GUIDriver::OpenPopup(
        LocMID::MM_Popup_LevelShip,
        "You've defeated enemies on Imperial battleship. In its armory you've found something "
        "useful...",
        PopupType::AcceptOnly, &Object(), REWARD, NO_EVENT);
}

void LS_LevelShip::Event1001() {
    // Coins and reward wait for the popup to be accepted; Event1002 follows a second later.
    Persistence::AddMoney(COINS, false);
    RollRandomReward();
    TimeEvent(1, LEAVING);
}

void LS_LevelShip::Event1002() {
    CompleteLevel(COMPLETION_EXP);
    LevelSettings::FinishLevelG();
}
