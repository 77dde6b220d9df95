/*
 * Keeps one save-state object alive across scenes and gives it a first record to play on. The
 * first copy created becomes Instance, fills the slot lists with blank records, and then takes
 * either the normal start, which reads the slot files, or the test profile. Later copies destroy
 * themselves, after resetting the kept one if the scene is the main menu. Options are loaded at
 * creation but put into effect only in OnStart.
 */
#include "core/save/persistence.h"

#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "engine/platform/storage.h"
#include "items/armor_full_desc.h"
#include "items/weapon_full_desc.h"
#include "players/my_action_input.h"

namespace {

constexpr std::string_view BOOT_SCENE = "LangSelect";
constexpr std::string_view MAIN_MENU_SCENE = "MainMenuScene";

/// A late-game magus with something of everything, so that any scene can be tried on its own.
void FillDebugRecord(PersData& record) {
    constexpr int LEVEL = 140;
    constexpr int MAX_ROLLS_FOR_A_BOOK = 500;

    record.NumOfPlayers = 1;
    record.difficulty = ToInt(Difficulty::Hard);
    record.charClass = CharClass::Mage;
    record.charLevel = LEVEL;
    record.skillPoints = 59;
    record.coins = 999;
    record.SetVar("Town.Stage", 2);  // At stage 0 the village keeps its exits shut.
    record.SetVar("Town.SmithStage", 5);
    record.SetVar("Town.WitchStage", 4);
    for (const char* gems : {"CGM.blue", "CGM.yellow", "CGM.red"}) record.SetVar(gems, 5);
    record.OnSavegameLoaded();
    // Comes after OnSavegameLoaded, which fills proc from the save variables and would overwrite
    // these points.
    record.proc.DovirezizPoints.assign(PersDataProc::BRANCH_COUNT, 10);

    record.WeaponRollAttributes = {WeaponRollAttribute::Armor, WeaponRollAttribute::Shields};
    record.SetArmor(0, ArmorFullDesc::Roll(CharClass::Warrior, {}, LEVEL, 0, MAX_RARITY));
    // Slot 0 must already hold a weapon, since its skin is read before the first roll. If no book
    // turns up, the last roll stays.
    for (int roll = 0; roll <= MAX_ROLLS_FOR_A_BOOK && record.weapons[0]->Skin != WeaponSkin::Book; ++roll) {
        record.SetWeapon(
            0, WeaponFullDesc::Roll(record.charClass, record.WeaponRollAttributes, LEVEL, 0, MAX_RARITY));
    }
    for (const Perks perk : {Perks::Mag_BoltSpell, Perks::Mag_HealSpell, Perks::Mag_ManaBoost1,
                             Perks::Mag_ManaBoost2, Perks::Mag_Bookworm}) {
        record.AddPerk(perk);
    }
}

}  // namespace

void Persistence::Describe(TypeInfo<Persistence>&) {}
REGISTER_COMPONENT(Persistence);

void Persistence::OnCreate() {
    if (!GetComponent<QarnResources>())
        Log::Error("QarnResources are missing in level! Use PersistencePrefab");

    if (Instance) {
        if (World::SceneName() == MAIN_MENU_SCENE) Instance->Reset();
        SetEnabled(false);
        World::Destroy(&Object());
        return;
    }

    Instance = this;
    World::KeepAcrossLoads(&Object());
    data = std::make_shared<PersData>();
    // UpdateSlot leaves an entry alone when its file is missing, so each slot needs a blank record
    // here to stand for an empty one.
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        slots.emplace_back(std::make_shared<PersData>());
        advSlots.emplace_back(std::make_shared<PersData>());
    }
    RemoveLeftovers();
    // Must be settled before Reset, because SlotPath picks the folder by it.
    debugMode = World::SceneName() != BOOT_SCENE;
    if (debugMode) {
        LoadDebugProfile();
    } else {
        Reset();
    }
    LoadOptions();
}

void Persistence::OnStart() {
    ApplyOptions();
    if (World::SceneName() == BOOT_SCENE) {
        LevelSettings::Instance->TimeToWaitBeforeNextLevel = 0;
        LevelSettings::FinishLevelNow();
    }
}

void Persistence::OnStep() {
    data->expTimer -= Clock::STEP;
    if (data->player2Data) data->player2Data->expTimer -= Clock::STEP;
}

void Persistence::OnFrame() {
    // A reference, so the step is written back to the member. With two players it goes from 0 to 1
    // and then to -1, which ends the listening.
    int& player = DebugListeningToPlayerInput;
    if (player < 0 || !MyActionInput::TryAssignControl(player)) return;
    if (++player >= data->NumOfPlayers) player = -1;
}

PersDataPtr Persistence::GetPData(int index) {
    return index == 0 ? Instance->data : Instance->data->player2Data;
}

void Persistence::Reset() {
    // At the start the main menu follows the boot scene, which has only just read them.
    if (!slotsAsRead) Init();
    // A new object rather than a cleared one: after a save or a load the old record is also a
    // slot's entry, which must keep its game.
    data = std::make_shared<PersData>();
    data->inited = true;
    data->InitDefaults();
    data->version = PersData::SAVE_VERSION;
}

void Persistence::LoadDebugProfile() {
    data->InitDefaults();
    if (World::SceneName() != MAIN_MENU_SCENE) {
        MyActionInput::ResetInputControllers();
        DebugListeningToPlayerInput = 0;
    }
    Log::Info("loading debug profile");
    currentSlot = 0;
    gameMode = GameMode::Classic;
    Log::Debug("DEBUG: Filling up data!");
    FillDebugRecord(*data);
}
