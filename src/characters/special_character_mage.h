#pragma once

#include "characters/char_extension.h"
#include "items/equipment_types.h"

class FXSpawner;

/// Indexes SpecialCharacterMage::magicSyllablesAnimations.
enum class BookSpellSyllable { AN, KAH, TAR, SEM, PIS, DAH, DZE, RAH };

/// The spells of the utility menu, by slot.
namespace MageSpell {
inline constexpr int Bolt = 0;
inline constexpr int Augment = 1;
inline constexpr int Heal = 2;
inline constexpr int Protection = 3;
}  // namespace MageSpell

/// The mage: stamina is mana, and a spell takes effect and is paid for when its clip says so.
class SpecialCharacterMage : public CharExtension {
public:
    static constexpr int FULL_MANA = 4;

    Asset<AnimationClip> finisherMageOverride;
    /// For a staff, a wand, a book.
    std::vector<Template> augmentPrefabs;
    /// The two colours of an augmented wand's trail.
    std::array<Color, 2> trailColorOverrides;
    Asset<AudioClip> shieldSFX;
    Asset<AudioClip> healSFX;
    Asset<AudioClip> augmentSFX;
    std::vector<Asset<AnimationClip>> magicSyllablesAnimations;
    /// In the order of the BookSpell weapon perks.
    std::vector<Asset<AnimationClip>> bookSpellsFinishers;

    /// The last bolt came from the superstrike keys and not from the utility menu.
    bool actualSuperstrike = false;

    static void Describe(TypeInfo<SpecialCharacterMage>& type);

    int GetSpellCost(int spell) const;
    /// The mana that each syllable of this book takes.
    static float GetSyllableStaminaCost(const WeaponFullDesc& weapon);
    /// Ends the weapon augment.
    void OnWeaponDestroyed();
    void RestoreTrial();
    void MagicTrapEvent(Ref<CharController> target, float dir);
    void WrathOfNatureHitEvent(Ref<CharController> target);
    /// False for somebody whom players may not attack.
    bool HitWithSpell(Ref<CharController> target, int attackID, float dir, HitFlags flags,
                      const AttackCollision::AdditionalInfo& rules);

    using CharExtension::ExtEvent;
    void ExtEvent(int id) override;
    int CalculateProjectileDamage(int projTypeID, int attackID, int enemyHealthType, HitFlags& hitFlags,
                                  bool& critical, int& allowedMaxDmg) override;
    void OnProjectileCreated(ProjectileScript& projScript) override;
    void OnBeforeSuperstrike() override { actualSuperstrike = true; }
    void ProcessPerkTaken(Perks perk) override;
    void ProcessRange(bool fromWeapon, int attackID, float& range) override;
    void ProcessAnimationOverrides(CharController& cc, ClipTable& associations) override;
    void ProcessUtilityMode(bool onoff) override;
    bool ProcessUtilitySlot(int slot) override;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

private:
    bool ChainsBolt() const;
    int BoltDamage(int& allowedMaxDmg) const;
    int BaseDamage() const;
    void SpendMana(int points);
    void CastBolt();
    void CastAugment();
    void ColorWandTrail();
    void CastHeal();
    void CastProtection();
    void LeaveSilhouette();
    void CastBlaze();
    void CastLeech();

    Ref<CharController> myCC;
    Ref<GameObject> leftHandSocket;
    Ref<FXSpawner> myFXSpawner;
    /// The protection's look is showing, for `charFXTimeout` more seconds.
    bool charFX = false;
    float charFXTimeout = 0;
    float augmentTimer = 0;
    Ref<GameObject> spawnedVisual;
    bool changedTrail = false;
    Vec3 oldTrailPos;
    std::array<Color, 2> oldTrailCol;
};
