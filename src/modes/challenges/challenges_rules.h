#pragma once

#include "core/rules/mode_rules.h"

/// What the Challenges change of the fighters' and the equipment's rules: everything scales by level, the
/// Dov'Ireziz skills count, gear is the mode's own, and a mission's challenges have their say.
class ChallengesRules final : public ModeRules {
public:
    float LevelMultiplier(int level) const override;

    std::optional<int> HitOnPlayer(int damage, Ref<CharController> attacker, CharController& victim,
                                   HitFlags flags) const override;
    int HitBetweenOthers(int damage, Ref<CharController> attacker, const CharController& victim,
                         HitFlags flags) const override;
    int DealtByPlayer(int damage) const override;
    int TakenByPlayer(int damage) const override;
    float BurningTick(float story) const override;
    float PoisonTick(float story) const override;
    int FallPrice(int story, Ref<CharController> victim) const override;
    int ThrowLanding(int story) const override;

    bool HealingHurts() const override;
    bool SuperstrikesCostLife() const override;
    bool ControlsSwapped() const override;

    bool DovirezizInPlay() const override { return true; }

    bool RollsGearByLevel() const override { return true; }
    int PotionTier(int tier) const override;
};
