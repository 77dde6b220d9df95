#pragma once

#include "ai/bosses/enemy_behaviour.h"

/// Sizes an enemy to the mission's level, so that one template serves every level, and makes elites: higher
/// in level, marked by an aura, with one of four specials that they answer a wound with.
class ScalableEnemy : public EnemyBehaviour {
public:
    /// The base level; while negative it is taken from the scene's tier and `LevelOffset`.
    int DebugLevel = -100;
    int LevelOffset = 0;
    /// In hundreds of points.
    float LifeFor30Level = 2;
    /// Two to four large bars instead of up to six small ones.
    bool TryToMinimizeHealth = false;
    float ShieldsPer10Lives = 1;
    float ArmorPer10Lives = 1;
    bool Elite = false;
    std::vector<Ref<GameObject>> EliteVisuals;

    /// How long the magic stance takes control away, and how long before its end the cast is played. The
    /// cast's clip must give control back only after that.
    static constexpr float STANCE_SECONDS = 1.5f;
    static constexpr float CAST_SECONDS = 0.4f;

    static void Describe(TypeInfo<ScalableEnemy>& type);

    void SetElite();
    /// Takes the base level afresh from the scene's tier.
    void Recalc();
    void RecalcInternal();
    /// The crown goes with the head.
    void OnBeheaded(Ref<GameObject> newHead);

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

private:
    /// In the order of the auras in the resource library.
    enum class Special { Nova, Rage, Guard, Train, COUNT };

    void SetProtection(int units, int barSize);
    bool TakesStance() const { return specRoll == Special::Nova || specRoll == Special::Train; }
    void ReceiveDmg(int wasHealth, int newHealth, bool lifePassed, bool dead);
    void BeginSpecial();
    void EndSpecial();
    void OnDead();

    Ref<GameObject> spawnedAura;
    Special specRoll = Special::Nova;
    /// Seconds left of the running special, and until the next may begin.
    float rageTimer = -1;
    float specTimer = -1;
    bool specialQueued = false;
};
