#pragma once

#include "ai/bosses/enemy_behaviour.h"

/// The mechanical fire boss. It sheds a part for each life unit lost, and flies off so that the level script
/// can bombard the field.
class Special_Fireboss : public EnemyBehaviour {
public:
    /// In the order in which they come off, and what flies away for each.
    std::vector<Ref<GameObject>> partsToHide;
    std::vector<Template> looseParts;
    /// Hidden with the last part.
    std::vector<Ref<GameObject>> backHandles;
    Ref<GameObject> ballonFirestream;

    /// A superstrike asked for farther off may become grenades, and one nearer a tackle.
    static constexpr float GRENADE_DISTANCE = 5;

    static void Describe(TypeInfo<Special_Fireboss>& type);

    void InitFlyingSequence();
    /// Only plays the landing: the level script gives back body, control and vulnerability.
    void LandAnimation();
    /// From its clips: 1 and 2 show and hide the fire stream, 3 and 4 begin and end the tackle.
    void CustomEventInt(int id);
    /// The life units that are completely empty.
    int HealthLost() const;

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

private:
    enum class Flight { Bombardment, Encounter };

    int SuperStrike(int attackID, float distX, float distZ);
    void OnReceiveDmg(int wasHealth, int newHealth, bool lifePassed, bool dead);
    bool PartsRemain() const { return currentDismantle < std::ssize(partsToHide); }
    void ShedPart();

    int currentDismantle = 0;
    float lastAttackDir = 0;
    bool isFlying = false;
    Flight curFlyType = Flight::Bombardment;
    int gunFires = 0;
};
