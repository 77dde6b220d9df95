#include "levels/later/ls_zeru01_5.h"

#include "camera_fx/background_camera.h"
#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"

namespace {

/// The background camera starts well on and travels a little further, so that the battle on the plain
/// stands behind the duels.
constexpr float BACKGROUND_START_SHIFT = 45;
constexpr float BACKGROUND_END_SHIFT = 56;

constexpr float OPENING_DELAY = 1;
/// How far each side marches in before the pairs form.
constexpr float SOLDIERS_MARCH = 8;
constexpr float HEROES_STEP_BACK_DELAY = 0.2f;
/// Player 2 watches a little to the left of player 1, and nearer.
constexpr float SECOND_PLAYER_STEP = 0.4f;
constexpr float TURN_DELAY = 0.1f;
constexpr float FRIENDS_DELAY = 2;
constexpr float PAIRING_DELAY = 3;
/// Each pair meets three quarters of the way over, near where the Empire's soldiers stopped.
constexpr float MEETING_SHARE = 0.75f;
constexpr float DUELS_DELAY = 2;
constexpr float RUN_DELAY = 10;
constexpr float BLOCKER_DELAY = 0.2f;

constexpr int ENEMY_BACK_EVENT = 5000;
constexpr int FRIEND_BACK_EVENT = 5100;

}  // namespace

void LS_Zeru01_5::Describe(TypeInfo<LS_Zeru01_5>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(tentObj), MEMBER(footsoliders), MEMBER(ourFighters), MEMBER(encounterWP),
                MEMBER(chasmBlocker));
    type.Handlers(MEMBER(Event000), MEMBER(Event1), MEMBER(DownEvent), MEMBER(EncounterEvent),
                  MEMBER(Event99), MEMBER(Event100), MEMBER(Event101), MEMBER(Event102), MEMBER(Event5000),
                  MEMBER(Event5001), MEMBER(Event5002), MEMBER(Event5003), MEMBER(Event5100),
                  MEMBER(Event5101), MEMBER(Event5102), MEMBER(Event5103), MEMBER(Event103), MEMBER(Event104),
                  MEMBER(FinalWPEvent));
}
REGISTER_COMPONENT(LS_Zeru01_5);

void LS_Zeru01_5::Validate() const {
    if (footsoliders.size() != ourFighters.size())
        Complain(fmt::format("pairs {} soldiers with {} warriors", footsoliders.size(), ourFighters.size()));
    if (ourFighters.size() > MAX_PAIRS) Complain(fmt::format("has more than {} duel pairs", MAX_PAIRS));
    if (!encounterWP || !tentObj || !chasmBlocker) Complain("needs encounterWP, tentObj and chasmBlocker");
}

void LS_Zeru01_5::OnStep() {
    StoryScript::OnStep();
    StepDuels();
    StepFinalWaypoint();
}

void LS_Zeru01_5::OnBackgroundLoaded(Ref<BackgroundCamera> camera) {
    camera->startPos.x += BACKGROUND_START_SHIFT;
    camera->endPos.x += BACKGROUND_END_SHIFT;
}

// The heroes walk out of the gate's shadow onto the plain.
void LS_Zeru01_5::Event000() {
    STANDARD_DIE_HANDLING();
    LevelSettings::BeginScript(true);
    TimeEvent(OPENING_DELAY, [this] {
        allInPlace = 0;
        for (const Ref<CharController>& hero : Players())
            WalkTo(hero, hero->Object().LocalPosition() + Vec3(OPENING_WALK, 0, 0), 1);
    });
}

void LS_Zeru01_5::Event1() {
    if (++allInPlace != static_cast<int>(Players().size())) return;
    allInPlace = 0;
    LevelSettings::EndScript();
}

// Down by the Fissure's edge nothing of the plain is seen any more.
void LS_Zeru01_5::DownEvent() {
    tentObj->SetActive(false);
    LevelSettings::UnloadBackground();
}

float LS_Zeru01_5::EncounterX() const {
    return LevelPositionOf(encounterWP->Object()).x;
}

// The Empire's soldiers come on, and the heroes are held back from the fight that is not theirs.
void LS_Zeru01_5::EncounterEvent() {
    LevelSettings::BeginScript(true);
    for (const Ref<CharController>& hero : Players()) hero->InvulnerableEvent(Invulnerability::IgnoresHits);
    for (const Ref<ScriptController>& soldier : footsoliders) {
        soldier->Object().SetActive(true);
        TakeControl(soldier);
        WalkTo(soldier, soldier->Object().LocalPosition() + Vec3(-SOLDIERS_MARCH, 0, 0), 100);
    }
    TimeEvent(HEROES_STEP_BACK_DELAY, [this] {
        const std::vector<Ref<CharController>> heroes = Players();
        for (size_t id = 0; id < heroes.size(); ++id) {
            const float place = static_cast<float>(id);
            RunTo(heroes[id], {EncounterX() - SECOND_PLAYER_STEP * place, 0, WATCHING_DEPTH - place}, 99);
        }
    });
}

// Never reset, so that a second gathering would leave the heroes as they stand.
void LS_Zeru01_5::Event99() {
    if (++playersInPlace != static_cast<int>(Players().size())) return;
    TimeEvent(TURN_DELAY, [] {
        for (const Ref<CharController>& hero : Players()) Puppet(hero)->Rotate(1);
    });
}

void LS_Zeru01_5::Event100() {
    if (++allInPlace != static_cast<int>(footsoliders.size())) return;
    allInPlace = 0;
    TimeEvent(FRIENDS_DELAY, 101);
}

// The city's warriors run out to meet them.
void LS_Zeru01_5::Event101() {
    for (const Ref<ScriptController>& friend_ : ourFighters) {
        friend_->Object().SetActive(true);
        TakeControl(friend_);
        RunTo(friend_, friend_->Object().LocalPosition() + Vec3(SOLDIERS_MARCH, 0, 0));
    }
    TimeEvent(PAIRING_DELAY, 102);
}

void LS_Zeru01_5::Event102() {
    allInPlace = 0;
    for (size_t i = 0; i < ourFighters.size(); ++i) {
        enctimers.push_back(EXCHANGE_INTERVAL);
        encReady.push_back(0);
    }
    for (size_t i = 0; i < ourFighters.size(); ++i) {
        const Vec3 from = ourFighters[i]->Object().LocalPosition();
        const Vec3 to = footsoliders.at(i)->Object().LocalPosition();
        const Vec3 meeting = from + MEETING_SHARE * (to - from);
        targPos.push_back(meeting);
        RunTo(ourFighters[i], meeting + Vec3(-HALF_GAP, 0, 0));
        WalkTo(footsoliders[i], meeting + Vec3(HALF_GAP, 0, 0));
    }
    TimeEvent(DUELS_DELAY, [this] { encounterActive = true; });
    TimeEvent(RUN_DELAY, 103);
}

void LS_Zeru01_5::Returned(size_t pair, Returning flag) {
    if (pair < encReady.size()) encReady[pair] &= ~static_cast<unsigned>(flag);
}

void LS_Zeru01_5::StepDuels() {
    if (!encounterActive) return;
    for (size_t i = 0; i < ourFighters.size(); ++i) StepDuel(i);
}

// A fighter driven from his place walks back to it, and his pair waits for him.
void LS_Zeru01_5::StepDuel(size_t pair) {
    const Vec3 meeting = targPos.at(pair);
    const Ref<ScriptController>& enemy = footsoliders.at(pair);
    const Ref<ScriptController>& friend_ = ourFighters[pair];
    if (std::abs(meeting.x + HALF_GAP - enemy->Object().LocalPosition().x) > PLACE_SLACK) {
        WalkTo(enemy, meeting + Vec3(HALF_GAP, 0, 0), ENEMY_BACK_EVENT + static_cast<int>(pair));
        encReady[pair] |= EnemyReturning;
    }
    if (std::abs(meeting.x - HALF_GAP - friend_->Object().LocalPosition().x) > PLACE_SLACK) {
        WalkTo(friend_, meeting + Vec3(-HALF_GAP, 0, 0), FRIEND_BACK_EVENT + static_cast<int>(pair));
        encReady[pair] |= FriendReturning;
    }
    if (encReady[pair] != 0) return;
    friend_->Rotate(1);
    enemy->Rotate(-1);
    enctimers[pair] += Clock::STEP;
    if (enctimers[pair] <= EXCHANGE_INTERVAL) return;
    enctimers[pair] = 0;
    Exchange(pair);
}

void LS_Zeru01_5::Exchange(size_t pair) {
    const Ref<ScriptController>& enemy = footsoliders[pair];
    const Ref<ScriptController>& friend_ = ourFighters[pair];
    if (Random::Range(0, 2) == 1) {
        friend_->Strike(Random::Range(0, 2) == 1 ? AttackId::Strike4 : AttackId::Strike1);
        return;
    }
    enemy->Strike(AttackId::Strike1);
    if (Random::Range(0, 2) == 1) {
        friend_->Dodge();
    } else {
        friend_->Block();
    }
}

// The heroes break away along the back of the field while the duels go on, and the camera races after them.
void LS_Zeru01_5::Event103() {
    encounterWP->ScriptBlocked = false;
    allInPlace = 0;
    CameraParentBehavior& camera = *CameraParentBehavior::Instance;
    oldCamSpeed = camera.CamSpeedX;
    camera.CamSpeedX = RUN_CAMERA_SPEED;
    const std::vector<Ref<CharController>> heroes = Players();
    for (size_t id = 0; id < heroes.size(); ++id)
        RunTo(heroes[id], {EncounterX() + RUN_PAST, 0, RUNNING_DEPTH - static_cast<float>(id)}, 104);
}

void LS_Zeru01_5::Event104() {
    if (++allInPlace != static_cast<int>(Players().size())) return;
    encounterActive = false;
    for (const Ref<ScriptController>& soldier : footsoliders) soldier->Object().SetActive(false);
    for (const Ref<ScriptController>& friend_ : ourFighters) friend_->Object().SetActive(false);
    CameraParentBehavior& camera = *CameraParentBehavior::Instance;
    camera.CamSpeedX = oldCamSpeed;
    for (const Ref<CharController>& hero : Players()) hero->InvulnerableEvent(Invulnerability::None);
    LevelSettings::EndScript();
}

// Crystals close the road behind the heroes, and the bridge's last guards must be faced.
void LS_Zeru01_5::FinalWPEvent() {
    TimeEvent(BLOCKER_DELAY, [this] {
        finalEvent = true;
        chasmBlocker->SetActive(true);
    });
}

void LS_Zeru01_5::StepFinalWaypoint() {
    if (!finalEvent || LevelSettings::AnyAlive()) return;
    finalEvent = false;
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}
