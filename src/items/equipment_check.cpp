// The catalogues only name their models and icons; this finds the ones that content lacks.

#include "engine/base/log.h"
#include "engine/resources/content_check.h"
#include "items/armor_database.h"
#include "items/item_database.h"
#include "items/perks_data.h"
#include "items/weapons_database.h"

namespace {

// Only logs and carries on, so one run can report every missing file.
void Require(std::string_view folder, const std::string& path, const std::string& user) {
    if (!Content::Exists(folder, path))
        Log::Error("\"{}\" needs {}/{}, which is missing", user, folder, path);
}

void RequireIcon(const AbstractSubtype& row) {
    Require("sprites", "Icons/Items/" + row.IconPath, row.BasicName);
}

void CheckWeapon(const WeaponSubtype& row) {
    RequireIcon(row);
    for (const std::string& part : row.PartTemplates()) {
        // A weapon may leave a part unnamed; looking that up would report an error for nothing.
        if (!part.empty()) Require("templates", part, row.BasicName);
    }
}

void CheckArmor(const ArmorSubtype& row) {
    RequireIcon(row);
    // The template depends on the wearer, so a row is looked up once for each of these four
    // classes. Shifter is not among them.
    for (const CharClass wearer : {CharClass::Warrior, CharClass::Rogue, CharClass::Mage, CharClass::Archer})
        Require("templates", row.TemplateFor(wearer), row.BasicName);
}

// The body reads tables that other source files build during static initialisation, in no fixed
// order between files, so it must not run before that is over.
const ContentCheck equipmentCheck("equipment", [] {
    for (const auto& [skin, rows] : WeaponsDatabase::All()) std::ranges::for_each(rows, CheckWeapon);
    for (const auto& [skin, rows] : ArmorDatabase::All) std::ranges::for_each(rows, CheckArmor);
    for (const ItemSubtype& row : ItemDatabase::All) {
        RequireIcon(row);
        Require("models", "items/" + row.ModelPath, row.BasicName);
    }
    // The path comes from the enumerator's name, so a renamed perk without a renamed icon shows up
    // here.
    for (const PerkDesc& perk : PerksData::data) Require("sprites", perk.IconPath(), perk.name);
});

}  // namespace
