#pragma once

#include <map>
#include <optional>

#include "items/armor_full_desc.h"

struct ArmorSubtype;

constexpr int NUM_ARMOR_ATTRIBUTES_CGM = ToInt(ArmorAttributeCGM::NUM_ARMOR_ATTRIBUTES_CGM);

/// An armour of the Challenges mode, whose protections are points that grow with the mission level. Of the
/// inherited values only `Vitality` and `MagicLife` are used.
struct ArmorFullDescCGM : ArmorFullDesc {
    std::vector<int> ParamsCGM = std::vector<int>(NUM_ARMOR_ATTRIBUTES_CGM);
    /// 1 where the value was rolled as upgraded.
    std::vector<int> RatingCGM = std::vector<int>(NUM_ARMOR_ATTRIBUTES_CGM);
    /// Unused, but part of the save format. A value may be null.
    std::map<std::string, std::optional<std::string>> additionalVars;

    bool IsValid() const override;
    /// Both read 0 for a value that an older save lacks.
    int GetCGMParam(ArmorAttributeCGM attr) const;
    int GetCGMRating(ArmorAttributeCGM attr) const;

    static std::shared_ptr<ArmorFullDesc> RollCGM(
        CharClass charClass, int rollTier, int minRarity, int maxRarity,
        const std::vector<PairSkinSubtypeArmor>& specificSubtypes = {});

private:
    void CreateCGMRollableParameters(int rollTier, const ArmorSubtype& subtype);
    void SetProtection(ArmorAttributeCGM attr, int level, bool upgraded);
    void SetLife(int level, bool upgraded);
};
