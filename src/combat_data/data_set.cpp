/*
 * Looks up attacks, fight sounds and speakers' portraits. An attack's sound index becomes a name
 * through its preset, and the name becomes a clip that is created on first request and then shared
 * from a cache. Portraits sit in a fixed array indexed by the enum's value.
 */
#include "combat_data/data_set.h"

#include <array>

#include "engine/base/log.h"
#include "engine/base/name.h"
#include "engine/render/sprite.h"
#include "engine/resources/content_check.h"
#include "text/loc_mid.h"

const AttackCollision* DataSet::FindAttack(int weaponID, int attackID) {
    if (weaponID >= 0 && weaponID < static_cast<int>(attackCollisions.size())) {
        const auto& row = attackCollisions[weaponID];
        if (attackID >= 0 && attackID < static_cast<int>(row.size())) return &row[attackID];
    }
    Log::ErrorOnce("attack table: moveset {} has no attack {}", weaponID, attackID);
    return nullptr;
}

const Asset<AudioClip>& DataSet::GetAudioResource(std::string_view str) {
    static const Asset<AudioClip> silence;
    static StringMap<Asset<AudioClip>> audioClipsCollection;

    if (str.empty()) return silence;
    // The search works on the view itself; a std::string is built only for a name not yet in the
    // cache.
    if (const auto known = audioClipsCollection.find(str); known != audioClipsCollection.end()) {
        return known->second;
    }
    const std::string name(str);
    return audioClipsCollection.emplace(name, Asset<AudioClip>("Sounds/Fight/" + name)).first->second;
}

const ContentCheck portraitCheck("speakers' portraits", [] {
    // Walks the enum's named values, so one without a place in the portrait array makes at() throw
    // here.
    for (const EnumNames::Entry& speaker : NamesOf(HeroesEnum()).Entries()) {
        Asset<Sprite>(DataSet::GetHeroAvatar(static_cast<HeroesEnum>(speaker.value)).icon).Get();
    }
});

const HeroAvatar& DataSet::GetHeroAvatar(HeroesEnum heroEnum) {
    // The position is the value of HeroesEnum: a new speaker needs its entry at that index and a
    // larger array size.
    static const std::array<HeroAvatar, 13> allHeroes{{
        {"", "", LocMID::MM_Empty},
        {"Icons/mainhero", "Rivu", LocMID::MM_Heroes_Main},
        {"Icons/teacher", "Zeveda", LocMID::MM_Heroes_Teacher},
        {"Icons/smith", "Smith's apprentice", LocMID::MM_Heroes_Smith},
        {"Icons/witch", "Rovadodo", LocMID::MM_Heroes_Witch},
        {"Icons/miner", "Chief Miner", LocMID::MM_Heroes_Miner},
        {"Icons/zuzodi", "Vererud", LocMID::MM_Heroes_MinesVererud},
        {"Icons/fisherman", "Fisherman", LocMID::MM_Heroes_Fisherman},
        {"Icons/oldwar", "Old man", LocMID::MM_Heroes_Olddude},
        {"Icons/setremboss", "Arch setreme", LocMID::MM_Heroes_ArchVererud},
        {"Icons/fisherman", "Villager", LocMID::MM_Heroes_Villager},
        {"Icons/skelnecromancer", "Runesmith", LocMID::MM_Heroes_Mage},
        {"Icons/weaver", "Weaver", LocMID::MM_Weaver},
    }};
    return allHeroes.at(ToInt(heroEnum));
}

const Asset<AudioClip>& AttackCollision::GetAudioClip(int index) const {
    // An entry without a preset asks for the empty name and so gets the silent clip.
    return DataSet::GetAudioResource(audioSounds ? audioSounds->Get(index) : "");
}
