#pragma once

#include "characters/clip_overrides.h"
#include "combat_data/attack_collision.h"
#include "engine/scene/component.h"
#include "items/perks.h"

class CharController;
class ProjectileScript;

/// An optional add-on beside a CharController that changes how one kind of fighter works.
class CharExtension : public Component {
public:
    // Relayed from the clips by the Framerater.
    virtual void ExtEvent(int /*id*/) {}
    virtual void ExtEvent(float /*val*/) {}
    virtual void ExtEvent(Ref<GameObject> /*obj*/) {}
    virtual void ExtEvent(const std::string& /*str*/) {}
    virtual void ExtEvent(int /*id*/, float /*val*/) {}
    virtual void ExtEvent(int /*id*/, Ref<GameObject> /*obj*/) {}
    virtual void ExtEvent(int /*id*/, const std::string& /*str*/) {}
    virtual void ExtEvent(float /*val*/, Ref<GameObject> /*obj*/) {}
    virtual void ExtEvent(float /*val*/, const std::string& /*str*/) {}
    virtual void ExtEvent(const std::string& /*str*/, Ref<GameObject> /*obj*/) {}

    /// Prices a player's PlayerHosted projectile. Each 1 added to `allowedMaxDmg` lets it take another life
    /// unit.
    virtual int CalculateProjectileDamage(int /*projTypeID*/, int /*attackID*/, int /*enemyHealthType*/,
                                          HitFlags& /*hitFlags*/, bool& critical, int& /*allowedMaxDmg*/) {
        critical = false;
        return 0;
    }
    /// A PlayerHosted projectile has become this player's.
    virtual void OnProjectileCreated(ProjectileScript& /*projScript*/) {}
    /// Its stance has stopped a hit from `charCtrl`, who may be absent.
    virtual void OnBlock(Ref<CharController> /*charCtrl*/, int /*weaponID*/, int /*attackID*/,
                         int /*gAttackID*/, float /*attackDir*/,
                         const AttackOverride& /*attackCollisionOverride*/) {}
    /// The player has pressed the superstrike keys.
    virtual void OnBeforeSuperstrike() {}
    virtual void ProcessPerkTaken(Perks /*perk*/) {}
    /// May change the factor on a strike's reach.
    virtual void ProcessRange(bool /*fromWeapon*/, int /*attackID*/, float& /*range*/) {}
    /// May edit a weapon's clips before they are applied.
    virtual void ProcessAnimationOverrides(CharController& /*cc*/, ClipTable& /*associations*/) {}
    virtual void ProcessUtilityMode(bool /*onoff*/) {}
    virtual bool ProcessUtilitySlot(int /*slot*/) { return true; }
};
