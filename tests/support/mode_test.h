#pragma once

#include "core/save/persistence.h"
#include "modes/scalable/arena_persistence.h"
#include "support/game_test.h"

/// An empty world for testing rules that depend on the game mode.
class ModeTest : public GameTest {
protected:
    ModeTest() { Persistence::Instance = Dormant<Persistence>(); }

    static void SetMode(GameMode mode) { Persistence::Instance->gameMode = mode; }
    static void BeginArenaRun() { ArenaPersistence::Instance = Dormant<ArenaPersistence>(); }

    /// A component that only holds values: none of its hooks ever runs.
    template <class T>
    static Ref<T> Dormant() {
        const Ref<GameObject> holder = World::CreateObject("Dormant");
        holder->SetActive(false);
        return holder->AddComponent<T>();
    }
};
