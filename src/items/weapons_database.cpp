/*
 * Gives access to the weapon catalogue and the class factors, each loaded on first use and then
 * kept, so references to rows stay valid while the program runs. HasRow is the check to make
 * before GetSubtype, which throws for an unknown row.
 */
#include "items/weapons_database.h"

#include <sstream>

#include "engine/base/log.h"

std::array<std::string, 4> WeaponSubtype::PartTemplates() const {
    if (std::ranges::count(ModelPath, ';') != 3) Log::Warning("Wrong weapon model format! {}", ModelPath);

    std::array<std::string, 4> paths = {"Weapons/Hilt/", "Weapons/Blade/", "Weapons/Fx/", "Weapons/Aura/"};
    std::istringstream names(ModelPath);
    for (std::string& path : paths) {
        std::string name;
        // A model path with too few parts leaves the remaining paths empty, and parts beyond the
        // fourth are ignored.
        const bool present = std::getline(names, name, ';') && name != "none";
        path = present ? path + name : "";
    }
    return paths;
}

const WeaponsDatabase::Catalogue& WeaponsDatabase::All() {
    // If Load throws, the static stays uninitialised and the next call tries again.
    static const Catalogue catalogue = Load();
    return catalogue;
}

const WeaponsDatabase::ClassFactors& WeaponsDatabase::AllCGM() {
    static const ClassFactors factors = LoadCGM();
    return factors;
}

bool WeaponsDatabase::HasRow(PairSkinSubtype row) {
    const auto family = All().find(row.skin);
    return family != All().end() && row.subtype >= 0 && row.subtype < std::ssize(family->second);
}

const WeaponSubtype& WeaponsDatabase::GetSubtype(const WeaponFullDesc& desc) {
    return All().at(desc.Skin).at(desc.Subtype);
}

const WeaponSubtype* WeaponsDatabase::GetSubtype(const std::shared_ptr<WeaponFullDesc>& desc) {
    return desc ? &GetSubtype(*desc) : nullptr;
}

CGMWeaponParams WeaponsDatabase::GetCGMParams(CGMWeaponClass weaponClass) {
    // The camp can improve a start weapon, whose row has no class.
    return weaponClass == CGMWeaponClass::None ? CGMWeaponParams{} : AllCGM().at(weaponClass);
}

bool WeaponsDatabase::ClassWeaponMatch(CharClass characterClass, WeaponSkin wpn) {
    if (characterClass < CharClass::Warrior || characterClass > CharClass::Archer) return true;
    // Relies on WeaponSkin listing its families in equal blocks, in the order of CharClass.
    return ToInt(wpn) / WEAPON_SKINS_PER_CLASS == ToInt(characterClass);
}
