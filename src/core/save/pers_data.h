#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/difficulty.h"
#include "core/save/saved_string.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "items/char_class.h"
#include "items/equipment_types.h"
#include "items/perks.h"
#include "text/loc_mid_fwd.h"

struct PersData;

/// The saved form of a position.
struct V3S {
    float x = 0, y = 0, z = 0;

    V3S() = default;
    V3S(const Vec3& v) : x(v.x), y(v.y), z(v.z) {}
    operator Vec3() const { return {x, y, z}; }
};

/// Shares a record. Using an empty one (player 2 of a one-player game) throws, like an absent `Ref`.
class PersDataPtr : public std::shared_ptr<PersData> {
public:
    PersDataPtr() = default;
    PersDataPtr(std::nullptr_t) {}
    PersDataPtr(std::shared_ptr<PersData> record) : std::shared_ptr<PersData>(std::move(record)) {}

    PersData* operator->() const {
        if (!get()) ThrowAbsent(typeid(PersData*));
        return get();
    }
    PersData& operator*() const { return *operator->(); }
};

/// A player's Dov'Ireziz values during play. The file keeps them among player 1's save variables.
struct PersDataProc {
    static constexpr int BRANCH_COUNT = 4;
    static constexpr int SKILL_COUNT = 12;

    int DovirezizPower = 0;
    std::vector<int> DovirezizPoints = std::vector<int>(BRANCH_COUNT);
    /// Ranks, in the order of `CGM::VezidevudaSkills`.
    std::vector<int> DovirezizSkills = std::vector<int>(SKILL_COUNT);

    /// `pdat` is always player 1's record; `pid` says whose values these are.
    void Load(const PersData& pdat, int pid);
    void Save(PersData& pdat, int pid) const;
};

/// One player's saved game. What belongs to the party (variables, coins, quests, difficulty, the scene to
/// resume) counts only in player 1's record.
struct PersData {
    static constexpr int SAVE_VERSION = 5;
    static constexpr int EQUIPMENT_SLOTS = 3;
    static constexpr const char* FIRST_SCENE = "IntroCutscene";

    /// An empty slot is null.
    template <class Desc>
    using Slots = std::vector<std::shared_ptr<Desc>>;

    int Exp = 0;  ///< Towards the next level.
    int lastExpAdd = 0;
    float expTimer = 0;  ///< `lastExpAdd` is shown until this falls below 0.
    int NumOfPlayers = 0;
    int PlayerID = 0;
    bool inited = false;  ///< False for an empty save slot.
    int version = 0;
    int skillPoints = 0;
    CharClass charClass = CharClass::Warrior;
    int charLevel = 0;
    float gameDonePercentage = 0;  ///< Story steps taken, despite the name.
    int difficulty = 0;            ///< Kept by its number: ask GetDifficulty.
    Slots<ItemFullDesc> items = Slots<ItemFullDesc>(EQUIPMENT_SLOTS);
    Slots<WeaponFullDesc> weapons = Slots<WeaponFullDesc>(EQUIPMENT_SLOTS);
    Slots<ArmorFullDesc> armors = Slots<ArmorFullDesc>(EQUIPMENT_SLOTS);
    Slots<ItemFullDesc> healings = Slots<ItemFullDesc>(EQUIPMENT_SLOTS);
    std::vector<WeaponRollAttribute> WeaponRollAttributes;
    std::vector<ArmorRollAttribute> ArmorRollAttributes;
    std::vector<ItemRollAttribute> ItemRollAttributes;
    uint64_t perks = 0;
    std::map<std::string, float, std::less<>> vars;
    /// Nothing sets them, but they are kept as a file holds them, nulls included.
    std::map<std::string, std::optional<std::string>> varsS;
    SavedString currentScene = FIRST_SCENE;  ///< Where a continued game resumes.
    V3S globalMapPos;
    int chosenWpn = 0;
    int chosenArmor = 0;
    int chosenItm = 0;
    int chosenHealing = 0;
    int coins = 0;
    std::vector<LocMID> currentQuests;
    std::map<LocMID, std::vector<LocMID>> journal;
    std::vector<bool> currentQuestsStatuses;  ///< One for each of `currentQuests`; true is closed.
    PersDataPtr player2Data;
    PersDataProc proc;

    /// Prepares a new game.
    void InitDefaults();
    /// Also hands out the class's start weapon.
    void SetClass(CharClass newClass);
    /// For 2, makes player 2 a new record.
    void SetNumOfPlayers(int count);
    bool IsStoryCompleted() const;
    Difficulty GetDifficulty() const { return static_cast<Difficulty>(difficulty); }

    bool HasPerk(Perks id) const { return (perks & BitOf(id)) != 0; }
    void AddPerk(Perks id) { perks |= BitOf(id); }

    /// 0 for a variable that was never set.
    float GetVar(std::string_view name) const;
    void SetVar(std::string_view name, float val);

    std::shared_ptr<WeaponFullDesc> GetCurrentWeaponDesc() const { return weapons.at(chosenWpn); }
    std::shared_ptr<ArmorFullDesc> GetCurrentArmorDesc() const { return armors.at(chosenArmor); }
    std::shared_ptr<ItemFullDesc> GetCurrentItemDesc() const { return items.at(chosenItm); }
    std::shared_ptr<ItemFullDesc> GetCurrentHealingDesc() const { return healings.at(chosenHealing); }

    Slots<WeaponFullDesc>& GetWeapons() { return weapons; }
    Slots<ArmorFullDesc>& GetArmors() { return armors; }
    Slots<ItemFullDesc>& GetItems() { return items; }
    Slots<ItemFullDesc>& GetHealings() { return healings; }

    void SetWeapon(int slot, std::shared_ptr<WeaponFullDesc> desc) { weapons.at(slot) = std::move(desc); }
    void SetArmor(int slot, std::shared_ptr<ArmorFullDesc> desc) { armors.at(slot) = std::move(desc); }
    void SetItem(int slot, std::shared_ptr<ItemFullDesc> desc) { items.at(slot) = std::move(desc); }
    void SetHealing(int slot, std::shared_ptr<ItemFullDesc> desc) { healings.at(slot) = std::move(desc); }

    /// Fills both players' `proc` from the save variables.
    void OnSavegameLoaded();
    /// The reverse.
    void OnBeforeSavegame();

private:
    static uint64_t BitOf(Perks id) { return uint64_t{1} << (static_cast<int>(id) & 63); }
};
