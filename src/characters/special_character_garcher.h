#pragma once

#include "characters/char_extension.h"

/// The archer: stamina counts arrows, and the utility button calls the falcon.
class SpecialCharacterGarcher : public CharExtension {
public:
    Template falconPrefab;
    /// Seconds until the falcon answers again.
    float FalconCooldown = 0;
    Asset<AudioClip> eagleCry;
    /// The plain call, then the practised one.
    std::vector<Asset<AudioClip>> whistles;
    /// Shown during the close-combat clips.
    Ref<GameObject> knife;

    static void Describe(TypeInfo<SpecialCharacterGarcher>& type);

    /// An enemy in view for the falcon to dive at, if there is one.
    Ref<CharController> PickTarget() const;
    void OnEnterFire();
    void OnEnterMagic();
    void ParentCharacterIsHurt() { ShowKnife(false); }

    using CharExtension::ExtEvent;
    void ExtEvent(int evt) override;
    int CalculateProjectileDamage(int projTypeID, int attackID, int enemyHealthType, HitFlags& hitFlags,
                                  bool& critical, int& allowedMaxDmg) override;
    void ProcessPerkTaken(Perks perk) override;
    void ProcessUtilityMode(bool onoff) override;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

private:
    void ShowKnife(bool shown);
    int ArrowDamage(HitFlags& hitFlags, int& allowedMaxDmg) const;

    Ref<CharController> myCC;
};
