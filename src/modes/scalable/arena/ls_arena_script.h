#pragma once

#include "core/level_script.h"

/// The script of every arena fight scene. It brings back what the heroes carried from the last fight, spawns
/// the wave, and once the wave is dead counts it, tops up the heroes' experience, hands out a reward every
/// third wave, and in the endless arena closes a stage every thirty waves. A hero's death ends the run.
class LS_ArenaScript : public LevelScript {
public:
    static constexpr int REWARD_EVERY = 3;
    /// From this many cleared waves on, the ordinary arena rewards every wave.
    static constexpr int REWARD_EVERY_WAVE_FROM = 25;
    static constexpr int STAGE_WAVES = 30;
    /// Handed to a payment that multiplies by the party once more.
    static constexpr int STAGE_BONUS = 150;
    static constexpr int WEAPON_PRICE = 60, ARMOR_PRICE = 50, ITEM_PRICE = 40;
    /// Life given back after a rewarded wave, for each unit of the level multiplier.
    static constexpr int HEAL_UP = 100;
    /// The ordinary arena never rewards above the story's catalogues.
    static constexpr int HIGHEST_REWARD_TIER = 29;
    static constexpr int REWARD_EVENT = 500;

    std::vector<Ref<GameObject>> SpawnPoints;
    std::vector<Ref<GameObject>> objectsHatch;
    std::vector<Ref<GameObject>> objectsNoHatch;

    bool battleStarted = false;
    bool healup = false;

    static void Describe(TypeInfo<LS_ArenaScript>& type);

    void OnStep() override;

    void Event000();
    void ARENA_ONDIE();
    void OnLevelUnload();
    bool ProcessResults();
    void Event500();
    void EventEnd();

    // The gambling after a stage.
    void DlgEvent100();
    void DlgEvent101();
    void DlgEvent110();
    void DlgEvent111();
    void DlgEvent600();
    void DlgEvent601();
    void DlgEvent666();
    void DlgEvent700();

    /// Whether the hatch variant is shown; for the pictures.
    bool HasHatch() const { return hatch; }

private:
    enum class Goods { Weapon, Armor, Item };

    void Init();
    void StageEnd();
    void RewardItem();
    void DoGambleDlg();
    void RootDlg();
    void AskToConfirm(Goods goods);
    void Gamble(Goods goods);
    void EndGambleDlg(bool reinit);
    void SaveProgress();

    bool hatch = false;
};
