/*
 * Rolls rewards and offers them in the new-item dialog, and adds the poses and lights that go with
 * them. The weapon, armor and item rolls go through RollAndOffer, which varies by descriptor type
 * and by the attributes it reads from a player's record, and ends in AddNewItem.
 * LevelSettings::Instance and a record for each listed player must exist before a roll. The poses
 * and lights are separate calls that no roll makes.
 */
#include "camera_fx/timeout.h"
#include "characters/char_controller.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "items/armor_full_desc.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"
#include "players/player_spawnpoint.h"
#include "ui/gui_driver.h"

namespace {

// Out of ten random rewards; the rest are items.
constexpr int WEAPON_SHARE = 5;
constexpr int ARMOR_SHARE = 3;

constexpr float NEW_WEAPON_POSE_SECONDS = 2.5f;
constexpr Vec3 LIGHT_LIFT{0, 2, 0};

/// Rolls one piece for each player, from his own record and the level's tier, and offers it.
template <class Desc, class Attributes, class... Limits>
void RollAndOffer(const PlayerList& players, bool discardAllowed, Attributes PersData::*attributes,
                  const Limits&... limits) {
    // The pointer to member picks the attributes for one kind of reward from the record, and the
    // limits go on unchanged as the last arguments of Desc::Roll.
    const LevelSettings& level = *LevelSettings::Instance;
    LevelScript::Descriptors rolled;
    for (const int player : players.Indices()) {
        const PersData& record = *Persistence::GetPData(player);
        // Pushed in the order of Indices, because the dialog pairs players and descriptors by
        // index.
        rolled.push_back(Desc::Roll(record.charClass, record.*attributes, level.LevelTier,
                                    level.minRarityDrop, level.maxRarityDrop, limits...));
    }
    LevelScript::AddNewItem(players, rolled, discardAllowed);
}

}  // namespace

void LevelScript::RollRandomReward() {
    const int roll = Random::Range(0, 10);
    // 0 to 4 is a weapon, 5 to 7 armor, 8 and 9 an item.
    if (roll < WEAPON_SHARE) {
        RollNewWeapon();
    } else if (roll < WEAPON_SHARE + ARMOR_SHARE) {
        RollNewArmor();
    } else {
        RollNewItem();
    }
}

void LevelScript::RollNewWeapon(const PlayerList& players, bool discardAllowed,
                                const std::vector<PairSkinSubtype>& specific) {
    RollAndOffer<WeaponFullDesc>(players, discardAllowed, &PersData::WeaponRollAttributes, specific);
}

void LevelScript::RollNewArmor(const PlayerList& players, bool discardAllowed,
                               const std::vector<PairSkinSubtypeArmor>& specific) {
    RollAndOffer<ArmorFullDesc>(players, discardAllowed, &PersData::ArmorRollAttributes, specific);
}

void LevelScript::RollNewItem(const PlayerList& players, bool discardAllowed,
                              const std::vector<ItemSubtypes>& specific,
                              const std::vector<ItemSubtypes>& except) {
    RollAndOffer<ItemFullDesc>(players, discardAllowed, &PersData::ItemRollAttributes, specific, except);
}

void LevelScript::RollNewHeal(const PlayerList& players) {
    RollNewItem(players, true, ItemFullDesc::GetHealingSubtypes());
}

void LevelScript::RollNonHeal(const PlayerList& players) {
    // The empty list allows every subtype and the second one takes healing out; swapping the two
    // would offer nothing but healing.
    RollNewItem(players, true, {}, ItemFullDesc::GetHealingSubtypes());
}

void LevelScript::AddNewItem(const PlayerList& players, const Descriptors& descriptors, bool discardAllowed) {
    GUIDriver::AddNewItemDialog(players.Indices(), descriptors, discardAllowed);
}

void LevelScript::PlayNewWeaponAnimations() {
    for (const Ref<CharController>& player : PlayerSpawnpoint::GetExistingCharControllers()) {
        player->SetStatus(CharStatus::AnimNewSpn, NEW_WEAPON_POSE_SECONDS, false);
    }
}

void LevelScript::AddNewWeaponLights() {
    for (const Ref<CharController>& player : PlayerSpawnpoint::GetExistingCharControllers()) {
        const Ref<GameObject> hand = player->Object().FindDescendant("RightHandSocket");
        if (!hand) continue;
        // Placed under the level root, so the light stays where the hand was instead of following
        // it.
        const Ref<GameObject> light = World::Instantiate(QarnResources::GetFX(LibFX::NewWeaponLightFX),
                                                         hand->Position(), Quat(), LevelSettings::SPT());
        light->SetLocalPosition(light->LocalPosition() + LIGHT_LIFT);
    }
}

void LevelScript::AddLevelupLight(Ref<CharController> cc) {
    if (!cc) return;
    // A child of the character, unlike the weapon light, so it follows him, and the angles,
    // position and scale below are relative to him.
    const Ref<GameObject> light =
        World::Instantiate(QarnResources::GetFX(LibFX::NewWeaponLightFX), &cc->Object());
    // Undoes the character's turn to the side view, and stretches the glow into a column.
    light->SetLocalEulerAngles({0, -90, 0});
    light->SetLocalPosition(LIGHT_LIFT);
    light->SetLocalScale({1, 6, 1});
    // Needs a Timeout component on the effect; the weapon lights keep the value it comes with.
    light->GetComponent<Timeout>()->timeout = 1;
}
