/*
 * Builds the weapon and armour models that a player's record names and hangs them on the
 * character. AssembleWeapon empties the hand socket, makes a new weapon object and lets AddParts
 * fill it from the subtype's part templates. AssembleArmor drops the worn armour and hands the new
 * template to AddArmor, which can also be called on its own.
 */
#include "characters/char_controller.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"
#include "items/armor_database.h"
#include "items/armor_full_desc.h"
#include "items/weapon_full_desc.h"
#include "items/weapons_database.h"
#include "players/player_spawnpoint.h"

namespace {

void AddParts(Ref<GameObject> weapon, const WeaponFullDesc& desc) {
    const auto parts = WeaponsDatabase::GetSubtype(desc).PartTemplates();
    if (parts[WeaponSubtype::BLADE_PART].empty()) Log::Info("Error! Weapon doesn't have a blade");
    for (size_t slot = 0; slot < parts.size(); ++slot) {
        // Empty slots and templates that don't load are skipped, so a weapon may come out with
        // fewer parts.
        if (parts[slot].empty()) continue;
        const Ref<GameObject> original = Template(parts[slot]).Get();
        if (!original) continue;
        const Ref<GameObject> part = World::Instantiate(original, weapon);
        if (slot != WeaponSubtype::BLADE_PART) continue;
        const Vec3 stretch(1, 1, desc.UnrollableParams->Get(WeaponAttribute::Reach));
        // Only the blade grows with Reach, and only along z. Its position is stretched in the same
        // ratio: with a Reach of 2, a blade at z 0.5 moves to z 1.
        part->SetLocalScale(part->LocalScale() * stretch);
        part->SetLocalPosition(part->LocalPosition() * stretch);
    }
}

}  // namespace

Ref<GameObject> PlayerSpawnpoint::AssembleWeapon(CharController& cc, int index) {
    const std::shared_ptr<WeaponFullDesc> desc = Persistence::GetPData(index)->GetCurrentWeaponDesc();
    // Without a weapon in the record the present model is left alone and returned.
    if (!desc) return cc.GeneratedWeapon;
    const Ref<GameObject> socket = cc.Object().FindDescendant("RightHandSocket");
    if (!socket) {
        Log::ErrorOnce("{} has no RightHandSocket to hold a weapon", cc.Object().name);
        return cc.GeneratedWeapon;
    }
    for (const Ref<GameObject>& old : socket->Children()) World::Destroy(old);

    const Ref<GameObject> weapon = World::CreateObject("GeneratedWeapon", socket);
    // The weapon is looked for in first place, where the old one would linger until the end of the round.
    weapon->SetSiblingIndex(0);
    AddParts(weapon, *desc);
    // Sent once the parts are in place, so they hear it too. cc.GeneratedWeapon still holds the
    // previous weapon at this point.
    weapon->Broadcast("OnWeaponGenerated", {}, Delivery::Optional);
    cc.GeneratedWeapon = weapon;
    cc.UpdateWeapon(*desc);
    return weapon;
}

void PlayerSpawnpoint::AssembleArmor(CharController& cc, int index) {
    // Done even when the record has no armour, so that taking armour off also clears the model.
    cc.UnregisterArmor();
    if (const auto desc = Persistence::GetPData(index)->GetCurrentArmorDesc()) {
        AddArmor(&cc, ArmorDatabase::GetSubtype(*desc).TemplateFor(cc.CharacterClass));
    }
}

Ref<GameObject> PlayerSpawnpoint::AddArmor(Ref<CharController> cc, const std::string& armorPath) {
    const Ref<Animator> animator = cc->Object().GetComponentInChildren<Animator>();
    const Ref<GameObject> original = Template(armorPath).Get();
    // Nothing is registered when the animator or the template is missing.
    if (!animator || !original) return nullptr;
    // Beside the body, a model's parts follow the body's bones of the same names.
    const Ref<GameObject> armor = World::Instantiate(original, &animator->Object());
    cc->RegisterArmor(armor);
    Log::Debug("Spwn armor {}", armor->name);
    return armor;
}
