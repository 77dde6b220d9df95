/*
 * Switches the mage between calm and rage. OnStart saves his calm pace, glow colour and light
 * strength, and hooks up the blow that calls SetRage(true). SetRage changes pace, defences, AI
 * settings and lightning together, and OnStep counts the rage down and calls it again to end it.
 * OnStart has to run before any SetRage, since the calm pace put back would otherwise be all
 * zeros.
 */
#include "ai/bosses/special_zuzodi_berserk.h"

#include "core/g.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace {

// The lightning should last as long as the rage, so its own duration is made too long to matter
// and RemoveLightnings ends it.
constexpr float UNTIL_REMOVED = 9999999;
constexpr int RAGE_BEGINS_EFFECT = 1;
constexpr int RAGE_ENDS_EFFECT = 2;

// Values are paired with these fields by index alone, so the order has to match that of ragingPace
// in SetRage.
constexpr std::array<float CharTraits::*, 8> PACE_FIELDS{
    &CharTraits::AttackSpeedMultiplier1, &CharTraits::AttackSpeedMultiplier2,
    &CharTraits::AttackSpeedMultiplier3, &CharTraits::AttackSpeedMultiplier4,
    &CharTraits::AttackSpeedMultiplier5, &CharTraits::BlockSpeedMultiplier1,
    &CharTraits::BlockSpeedMultiplier2,  &CharTraits::TimeToAttack};

LightningShape Between(const std::array<Ref<GameObject>, 2>& nodes) {
    return {LevelPositionOf(*nodes[1]), LevelPositionOf(*nodes[0]), UNTIL_REMOVED, 0.2f, 0.15f};
}

}  // namespace

void Special_ZuzodiBerserk::Describe(TypeInfo<Special_ZuzodiBerserk>& type) {
    type.Fields(MEMBER(newAtkSpeed1), MEMBER(newAtkSpeed2), MEMBER(newAtkSpeed3), MEMBER(newAtkSpeed4),
                MEMBER(newAtkSpeed5), MEMBER(newBlkSpeed1), MEMBER(newBlkSpeed2), MEMBER(newTimeToAttack),
                MEMBER(rageTime), MEMBER(rageLight), MEMBER(lightningFX), MEMBER(nodesLeftHand),
                MEMBER(nodesRightHand), MEMBER(auraOn), MEMBER(auraOff));
}
REGISTER_COMPONENT(Special_ZuzodiBerserk);

void Special_ZuzodiBerserk::OnStart() {
    ShieldWhile([this] { return rageMode; });
    // Blocks alternate: the first answers None, the second Block2, the third None again.
    myCC->OnPerformBlock.Add(
        this, [this](int) { return ++blockCounter % 2 == 0 ? AttackId::Block2 : AttackId::None; });
    myCC->OnReceiveDmg.Add(this, [this](int wasHealth, int, bool lifePassed, bool dead) {
        // A blow that finds him at full life starts no rage, however much it takes.
        if (!dead && lifePassed && wasHealth != myCC->MaxLife) SetRage(true);
    });

    for (size_t i = 0; i < PACE_FIELDS.size(); ++i) calmPace[i] = (*myCC).*PACE_FIELDS[i];
    emissiveMulOrig = myCC->GetSubjMaterials().at(0)->GetMaterial().GetColor("_EmissiveMul");
    oldIntensity = rageLight->Intensity;
    SetGlow(0);
}

void Special_ZuzodiBerserk::OnStep() {
    if (rageMode) {
        for (const auto& [lightning, nodes] : {std::pair(spawnedLightnings[0], nodesLeftHand),
                                               std::pair(spawnedLightnings[1], nodesRightHand)}) {
            // Only the two ends are used here; the duration and the other settings were fixed when
            // the lightning was spawned.
            const LightningShape shape = Between(nodes);
            MoveLightning(lightning, shape.start, shape.target);
        }
        rageTimer += Clock::STEP;
        if (rageTimer > rageTime) SetRage(false);
    }
    const float wanted = rageMode ? 1 : 0;
    // MoveTowards stops exactly at the wanted value, so the comparison ends the fade and the
    // material is then left alone.
    if (glow != wanted) SetGlow(MoveTowards(glow, wanted, Clock::STEP));
}

void Special_ZuzodiBerserk::OnDestroy() {
    // He may be destroyed in mid-rage, when nothing else would end the lightning in time.
    RemoveLightnings();
}

void Special_ZuzodiBerserk::SetRage(bool status) {
    rageMode = status;
    // A repeated SetRage(true) therefore gives the rage its full time again.
    rageTimer = 0;
    // The glow starts from the opposite end, and OnStep then fades it up to 1 in a rage or down to
    // 0 after it.
    SetGlow(status ? 0 : 1);
    RequestEffect(status ? RAGE_BEGINS_EFFECT : RAGE_ENDS_EFFECT, 0);
    LevelSettings::PlaySound(status ? auraOn : auraOff, 0.3f);
    // Has to come before the spawning below, or a second SetRage(true) would overwrite the
    // references to a pair still in the level.
    RemoveLightnings();
    if (status) {
        spawnedLightnings = {SpawnLightning(lightningFX, Between(nodesLeftHand)),
                             SpawnLightning(lightningFX, Between(nodesRightHand))};
    }

    const Pace ragingPace{newAtkSpeed1, newAtkSpeed2, newAtkSpeed3, newAtkSpeed4,
                          newAtkSpeed5, newBlkSpeed1, newBlkSpeed2, newTimeToAttack};
    SetPace(status ? ragingPace : calmPace);
    // Shields are counted in whole units: at 100 points a unit, a full life of 600 gives 6.
    myCC->ShieldPoints = status ? myCC->MaxLife / G::LIFE_MULT : 0;
    myCC->CantBeHurt = status;
    myCC->SpeedMultWalkRun.y = status ? 1.4f : 1;
    myAI->StayAtSpotTime = status ? 0.2f : 1;
    myAI->BlockingEnabled = !status;
    myAI->TackleEnabled = status;

    // The blow that has caused this is still being dealt, and would replace the clip with a flinch.
    myCC->DisableControlEvent();
    const Name state =
        status ? Name("Special_ZuzodiBerserk_startRage") : Name("Special_ZuzodiBerserk_endRage");
    // He may be gone when the delay is over, so the call holds a reference to the fighter, tests
    // it, and does not capture this.
    LevelScript::TimeEventStatic(0.1f, [fighter = myCC, state] {
        if (fighter) fighter->ForcePlayAnimation(state);
    });
}

void Special_ZuzodiBerserk::SetPace(const Pace& pace) {
    for (size_t i = 0; i < PACE_FIELDS.size(); ++i) (*myCC).*PACE_FIELDS[i] = pace[i];
    // Called after the loop so that it sees all eight new values.
    myCC->UpdateSpeedMultipliers();
}

void Special_ZuzodiBerserk::SetGlow(float share) {
    glow = share;
    // The share is applied to the colour saved at the start, not to the current one, so repeated
    // calls don't build up.
    myCC->GetSubjMaterials().at(0)->GetMaterial().SetColor("_EmissiveMul", emissiveMulOrig.WithAlpha(share));
    rageLight->Intensity = share * oldIntensity;
}

void Special_ZuzodiBerserk::RemoveLightnings() {
    for (Ref<FXLightningEffect>& lightning : spawnedLightnings) RemoveLightning(lightning);
}
