#pragma once

#include "ai/bosses/enemy_behaviour.h"

class ScriptController;

/// The runesinger. He is open to blows while he chants, then fights behind a shield for as long as the
/// skeletons he has raised last.
class Special_SkelwarNecromancer : public EnemyBehaviour {
public:
    static constexpr int INACTIVE = -1;
    static constexpr int CHANTING = 0;
    static constexpr int FIGHTING = 1;

    Template shieldFX;

    static void Describe(TypeInfo<Special_SkelwarNecromancer>& type);

    void SetSummoned(const std::vector<Ref<GameObject>>& skeletons);
    void SetStage(int istage);
    void SpawnShield();

    /// The parts of him that the library's script drives: his body, his brain (whose lineguardTarget is his
    /// post) and his puppet.
    const Ref<CharController>& cc() const { return myCC; }
    const Ref<AIController>& ai() const { return myAI; }
    Ref<ScriptController> sc() const;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

private:
    void Chant();
    void Fight();

    Ref<GameObject> createdShield;
    std::vector<Ref<CharController>> summoned;
    int stage = INACTIVE;
    float stageTimer = 0;
    int numChants = 0;
    int maxChants = 8;
};
