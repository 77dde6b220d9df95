#pragma once

#include <optional>

#include "engine/scene/ref.h"

class CharController;
enum class GameMode;
enum class HitFlags : int;

/// What a game mode changes of the fighters' and the equipment's rules. The fighters and the generators ask
/// `ModeRules::Current()`, and never which mode is played. A mode that changes something provides its own
/// rules. The answers here change nothing, so that the story's rules hold: `HitOnPlayer` answers nothing, and
/// the hit's resolver applies the story's protections.
class ModeRules {
public:
    virtual ~ModeRules() = default;

    /// The rules of the mode being played, asked anew each time, so that they follow the mode however it was
    /// set; the story's when that mode provides none.
    static const ModeRules& Current();

    /// Makes `rules` those of `mode` for the rest of the process. A mode provides them once, at start-up.
    class Provider {
    public:
        Provider(GameMode mode, const ModeRules& rules);
    };

    /// Whether an arena run goes on, in whichever mode it is played. A run keeps nothing of what it earns.
    static bool ArenaRunGoes();
    /// The arena tells how to know that, once, at start-up.
    static void ProvideArenaRun(bool (*goes)());

    // Scaling.

    /// The factor of a level on damage, life and equipment.
    virtual float LevelMultiplier(int /*level*/) const { return 1; }

    // Damage.

    /// A hit on a player by a non-player, or by nobody, worth `damage` before the protections: what it
    /// comes to in place of them, or empty for the story's protections, which the hit's resolver applies.
    virtual std::optional<int> HitOnPlayer(int /*damage*/, Ref<CharController> /*attacker*/,
                                           CharController& /*victim*/, HitFlags /*flags*/) const {
        return {};
    }
    /// A hit between non-players, or on one by nobody.
    virtual int HitBetweenOthers(int damage, Ref<CharController> /*attacker*/,
                                 const CharController& /*victim*/, HitFlags /*flags*/) const {
        return damage;
    }
    /// What a player deals, after the difficulty.
    virtual int DealtByPlayer(int damage) const { return damage; }
    /// What a player takes from a hit, before it is capped.
    virtual int TakenByPlayer(int damage) const { return damage; }
    /// The base of one tick of burning or of poison.
    virtual float BurningTick(float story) const { return story; }
    virtual float PoisonTick(float story) const { return story; }
    /// What a player pays for falling off the level.
    virtual int FallPrice(int story, Ref<CharController> /*victim*/) const { return story; }
    /// What landing after a throw costs.
    virtual int ThrowLanding(int story) const { return story; }

    // What a player may switch on for a mission.

    virtual bool HealingHurts() const { return false; }
    /// Each superstrike costs its user some life.
    virtual bool SuperstrikesCostLife() const { return false; }
    /// Left and right are swapped for the players.
    virtual bool ControlsSwapped() const { return false; }

    // The Dov'Ireziz skills and powers.

    /// Whether a player's skills add to his blows and his blocks, and his powers run.
    virtual bool DovirezizInPlay() const { return false; }

    // Equipment.

    /// Whether gear is rolled for the level as given, from every row that the mode knows, and scaled to it,
    /// in place of the story's catalogue windows.
    virtual bool RollsGearByLevel() const { return false; }
    /// The tier at which potions are chosen for a level of this tier.
    virtual int PotionTier(int tier) const { return tier; }
};
