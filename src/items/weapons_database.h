#pragma once

#include <map>

#include "core/lib_enums.h"
#include "items/weapon_full_desc.h"

/// What a weapon counts as in the Challenges mode. Rows of class `None` never drop there.
NAMED_ENUM(CGMWeaponClass, None, Sword, ShortSword, LongSword, Mace, Axe, Boomerang, Saber, Knife, Dagger,
           Staff, Wand, Book, Shortbow, Longbow, Bladebow);

/// The factors by which a weapon class departs from the Challenges mode's standard stats.
struct CGMWeaponParams {
    float DmgQ = 1;
    float SuperstrikeQ = 1;
    float DmgToShieldsQ = 1;
    float DmgToArmorQ = 1;
    float FinisherDmgQ = 1;
    float JumpDmgQ = 1;
    float CritChanceQ = 1;
};

struct WeaponRollableParamsSetup {
    std::array<RollAttr, NUM_ROLLED_WEAPON_ATTRIBUTES> Roll;
};

/// A row of the weapon catalogue. Its `ModelPath` is "hilt;blade;effect;aura", with "none" for a missing
/// part.
struct WeaponSubtype : AbstractSubtype {
    std::vector<WeaponRollAttribute> RequiredRollAttributes;
    WeaponRollableParamsSetup RollableParamsSetup;
    std::shared_ptr<WeaponUnrollableParams> UnrollableParams;
    LibFinisherAnimation finisherAnimationOverride;
    float finisherSpeedOverride;
    CGMWeaponClass cgmClass;
    /// `NUM` keeps the family's own superstrike.
    LibSpecialAnimation superstrikeAnimationOverride;

    static constexpr size_t BLADE_PART = 1;
    /// The templates of the hilt, blade, effect and aura; an empty path for a part that it does not have.
    std::array<std::string, 4> PartTemplates() const;
};

/// The catalogue of weapons, and the fixed weapons that the story hands out.
class WeaponsDatabase {
public:
    /// The start weapons and the Dozadiruzuzs each follow the order of `CharClass`.
    enum class PremadeWeapons {
        TestWeapon,
        WoodenPlankStart,
        WoodenBoomerangStart,
        WoodenStaffStart,
        WoodenBowStart,
        DozadiruzuzWar,
        DozadiruzuzRog,
        DozadiruzuzMag,
        DozadiruzuzArch,
        LAST
    };

    using Catalogue = std::map<WeaponSkin, std::vector<WeaponSubtype>>;

    /// Every family's rows, read from content the first time they are needed.
    static const Catalogue& All();
    /// Reads the rows afresh; throws a ContentError that names the file and line of a faulty row.
    static Catalogue Load();
    using ClassFactors = std::map<CGMWeaponClass, CGMWeaponParams>;

    /// The factors of every class but `None`, read with the rows.
    static const ClassFactors& AllCGM();
    /// Reads them afresh; a class that the catalogue leaves out keeps factors of 1.
    static ClassFactors LoadCGM();

    static bool HasRow(PairSkinSubtype row);
    static const WeaponSubtype& GetSubtype(const WeaponFullDesc& desc);
    /// Null for an empty slot.
    static const WeaponSubtype* GetSubtype(const std::shared_ptr<WeaponFullDesc>& desc);
    static CGMWeaponParams GetCGMParams(CGMWeaponClass weaponClass);
    static bool ClassWeaponMatch(CharClass characterClass, WeaponSkin wpn);

    /// A new copy with stats of its own, named in the current language.
    static std::shared_ptr<WeaponFullDesc> GetPremade(PremadeWeapons wpnID);
    /// Lets a Dozadiruzuz feed on its wielder's kill. Any other weapon, or none, is left alone.
    static void OnWeaponKilled(const std::shared_ptr<WeaponFullDesc>& wpn);
};
