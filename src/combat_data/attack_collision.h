#pragma once

#include <optional>
#include <string_view>

#include "combat_data/damage_info.h"
#include "combat_data/hit_flags.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/resources/asset.h"

/// One attack: where it strikes, how hard, how it sounds and by which extra rules.
struct AttackCollision {
    /// Names under "Sounds/Fight/".
    struct AudioSounds {
        std::string_view Air = "metsword_air";
        std::string_view Hit = "metsword_hit";
        std::string_view Block = "metsword_blocked";

        /// `index` is a BattleSound.
        std::string_view Get(int index) const {
            return index == BattleSound::Block ? Block : index == BattleSound::Hit ? Hit : Air;
        }
    };

    struct AdditionalInfo {
        bool ForceKnockdown = false;
        /// A block stance does not stop it; the target's block chance still can.
        bool Unblockable = false;
        /// For superstrikes, which a stance does not stop otherwise.
        bool Blockable = false;
        /// Positive pushes the target away, negative pulls it in.
        float ApplyImpulse = 0;
        // Seconds of the effect that a player's hit causes, when above 0.
        float ApplyFire = -1;
        float ApplyElectricity = -1;
        float ApplyPoison = -1;
        /// Unless negative, replaces the base damage of a player's weapon.
        int BaseDmgOverride = -1;
        ::HitFlags flags = ::HitFlags::None;
        /// Whole life units that the hit may take beyond the rest of the current one.
        int AllowedMaxDmgMod = 0;
        bool FriendlyFire = false;
        bool AffectReach = true;
    };

    /// The hit box's centre from the attacker, x along its facing.
    Vec3 position{0};
    /// Half-extents.
    Vec3 size{0};
    DamageInfo baseDamage;
    /// One of DataSet's presets; null for an entry that only carries rules.
    const AudioSounds* audioSounds = nullptr;
    AdditionalInfo inf;

    /// An override for a spell or a hazard, which has rules and no box.
    static AttackCollision WithRules(const AdditionalInfo& rules) { return {.inf = rules}; }

    bool IsForceKnockdown() const { return inf.ForceKnockdown; }
    int GetBaseDamageOverride() const { return inf.BaseDmgOverride; }
    bool IsUnblockable() const { return inf.Unblockable; }
    bool IsBlockable() const { return inf.Blockable; }
    float DoesApplyImpulse() const { return inf.ApplyImpulse; }
    bool IsFriendlyFire() const { return inf.FriendlyFire; }
    bool IsAffectReach() const { return inf.AffectReach; }
    ::HitFlags HitFlags() const { return inf.flags; }
    bool DoesApplyFire() const { return inf.ApplyFire > 0; }
    float FireDurationOverride() const { return inf.ApplyFire; }
    bool DoesApplyElectricity() const { return inf.ApplyElectricity > 0; }
    float ElectricityDurationOverride() const { return inf.ApplyElectricity; }
    bool DoesApplyPoison() const { return inf.ApplyPoison > 0; }
    float PoisonDurationOverride() const { return inf.ApplyPoison; }

    const Asset<AudioClip>& GetAudioClip(int index) const;
};

/// Replaces the attack table's entry whole, when present.
using AttackOverride = std::optional<AttackCollision>;
