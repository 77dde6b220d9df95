#include <map>

#include "engine/resources/content.h"
#include "items/perks_data.h"
#include "support/game_test.h"

namespace {

using EquipmentLookTest = GameTest;

TEST_F(EquipmentLookTest, NoTwoPerksShareAPicture) {
    std::map<std::string, std::string> owners;
    for (const PerkDesc& perk : PerksData::data) {
        const std::string grid = Content::Load("sprites", perk.IconPath()).Require("pixels").Text();
        EXPECT_TRUE(owners.emplace(grid, perk.name).second) << perk.name << " looks like " << owners[grid];
    }
}

}  // namespace
