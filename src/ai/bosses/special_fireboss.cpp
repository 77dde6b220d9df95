/*
 * Runs the boss from three event hooks and a per-step update. Damage sheds parts by the life units
 * lost, a weighted draw may swap a superstrike for a grenade, tackle or flight, and OnStep lifts
 * the boss until it can hand over to the level script. The number of parts shed is shared state:
 * it decides which attacks are open and, at three, starts the encounter flight.
 */
#include "ai/bosses/special_fireboss.h"

#include "characters/inclined_physics.h"
#include "core/g.h"
#include "core/level_events.h"
#include "core/level_settings.h"
#include "engine/base/random.h"
#include "modes/challenges/cgm_challenges.h"

namespace {

constexpr int LIFE_UNITS = 5;
constexpr int SHOTS_UNTIL_JAM = 4;
constexpr int PARTS_LOST_AT_ENCOUNTER = 3;
constexpr float CLIMB_SPEED = 7.5f;
constexpr float OUT_OF_SIGHT_HEIGHT = 13;

}  // namespace

void Special_Fireboss::Describe(TypeInfo<Special_Fireboss>& type) {
    type.Fields(MEMBER(partsToHide), MEMBER(looseParts), MEMBER(backHandles), MEMBER(ballonFirestream));
    type.Handlers(MEMBER(CustomEventInt));
}
REGISTER_COMPONENT(Special_Fireboss);

void Special_Fireboss::Validate() const {
    // ShedPart uses one index for both lists.
    if (looseParts.size() != partsToHide.size()) Complain("needs one of looseParts for each of partsToHide");
}

void Special_Fireboss::OnStart() {
    myAI->OnSuperStrike.Add(this, &Special_Fireboss::SuperStrike);
    myCC->OnReceiveDmg.Add(this, &Special_Fireboss::OnReceiveDmg);
    myCC->OnReceiveHit.Add(
        this, [this](Ref<CharController>, int, int, int, float attackDir, HitFlags, HitReaction& reaction) {
            // Kept for ShedPart, because the damage event carries no direction.
            lastAttackDir = attackDir;
            reaction = HitReaction::Blocked;
            return false;
        });

    // A level multiplier of 1 gives 5 after rounding up, and the tough challenge then makes it
    // ceil(7.5) = 8.
    float unitSize = std::ceil(LevelSettings::GetLevelMultiplier() * 4.5f);
    if (LevelSettings::IsChallenge(CGMChallenges::EnemiesDoubleTough)) unitSize = std::ceil(unitSize * 1.5f);
    myCC->LifeMultiplicator = unitSize;
    myCC->CurrentLife = myCC->MaxLife = RoundToInt(unitSize) * G::LIFE_MULT * LIFE_UNITS;
    myCC->CalculatedLevel = LevelSettings::Instance->LevelTier;
}

void Special_Fireboss::OnStep() {
    if (isFlying) {
        Object().SetPosition(Object().Position() + Object().Up() * (CLIMB_SPEED * Clock::STEP));
        // The height is checked in the local frame, and clearing isFlying below sends the event
        // once per flight.
        if (Object().LocalPosition().y > OUT_OF_SIGHT_HEIGHT) {
            SendToLevel(curFlyType == Flight::Encounter ? "BombardEncounterEvent" : "BombardEvent");
            isFlying = false;
        }
    }
    if (gunFires >= SHOTS_UNTIL_JAM) {
        // Cleared at once, so one jam schedules one repair.
        gunFires = 0;
        myAI->ScheduleAction([this] { PlaySpecial("FirebossFixingGun"); });
    }
}

int Special_Fireboss::SuperStrike(int attackID, float distX, float) {
    if (!myCC->CanPerformAction()) return attackID;
    // A zero weight drops its choice. At distance 8 with one part lost and others left, 0-39 is a
    // shot, 40-79 a grenade and 80-99 a flight; at distance 3, 40-89 is a tackle and 90-109 a
    // flight. With no parts left, a near request is always a shot.
    const int shot = 40;
    const int grenade = distX > GRENADE_DISTANCE ? 40 : 0;
    const int tackle = distX <= GRENADE_DISTANCE && PartsRemain() ? 50 : 0;
    const int flight = PartsRemain() && currentDismantle > 0 ? 20 : 0;

    const int roll = Random::Range(0, shot + grenade + tackle + flight);
    if (roll < shot) {
        ++gunFires;
        return attackID;
    }
    if (roll < shot + grenade) {
        myCC->ForcePlayAnimation(currentDismantle <= 1 ? Name("FirebossFireGrenade")
                                                       : Name("FirebossFireGrenadeX3"));
    } else if (roll < shot + grenade + tackle) {
        myCC->ForcePlayAnimation("FirebossTackle");
    } else {
        InitFlyingSequence();
    }
    return StrikeAnswer::Cancel;
}

void Special_Fireboss::InitFlyingSequence() {
    myCC->InvulnerableEvent(Invulnerability::BlocksHits);
    myCC->DisableControlEvent();
    isFlying = true;
    // The climb in OnStep sets the position directly, so the physics component is switched off
    // first.
    myCC->physComp->Disable = true;
    ballonFirestream->SetActive(true);
}

void Special_Fireboss::LandAnimation() {
    myCC->ForcePlayAnimation("FirebossSpecialLand");
    // Back to the default, so the encounter event stays tied to one flight.
    curFlyType = Flight::Bombardment;
}

void Special_Fireboss::CustomEventInt(int id) {
    if (id == 1 || id == 2) ballonFirestream->SetActive(id == 1);
    if (id == 3) myCC->SetStatus(CharStatus::Tackle, true);
    if (id == 4) myCC->SetStatus(CharStatus::None);
}

int Special_Fireboss::HealthLost() const {
    const int unit = myCC->LifeUnit();
    // A partly filled unit counts as left. With units of 100 and 350 of 500 life, that is 3 + 1
    // left and 1 lost.
    const int unitsLeft = myCC->CurrentLife / unit + (myCC->CurrentLife % unit != 0);
    return std::max(0, myCC->MaxLife / unit - unitsLeft);
}

void Special_Fireboss::OnReceiveDmg(int wasHealth, int newHealth, bool, bool dead) {
    if (dead) {
        myCC->ImmuneToHurtfallStatus = myCC->ImmuneToHurtStatus = false;
        // Blows and burns go on landing on the body, and the stage must end only once.
        if (wasHealth > 0) SendToLevel("EndEvent");
        return;
    }
    // The first blow sheds nothing; the next catches up.
    if (wasHealth == myCC->MaxLife) return;

    const int lost = HealthLost();
    Log::Debug(" Health lost {}, was {} now {}, curDis {}, pth {}", lost, wasHealth, newHealth,
               currentDismantle, partsToHide.size());
    const int before = currentDismantle;
    while (PartsRemain() && currentDismantle < lost) ShedPart();
    // Comparing with `before` keeps later blows at three parts from starting the flight again.
    if (currentDismantle != before && currentDismantle == PARTS_LOST_AT_ENCOUNTER) {
        curFlyType = Flight::Encounter;
        InitFlyingSequence();
    }
}

void Special_Fireboss::ShedPart() {
    // Counted first, so that PartsRemain below already leaves this part out.
    const int index = currentDismantle++;
    const Ref<GameObject> part = partsToHide.at(index);
    const Ref<InclinedPhysics> loose =
        World::Instantiate(looseParts.at(index), part->Position(), part->Rotation(), LevelSettings::SPT())
            ->GetComponent<InclinedPhysics>();
    // An attack direction of 1 throws the part towards negative x, and -1 the other way.
    loose->AddForce({-10 * lastAttackDir, 5, 0});
    loose->AddTorque({0, 900 * lastAttackDir, 150});
    part->SetActive(false);
    if (PartsRemain()) return;
    for (const Ref<GameObject>& handle : backHandles) handle->SetActive(false);
}
