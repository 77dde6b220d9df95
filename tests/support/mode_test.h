#pragma once

#include "core/save/persistence.h"
#include "modes/scalable/arena_persistence.h"
#include "support/game_test.h"

/// A world with nothing but the saved state, for rules that depend on the game mode.
class ModeTest : public GameTest {
protected:
    ModeTest() { World::CreateObject("Persistence")->AddComponent<Persistence>(); }

    static void SetMode(GameMode mode) { Persistence::Instance->gameMode = mode; }

    static void BeginArenaRun() {
        // Never activated, since it would end the run on finding itself outside an arena scene.
        const Ref<GameObject> holder = World::CreateObject("Arena");
        holder->SetActive(false);
        ArenaPersistence::Instance = holder->AddComponent<ArenaPersistence>();
    }
};
