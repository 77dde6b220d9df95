/*
 * Alternates the boss between a chant, when his script controller is enabled, and a fight behind a
 * shield, when his AI is. SetStage(CHANTING) starts the cycle, and OnStep runs the current stage.
 * Chant plays the runes, then switches to FIGHTING, tells the level and raises the shield. Fight
 * waits until none of the skeletons given to SetSummoned lives, then drops the shield and starts
 * the next chant. His death is noticed during a chant and ends the cycle.
 */
#include "ai/bosses/special_skelwar_necromancer.h"

#include "camera_fx/base_fx_script.h"
#include "camera_fx/fx_spawner.h"
#include "core/g.h"
#include "core/level_events.h"
#include "core/objects/script_controller.h"
#include "core/save/persistence.h"

namespace {

constexpr float SECONDS_PER_RUNE = 1.5f;
constexpr std::array<Name, 8> RUNES{"NecroruneAn",  "NecroruneKah", "NecroruneSem", "NecroruneTarr",
                                    "NecroruneDze", "NecroruneDah", "NecrorunePis", "NecroruneRah"};

struct Trial {
    int unitsSpared;
    int runes;
};
/// By difficulty. A shorter chant leaves less time to hurt him.
constexpr std::array<Trial, 3> TRIALS{{{2, 8}, {1, 6}, {0, 4}}};

int LifeUnitsAgainst(int playerLevel) {
    return playerLevel <= 15 ? 4 : playerLevel <= 20 ? 5 : playerLevel <= 25 ? 6 : 8;
}

}  // namespace

void Special_SkelwarNecromancer::Describe(TypeInfo<Special_SkelwarNecromancer>& type) {
    type.Fields(MEMBER(shieldFX));
}
REGISTER_COMPONENT(Special_SkelwarNecromancer);

void Special_SkelwarNecromancer::OnCreate() {
    EnemyBehaviour::OnCreate();
    // Tied to the shield object and not to the stage, because Chant switches to FIGHTING before
    // the shield exists.
    ShieldWhile([this] { return bool(createdShield); });
}

void Special_SkelwarNecromancer::OnStart() {
    const Trial& trial = TRIALS.at(ToInt(Persistence::GetDifficulty()));
    maxChants = trial.runes;
    // A player of level 18 meets 5 units; difficulty index 1 spares one of them, which leaves 4
    // units and a chant of 6 runes.
    myCC->MaxLife =
        (LifeUnitsAgainst(Persistence::GetPData(0)->charLevel) - trial.unitsSpared) * G::LIFE_MULT;
    myCC->CurrentLife = myCC->MaxLife;
    myCC->RefreshInertia();
}

void Special_SkelwarNecromancer::SetSummoned(const std::vector<Ref<GameObject>>& skeletons) {
    summoned.clear();
    for (const Ref<GameObject>& skeleton : skeletons)
        summoned.push_back(skeleton->GetComponent<CharController>());
}

Ref<ScriptController> Special_SkelwarNecromancer::sc() const {
    return GetComponent<ScriptController>();
}

void Special_SkelwarNecromancer::SetStage(int istage) {
    stage = istage;
    // INACTIVE is stored and nothing more: the timer, the AI and the script controller stay as
    // they were.
    if (stage != CHANTING && stage != FIGHTING) return;
    stageTimer = 0;
    if (stage == CHANTING) numChants = 0;
    myAI->SetEnabled(stage == FIGHTING);
    sc()->SetEnabled(stage == CHANTING);
}

void Special_SkelwarNecromancer::SpawnShield() {
    createdShield = World::Instantiate(shieldFX, &Object().GetComponentInChildren<FXSpawner>()->Object());
    if (const Ref<BaseFXScript> effect = createdShield->GetComponent<BaseFXScript>()) {
        effect->fxParams = {1, 0};
        if (effect->ShouldResetRotation()) createdShield->SetLocalRotation({});
    }
    myCC->ShieldPoints = myCC->MaxLife;
}

void Special_SkelwarNecromancer::OnStep() {
    if (stage < 0) return;
    stageTimer += Clock::STEP;
    if (stage == FIGHTING) Fight();
    if (stage == CHANTING) Chant();
}

void Special_SkelwarNecromancer::Fight() {
    const auto lives = [](const Ref<CharController>& skeleton) { return skeleton && !skeleton->IsDead(); };
    // An empty list counts as no survivors, and so does a skeleton whose reference has gone null,
    // so the shield then falls at the next step.
    if (!createdShield || std::ranges::any_of(summoned, lives)) return;
    World::Destroy(std::exchange(createdShield, nullptr));
    myCC->ShieldPoints = 0;
    SetStage(CHANTING);
}

void Special_SkelwarNecromancer::Chant() {
    if (myCC->IsDead()) {
        // Set directly, this makes OnStep return early from now on, so BattleWon goes out once.
        stage = INACTIVE;
        return SendToLevel("BattleWon");
    }
    if (stageTimer <= SECONDS_PER_RUNE) return;
    // A wait comes before each rune and once more after the last, so 4 runes take five waits, a
    // little over 7.5 seconds.
    if (numChants == maxChants) {
        SetStage(FIGHTING);
        SendToLevel("OnChantingOver");
        SpawnShield();
    } else {
        myCC->ForcePlayAnimation(RUNES.at(numChants++));
        stageTimer = 0;
    }
}
