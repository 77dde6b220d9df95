#pragma once

#include "ai/ai_controller.h"
#include "characters/char_controller.h"

/// What makes a boss or a special enemy: a component beside an ordinary fighter and brain that hooks their
/// events. A subclass that overrides OnCreate calls the base first.
class EnemyBehaviour : public Component {
public:
    void OnCreate() override;

protected:
    /// Plays a special move in place of whatever the fighter was doing; its clip gives control back.
    void PlaySpecial(Name state);
    /// Asks the fighter's effect spawner for one of its effects.
    void RequestEffect(int number, float value);
    /// Makes every hit glance off with a flash while `isShielded` says so.
    void ShieldWhile(std::function<bool()> isShielded);
    /// Strikes 4, 5, 4, 5 whatever the brain had in mind.
    void AlternateStrikes();

    struct Victim {
        Ref<CharController> fighter;
        float distance = 0;
    };
    /// The first other fighter that a bolt along this line of the world would meet.
    Victim FirstInLine(const Vec3& from, const Vec3& direction, float length, bool livingOnly) const;
    /// Hits with the fighter's superstrike, by a bolt that flies along `direction`.
    void StrikeWithBolt(CharController& victim, const Vec3& direction, HitFlags flags) const;

    Ref<CharController> myCC;
    /// Absent on a body that has no brain.
    Ref<AIController> myAI;

private:
    int lastHit = 0;
};
