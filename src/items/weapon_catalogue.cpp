// The rows of the weapon catalogue are content (tables/weapons.yaml), so that they can be tuned without a
// build.

#include <fmt/format.h>

#include "core/table_rows.h"
#include "engine/resources/content.h"
#include "engine/resources/content_table.h"
#include "items/weapons_database.h"
#include "text/loc_mid.h"

namespace {

/// How a kind of weapon handles, whatever it is made of.
struct Handling {
    CGMWeaponClass cgmClass = CGMWeaponClass::None;
    float reach = 1;
    LibFinisherAnimation finisher = LibFinisherAnimation::Sword;
    float finisherSpeed = 1;
    /// `NUM` keeps the family's own.
    LibSpecialAnimation superstrike = LibSpecialAnimation::NUM;

    static void Describe(TypeInfo<Handling>& type) {
        type.Fields(MEMBER(cgmClass), MEMBER(reach), MEMBER(finisher), MEMBER(finisherSpeed),
                    MEMBER(superstrike));
    }
};

/// A row as the table writes it.
struct WeaponRow {
    std::string name;
    LocMID text = LocMID::MM_Empty;
    std::array<int, 2> tiers{};
    std::string handling;
    /// Never dropped in the Challenges mode.
    bool storyOnly = false;
    std::string icon;
    std::string model;
    // One line of four numbers for each rolled stat, in the order of the stats from `BaseDmg` on.
    std::array<std::array<int, 4>, NUM_ROLLED_WEAPON_ATTRIBUTES> ranges{};

    static void Describe(TypeInfo<WeaponRow>& type) {
        type.Fields(MEMBER(name), MEMBER(text), MEMBER(tiers), MEMBER(handling), MEMBER(storyOnly),
                    MEMBER(icon), MEMBER(model), MEMBER(ranges));
    }
};

/// How far a class of weapon departs from the Challenges mode's standard stats.
struct Factors {
    float damage = 1;
    float superstrike = 1;
    float barrierPiercing = 1;
    float armourPiercing = 1;
    float finisher = 1;
    float jumpStrike = 1;
    float critChance = 1;

    static void Describe(TypeInfo<Factors>& type) {
        type.Fields(MEMBER(damage), MEMBER(superstrike), MEMBER(barrierPiercing), MEMBER(armourPiercing),
                    MEMBER(finisher), MEMBER(jumpStrike), MEMBER(critChance));
    }
};

using Handlings = std::map<std::string, Handling, std::less<>>;

// Keys the handlings by the name that weapon rows use to refer to them. `superstrike` is the one
// field left out of the list given to `ReadRow`, and its default of `NUM` stands for the family's
// own.
Handlings ReadHandlings(const ContentNode& list) {
    Handlings handlings;
    for (const ContentNode& entry : list.Entries()) {
        handlings[entry.Key()] = ReadRow<Handling>(entry, {"cgmClass", "reach", "finisher", "finisherSpeed"});
    }
    return handlings;
}

WeaponSubtype ReadSubtype(const ContentNode& node, const Handlings& handlings) {
    const WeaponRow row =
        ReadRow<WeaponRow>(node, {"name", "text", "tiers", "handling", "icon", "model", "ranges"});
    const auto found = handlings.find(row.handling);
    // `Fail` must not return here, since the next statement dereferences `found`.
    if (found == handlings.end())
        node["handling"].Fail("expected one of the handlings at the top of the file");
    const Handling& handling = found->second;

    WeaponRollableParamsSetup setup;
    for (size_t i = 0; i < row.ranges.size(); ++i) setup.Roll[i].Values = row.ranges[i];
    // The block speed is fixed at 1, so only the reach varies between handlings. A story-only row
    // gets the class `None` in place of its handling's class, which is what keeps it out of the
    // Challenges mode.
    return {{row.tiers[0], row.tiers[1], row.icon, row.model, row.name, row.text},
            {},
            setup,
            std::make_shared<WeaponUnrollableParams>(handling.reach, 1.0f),
            handling.finisher,
            handling.finisherSpeed,
            row.storyOnly ? CGMWeaponClass::None : handling.cgmClass,
            handling.superstrike};
}

// Both getters are called because the one file feeds two results: the rows by family and the
// factors by class.
const ContentTable weaponTable("weapons", [] {
    WeaponsDatabase::All();
    WeaponsDatabase::AllCGM();
});

}  // namespace

WeaponsDatabase::Catalogue WeaponsDatabase::Load() {
    const ContentNode& file = LoadTable("weapons");
    // A new top-level section has to be added to this list as well as to the table.
    file.AllowKeys({"handling", "families", "adventureFactors"});
    // Read before the families, because each weapon row looks up its handling by name.
    const Handlings handlings = ReadHandlings(file.Require("handling"));
    const ContentNode& families = file.Require("families");

    Catalogue catalogue;
    for (const ContentNode& family : families.Entries()) {
        std::vector<WeaponSubtype>& rows =
            catalogue[ReadAs<WeaponSkin>(ContentNode::Scalar(family.Key(), family.Where()))];
        // `operator[]` has just created an empty list for a new family, so rows already present
        // mean that an earlier entry filled it.
        if (!rows.empty()) family.Fail("the family is listed twice");
        // A row's position becomes the `Subtype` stored in saved weapons. Inserting or reordering
        // rows would turn a saved weapon into another one, so new rows belong at the end of their
        // family.
        for (const ContentNode& row : family.Items()) rows.push_back(ReadSubtype(row, handlings));
    }
    // Every class draws from each of its families.
    for (const EnumNames::Entry& skin : NamesOf(WeaponSkin()).Entries()) {
        // `operator[]` adds an empty list for a family that the table leaves out, so an absent
        // family and an empty one are reported alike.
        if (catalogue[static_cast<WeaponSkin>(skin.value)].empty())
            families.Fail(fmt::format("expected rows for every family; {} has none", skin.name));
    }
    return catalogue;
}

WeaponsDatabase::ClassFactors WeaponsDatabase::LoadCGM() {
    ClassFactors factors;
    // Gives the classes from `Sword` to `Bladebow` an entry even if the table does not mention
    // them. The loop relies on the enum order, so a class added outside that range would get no
    // default.
    for (int id = ToInt(CGMWeaponClass::Sword); id <= ToInt(CGMWeaponClass::Bladebow); ++id)
        factors[static_cast<CGMWeaponClass>(id)] = {};
    for (const ContentNode& entry : LoadTable("weapons")["adventureFactors"].Entries()) {
        const auto weaponClass = ReadAs<CGMWeaponClass>(ContentNode::Scalar(entry.Key(), entry.Where()));
        // `None` marks weapons that stay out of the Challenges mode, so factors for it could never
        // apply.
        if (weaponClass == CGMWeaponClass::None) entry.Fail("a class that never drops has no factors");
        const Factors read = ReadRow<Factors>(entry, {});
        factors[weaponClass] = {read.damage,   read.superstrike, read.barrierPiercing, read.armourPiercing,
                                read.finisher, read.jumpStrike,  read.critChance};
    }
    return factors;
}
