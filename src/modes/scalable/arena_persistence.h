#pragma once

#include "engine/scene/component.h"

/// An arena run's state. The first one outlives scene loads while arena scenes follow each other; one placed
/// in any other scene ends the run.
class ArenaPersistence : public Component {
public:
    /// Present exactly while a run is going on.
    static inline Ref<ArenaPersistence> Instance;
    /// The scene between the waves, then the fight scenes.
    static constexpr std::array<std::string_view, 8> arenaLevels{"ArenaUI",     "ArenaLevel",  "LibraryArena",
                                                                 "BridgeArena", "RuinsArena",  "MinesArena",
                                                                 "TempleArena", "SkyhallArena"};

    static void Describe(TypeInfo<ArenaPersistence>&) {}

    void OnCreate() override;
};
