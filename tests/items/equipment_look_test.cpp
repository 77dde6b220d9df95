/*
 * Compares the perks' icons pixel by pixel, and equips every weapon row in turn to look for the
 * components its class needs. For that, class and weapon go into the player's record first, and
 * the weapon object comes back from updating the character.
 */
#include <map>

#include "camera_fx/bow_trail_controller.h"
#include "camera_fx/special_throwable_weapon.h"
#include "camera_fx/weapon_trail_renderer_controller.h"
#include "engine/resources/content.h"
#include "items/perks_data.h"
#include "items/weapons_database.h"
#include "support/player_test.h"

namespace {

using EquipmentLookTest = PlayerTest;

TEST_F(EquipmentLookTest, NoTwoPerksShareAPicture) {
    std::map<std::string, std::string> owners;
    for (const PerkDesc& perk : PerksData::data) {
        const std::string grid = Content::Load("sprites", perk.IconPath()).Require("pixels").Text();
        // A failed emplace leaves the first owner in the map, so the message names the earlier
        // perk.
        EXPECT_TRUE(owners.emplace(grid, perk.name).second) << perk.name << " looks like " << owners[grid];
    }
}

TEST_F(EquipmentLookTest, EveryWeaponComesWithWhatItsHeroNeeds) {
    for (const auto& [skin, rows] : WeaponsDatabase::All()) {
        // Skins are numbered in blocks of WEAPON_SKINS_PER_CLASS, in the order of CharClass, so
        // the division gives the owner.
        const auto owner = static_cast<CharClass>(ToInt(skin) / WEAPON_SKINS_PER_CLASS);
        Record().SetClass(owner);
        Enter();
        for (int row = 0; row < std::ssize(rows); ++row) {
            SCOPED_TRACE(rows[row].ModelPath);
            Record().SetWeapon(0, WeaponFullDesc::Roll(owner, {}, 0, 0, 0, {{skin, row}}));
            const Ref<GameObject> weapon = PlayerSpawnpoint::UpdateCharacter(0, false);
            RunSteps(2);
            EXPECT_EQ(weapon->GetComponentsInChildren<WeaponTrailRendererController>().size(), 1u);
            EXPECT_EQ(bool(weapon->GetComponentInChildren<BowTrailController>()), owner == CharClass::Archer);
            EXPECT_EQ(bool(weapon->GetComponentInChildren<Special_ThrowableWeapon>()),
                      owner == CharClass::Rogue);
        }
    }
}

}  // namespace
