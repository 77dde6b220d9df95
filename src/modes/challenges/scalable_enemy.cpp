/*
 * Works out an enemy's level, experience, life, armour and shields from one base level, and runs
 * the special of an elite. In a challenge OnStart does the sizing; SetElite rolls a special, sizes
 * the enemy again and begins to listen for wounds. A wound may queue BeginSpecial with the AI,
 * OnStep then counts the special down, and EndSpecial finishes it. The rolled special and the two
 * timers are the state these steps share.
 */
#include "modes/challenges/scalable_enemy.h"

#include "core/g.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/qarn_resources.h"
#include "engine/base/random.h"
#include "items/level_exp.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/challenges/in_challenges.h"

namespace {

constexpr int ELITE_LEVELS = 6;
constexpr int MAX_BARS = 6;
// In percent: the draw runs from 0 to 99.
constexpr int SPECIAL_CHANCE = 75;

/// Life as bars of `size` hundreds of points each.
struct LifeBars {
    int count;
    int size;

    int Units() const { return count * size; }
};

// Converts before dividing, so 5 over 2 is 2.5 and not 2.
float Ratio(int a, int b) {
    return static_cast<float>(a) / static_cast<float>(b);
}

// Widens the bars until at most six are needed and drops the remainder. From size 1, 20 units pass
// 20 and 10 bars and stop at 6 bars of 3, which is 18 units.
LifeBars SmallBars(int units, int smallestSize) {
    int size = smallestSize;
    while (units / size > MAX_BARS) ++size;
    return {units / size, size};
}

// Takes the count of bars whose rounded size misses the total by least; on a tie the smaller count
// wins. 9 units give 3 bars of 3. 7 units miss by 1 with each count, so 2 is taken, and the size
// rounds up to 4: 8 units in all.
LifeBars LargeBars(int units) {
    const int count = std::ranges::min(
        {2, 3, 4}, {}, [units](int k) { return std::abs(units - k * RoundToInt(Ratio(units, k))); });
    // At least 1, because 0 units would otherwise lead to a division by zero below.
    const int size = std::max(1, CeilToInt(Ratio(units, count)));
    return {RoundToInt(Ratio(units, size)), size};
}

/// About a thirtieth of what the level takes, in steps of 30.
int RollExperience(int level) {
    // For a level that takes 10000 points this is 11.1 steps, so the enemy gives 330 or 360 with
    // even odds.
    const float steps = Ratio(LevelExp::GetExpForLvl(level), 30) / 30;
    return 30 * (Random::Range(0, 2) == 1 ? FloorToInt(steps) : CeilToInt(steps));
}

}  // namespace

void ScalableEnemy::Describe(TypeInfo<ScalableEnemy>& type) {
    type.Fields(MEMBER(DebugLevel), MEMBER(LevelOffset), MEMBER(LifeFor30Level), MEMBER(TryToMinimizeHealth),
                MEMBER(ShieldsPer10Lives), MEMBER(ArmorPer10Lives), MEMBER(Elite), MEMBER(EliteVisuals));
    type.Handlers(MEMBER(OnBeheaded));
}
REGISTER_COMPONENT(ScalableEnemy);

void ScalableEnemy::OnCreate() {
    EnemyBehaviour::OnCreate();
    myCC->OnDie.Add(this, &ScalableEnemy::OnDead);
}

void ScalableEnemy::OnStart() {
    if (InChallenges()) RecalcInternal();
}

void ScalableEnemy::Recalc() {
    // A negative value makes RecalcInternal read the tier again; called alone, it keeps the base
    // level found earlier.
    DebugLevel = -100;
    RecalcInternal();
}

void ScalableEnemy::RecalcInternal() {
    if (DebugLevel < 0) DebugLevel = LevelSettings::Instance->LevelTier + LevelOffset;
    // The elite's extra levels stay out of DebugLevel, or each recalculation would add them once
    // more.
    const int level = DebugLevel + (Elite ? ELITE_LEVELS : 0);
    for (const Ref<GameObject>& visual : EliteVisuals) visual->SetActive(Elite);
    myCC->CalculatedLevel = level;
    myCC->Exp = RollExperience(level);

    const int units = CeilToInt(CGM::CalculateLevelMultiplier(level) * LifeFor30Level * (Elite ? 1.5f : 1));
    LifeBars bars = TryToMinimizeHealth ? LargeBars(units) : SmallBars(units, 1);
    if (LevelSettings::IsChallenge(CGMChallenges::EnemiesDoubleTough)) {
        // Half as much life again, with bars no smaller than before: 18 units in bars of 3 become
        // 27, which takes 6 bars of 4, or 24 units.
        bars = SmallBars(RoundToInt(static_cast<float>(bars.Units()) * 1.5f), bars.size);
    }
    // Current life is set along with the maximum, so a recalculation also heals the enemy fully.
    myCC->CurrentLife = myCC->MaxLife = bars.Units() * G::LIFE_MULT;
    myCC->LifeMultiplicator = static_cast<float>(bars.size);
    SetProtection(bars.Units(), bars.size);

    if (!Elite) return;
    // Guard works through this chance alone; BeginSpecial has no branch for it.
    if (specRoll == Special::Guard) myCC->CalculatedChanceToBlock = 15;
    using enum CharacterEffectImmunity;
    myCC->effectsImmunities |= Fire | Poison | Electrocuted | Blind | Possess;
}

void ScalableEnemy::SetProtection(int units, int barSize) {
    float armour = ArmorPer10Lives;
    float shields = Elite ? std::max(3.f, 2 * ShieldsPer10Lives) : ShieldsPer10Lives;
    // Both are rates per 10 units of life. Above 10 together they are scaled down in proportion: 8
    // and 12 become 4 and 6.
    if (armour + shields > 10) {
        const float factor = 10 / (armour + shields);
        armour = Round(armour * factor);
        shields = Round(shields * factor);
    }
    const auto wholeBars = [&](float rate) {
        // Cut down to whole bars: a rate of 3 on 24 units gives 7, and with bars of 4 that leaves
        // 4.
        return FloorToInt(rate * static_cast<float>(units) / 10) / barSize * barSize;
    };
    myCC->ArmorPoints = wholeBars(armour);
    myCC->ShieldPoints = wholeBars(shields);
}

void ScalableEnemy::SetElite() {
    Elite = true;
    specRoll = static_cast<Special>(Random::Range(0, ToInt(Special::COUNT)));
    if (!spawnedAura) {
        const auto aura = static_cast<LibFX>(ToInt(LibFX::EliteAuraBlue) + ToInt(specRoll));
        spawnedAura = World::Instantiate(QarnResources::GetFX(aura), &Object());
    }
    // Has to follow the two assignments above, since it reads both Elite and the rolled special.
    RecalcInternal();
    myCC->OnReceiveDmg.Add(this, &ScalableEnemy::ReceiveDmg);
}

void ScalableEnemy::ReceiveDmg(int wasHealth, int newHealth, bool, bool dead) {
    const bool provoked = Random::Range(0, 100) < SPECIAL_CHANCE;
    if (!provoked || specialQueued || specTimer > 0 || newHealth >= wasHealth || dead) return;
    // The cooldown starts only in BeginSpecial, so until the AI gets there this flag keeps further
    // wounds from queuing a second special.
    specialQueued = true;
    myAI->ScheduleAction([this] { BeginSpecial(); });
}

void ScalableEnemy::BeginSpecial() {
    specialQueued = false;
    if (TakesStance()) {
        QarnResources::PlaySound(LibSoundEffect::ElectricityCrackle, 0.1f);
        myCC->ApplyCharFX(CharFX::Bluelit);
        PlaySpecial("MagicStance");
        myCC->InvulnerableEvent(Invulnerability::BlocksHits);
        myCC->TurnedRight = true;
        rageTimer = STANCE_SECONDS;
        // Both timers start together, so 11.5 seconds lie between the end of the stance and the
        // next special; after a rage it is 7.
        specTimer = 13;
    } else if (specRoll == Special::Rage) {
        myCC->Enrage();
        PlaySpecial("RandomBoss-Enrage");
        rageTimer = 8;
        specTimer = 15;
    }
}

void ScalableEnemy::OnStep() {
    specTimer -= Clock::STEP;
    if (rageTimer <= 0) return;
    const float before = std::exchange(rageTimer, rageTimer - Clock::STEP);
    if (TakesStance()) {
        myCC->DisableControlEvent();
        // Compares the time before and after this step, so the cast starts exactly once, in the
        // step that crosses the mark.
        if (before > CAST_SECONDS && rageTimer <= CAST_SECONDS) myCC->ForcePlayAnimation("MagicStanceCast");
    }
    if (rageTimer <= 0) EndSpecial();
}

// The cast's clip gives control and vulnerability back.
void ScalableEnemy::EndSpecial() {
    if (!TakesStance()) return myCC->DisableRage();
    myCC->StopCharFX();
    const bool nova = specRoll == Special::Nova;
    // The distance to the ground is taken off, so the effect starts just above the floor even if
    // the caster is in the air. The nova appears at the caster, the train 10 units to the right of
    // the camera.
    Vec3 place = Object().LocalPosition() + Axis::Up * ((nova ? 0.1f : 0.5f) - myCC->GetDistToGround());
    if (!nova) place.x = CameraX() + 10;
    World::Instantiate(QarnResources::GetFX(nova ? LibFX::MagicNova : LibFX::MagicTrain),
                       LevelSettings::SPT())
        ->SetLocalPosition(place);
}

void ScalableEnemy::OnDead() {
    World::Destroy(spawnedAura);
    myCC->OnDie.Remove(this, &ScalableEnemy::OnDead);
    myCC->OnReceiveDmg.Remove(this, &ScalableEnemy::ReceiveDmg);
}

void ScalableEnemy::OnBeheaded(Ref<GameObject> newHead) {
    if (!Elite || !newHead) return;
    for (const Ref<GameObject>& visual : EliteVisuals) {
        // Found by name: a crown whose object is not called something with "Crown" in it stays
        // with the body.
        if (visual->name.find("Crown") != std::string::npos) visual->SetParent(newHead);
    }
}
