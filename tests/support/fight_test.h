#pragma once

#include "items/weapon_full_desc.h"
#include "support/player_test.h"

/// A hero in the yard on the hardest difficulty, where no factor changes the damage, with a weapon of round
/// numbers that never strikes critically.
class FightTest : public PlayerTest {
protected:
    static constexpr int BASE_DAMAGE = 10;
    static constexpr int SUPERSTRIKE_DAMAGE = 40;
    static constexpr int JUMP_DAMAGE = 14;
    static constexpr int FINISHER_DAMAGE = 12;

    FightTest();

    /// Before Enter. The class follows from the weapon.
    static WeaponFullDesc& Equip(WeaponSkin skin, const std::vector<Perks>& perks = {}, int player = 0);
    /// A standing enemy so far to the right of the hero, facing him.
    Ref<CharController> AddDummy(float distance);
    /// One of the templates under enemies/, so far from the hero.
    static Ref<CharController> Spawn(const std::string& name, float dx, float dz = 0);
    /// Works the pad. "attack" taps a key, "+right" holds and "-right" releases one, a number waits so many
    /// steps.
    void Play(const std::string& script);

    /// Lands one of the attacker's strikes without playing it.
    static HitReaction Strike(Ref<CharController> attacker, CharController& target, int attackID,
                              HitFlags flags = HitFlags::None);
    static int LifeLost(const CharController& character) { return character.MaxLife - character.CurrentLife; }
    /// Standing, in control and open to attack.
    static bool IsFree(const CharController& character);

    /// The states that the hero has been in during Play.
    std::set<Name> statesSeen;
};
