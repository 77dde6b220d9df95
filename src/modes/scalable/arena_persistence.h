#pragma once

#include "engine/scene/component.h"

/// An arena run's state. The first one outlives scene loads while arena scenes follow each other; one placed
/// in any other scene ends the run. Nothing of it is ever written to a save.
class ArenaPersistence : public Component {
public:
    using Objects = std::vector<Ref<GameObject>>;

    /// Present exactly while a run is going on.
    static inline Ref<ArenaPersistence> Instance;
    /// The scene between the waves, then the fight scenes.
    static constexpr std::array<std::string_view, 8> arenaLevels{"ArenaUI",     "ArenaLevel",  "LibraryArena",
                                                                 "BridgeArena", "RuinsArena",  "MinesArena",
                                                                 "TempleArena", "SkyhallArena"};

    /// The endless arena's waves count as if a stage had been cleared before the first.
    static constexpr int ENDLESS_BASE = 30;
    /// Dov'Ireziz power granted at each stage end, one point for each branch.
    static constexpr int STAGE_POWER = 4;

    /// The ordinary arena's enemies, which the designed waves name by their index.
    Objects ArenaEnemies;
    /// One entry a wave, such as "0,0,3": two of enemy 0 and one of enemy 3.
    std::vector<std::string> EnemyWaves;
    /// The designed waves as templates.
    std::vector<Objects> EnemyWavesReal;
    /// Waves cleared so far; the next one is announced as round CurrentWave + 1.
    int CurrentWave = 0;
    bool Died = false;
    // What the heroes carry from one fight to the next; 0 carries nothing.
    int P1health = 0, P2health = 0;
    int P1Stamina = 0, P2Stamina = 0;
    int P1Adrenaline = 0, P2Adrenaline = 0;
    int P1ItemUsedTimes = 0, P2ItemUsedTimes = 0;
    int P1DovirezizBar = 0, P2DovirezizBar = 0;
    /// The endless arena's next wave, rolled between the waves.
    Objects ChallengesSpawn;

    static void Describe(TypeInfo<ArenaPersistence>& type);

    void OnCreate() override;

    /// The designed wave to fight next; empty once they are all fought.
    const Objects& GetCurrentEnemies() const;
    /// One of the fight scenes, each as likely as the others.
    static std::string GetRandomArenaLevel();
    /// Whether the run is over: a hero died, or the ordinary arena has no designed wave left.
    bool IsEnded() const;
    int NumWaves() const { return static_cast<int>(EnemyWaves.size()); }
    /// Resolves the designed waves into templates. Pieces that are not numbers are skipped, and numbers
    /// outside the list of enemies are reported and skipped.
    void InitStuff();

    void Validate() const override;

private:
    static std::optional<int> ParseIndex(std::string_view piece);
    /// The numbers of a wave's entry, in order.
    static std::vector<int> IndicesOf(std::string_view entry);
    /// Reports a number that names no enemy.
    bool CheckIndex(const std::string& entry, int index) const;
};
