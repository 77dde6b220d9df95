/*
 * Offers a set of independent test handlers on top of a small setup. OnStart makes the characters
 * already in the scene known to LevelSettings, and OnStep polls a key. The handlers share no state
 * and need no order among themselves: some change player 1 or his saved data, others only write to
 * the log.
 */
#include "levels/opening/ls_sample_scene.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/rules/dovireziz_skills.h"
#include "core/save/persistence.h"
#include "engine/input/controller.h"
#include "engine/input/input.h"
#include "items/armor_full_desc_cgm.h"
#include "modes/challenges/cgm.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"

namespace {

constexpr int ARENA_WAVES = 60;
constexpr int ANY_COUNT = -1;
constexpr int FIRST_ARMOR_TIER = 30;
constexpr int LAST_ARMOR_TIER = 119;

}  // namespace

void LS_SampleScene::Describe(TypeInfo<LS_SampleScene>& type) {
    type.Inherits<StoryScript>();
    type.Handlers(MEMBER(Event000), MEMBER(Event10), MEMBER(Event11), MEMBER(TestArenaRotation),
                  MEMBER(TestArmorGeneration), MEMBER(NewWpn));
}
REGISTER_COMPONENT(LS_SampleScene);

void LS_SampleScene::OnStart() {
    StoryScript::OnStart();
    for (const Ref<CharController>& character : World::FindComponents<CharController>()) {
        // These characters stand in the scene from the start, so they are registered by hand.
        // Players are left out, as they must not count as spawned characters.
        if (!character->IsCharPlayer()) LevelSettings::RegisterSpawnedCharacter(character);
    }
}

void LS_SampleScene::OnStep() {
    StoryScript::OnStep();
    // The key's index is looked up by name on every step, and the result is used without a test,
    // so the keyboard's element list must contain this name.
    const int key = Elements::Find(ControllerType::Keyboard, "B")->index;
    if (Input::Keyboard().GetButtonDown(key)) Player()->ForceKnockdown(-1, 1);
}

// Player 1 gets a full bar of Dov'Ireziz, a skill for it and something to read in the journal.
void LS_SampleScene::Event000() {
    Player()->DovirezizBar = Dovireziz::MaxBarInt();
    // The skill is written straight into the saved data of the first player, at index 0; at()
    // throws if the list is too short for it.
    Persistence::GetPData(0)->proc.DovirezizSkills.at(ToInt(CGM::VezidevudaSkills::MagATK)) = 3;
    SetJournalEntry(LocMID::MM_JRN_Entry15, LocMID::MM_QUEST_MAIN);
    SetJournalEntry(LocMID::MM_JRN_Entry15, LocMID::MM_QUEST_OLDDUDE);
}

// The two answers, for trying out a popup.
void LS_SampleScene::Event10() {
    Log::Debug("ACCEPT!");
}

void LS_SampleScene::Event11() {
    Log::Debug("DECLINE!");
}

void LS_SampleScene::TestArenaRotation() {
    std::string dump;
    // Waves count from 0, so the last one generated is 59. The whole list is gathered first and
    // logged as a single message.
    for (int wave = 0; wave < ARENA_WAVES; ++wave) {
        dump += fmt::format("wave {}\n", wave);
        for (const Ref<GameObject>& enemy : CGM::GenerateEnemiesArena(wave, false, ANY_COUNT)) {
            dump += fmt::format("{}\n", enemy->name);
        }
    }
    Log::Debug("{}", dump);
}

void LS_SampleScene::TestArmorGeneration() {
    // Both ends are included, which makes 119 - 30 + 1 = 90 rolls.
    for (int tier = FIRST_ARMOR_TIER; tier <= LAST_ARMOR_TIER; ++tier) {
        // The cast is not checked at run time: it relies on RollCGM handing back an
        // ArmorFullDescCGM.
        const auto armor = std::static_pointer_cast<ArmorFullDescCGM>(
            ArmorFullDescCGM::RollCGM(Player()->CharacterClass, tier, 0, MAX_RARITY));
        Log::Debug("armor for {}:\nArmor: {}Vitality: {}", tier, armor->GetCGMParam(ArmorAttributeCGM::Armor),
                   armor->RollableParams->Get(ArmorAttribute::Vitality));
    }
}

void LS_SampleScene::NewWpn() {
    RollNewWeapon({}, true, {{WeaponSkin::Sword, 1}, {WeaponSkin::Boomerang, 1}, {WeaponSkin::Staff, 0}});
    // The animations and the characters' update wait until the frame after the roll.
    NextFrameEvent([] {
        PlayNewWeaponAnimations();
        PlayerSpawnpoint::UpdateAllCharacters();
    });
}
