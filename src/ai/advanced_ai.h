#pragma once

#include "characters/char_extension.h"

class AIController;

/// The reflexes of a skilled enemy, beside its brain: it watches whoever and whatever comes into its
/// awareness volume, and when it reacts the brain sits out a step.
class AdvancedAI : public CharExtension {
public:
    bool AvoidProjectiles = false;
    bool AvoidTackle = false;
    bool RiposteEnabled = false;
    float RiposteInterval = 0;
    bool BlockArrows = false;
    bool DeflectArrows = false;
    bool BlockAttacksFromBehind = false;
    bool BlockRiposte = false;
    bool BlockLunge = false;
    bool BlockSuperstrike = false;
    bool DodgeSuperstrike = false;
    bool DodgeStrikesEnabled = true;
    /// Seconds from the start of its dodge to the strike out of it.
    float DodgeStrikeTimeframe = 0.5f;

    static void Describe(TypeInfo<AdvancedAI>& type);

    // From the awareness volume's relay.
    void OnTriggerEnterAwareness(Ref<Collider> other);
    void OnTriggerExitAwareness(Ref<Collider> other);

    void OnBlock(Ref<CharController>, int, int, int, float, const AttackOverride&) override;
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

private:
    /// The nearest fighter on one side, and how far away it is.
    struct Flank {
        bool right = false;
        Ref<CharController> enemy;
        float dx = 99;
        float dz = 99;

        bool IsClose() const { return dz < 1.3f && dx < 3.2f; }
    };

    void AdvanceRiposte();
    /// Returns whether a dodge strike is due.
    bool AdvanceDodge();
    void Watch();
    Flank Nearest(bool right) const;
    bool IsThreat(const CharController& enemy) const;
    bool Approaches(const ProjectileScript& projectile) const;
    bool IsInLane(const ProjectileScript& projectile) const;
    void Face(bool right);
    void StepAside(bool needed);

    // Each returns whether it has given the fighter an input.
    bool DodgeSuperstrikeFrom(const Flank& flank);
    bool BlockThreatFrom(const Flank& flank);
    bool StrikeOutOfDodgeAt(const Flank& flank);
    bool AvoidChargeFrom(const Flank& flank);
    bool AvoidIncomingProjectiles();
    bool MeetArrows();

    Ref<AIController> myAI;
    Ref<CharController> myCC;
    Ref<GameObject> midfield;
    std::vector<Ref<CharController>> enemiesInScope;
    std::vector<Ref<ProjectileScript>> projectilesInScope;
    Flank left;
    Flank right;
    float riposteDelayTimer = 0;
    float riposteTimer = 0;
    float dodgeTimer = -1;
    bool trackDeflect = false;
    /// The way in depth that it steps aside: back toward the middle of the field.
    float updir = 1;
};
