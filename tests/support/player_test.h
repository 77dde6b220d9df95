#pragma once

#include "characters/char_controller.h"
#include "core/save/persistence.h"
#include "engine/input/virtual_devices.h"
#include "players/player_spawnpoint.h"
#include "support/game_test.h"

/// A new game for one warrior, who holds `pad`. Change the records and controllers, then call `Enter`.
class PlayerTest : public GameTest {
protected:
    PlayerTest();

    static PersData& Record(int player = 0) { return *Persistence::GetPData(player); }
    static CharController& Hero(int player = 0) { return *PlayerSpawnpoint::GetPlayerCC(player); }
    /// In the level root's frame.
    static Vec3 Position(int player = 0) { return Hero(player).Object().LocalPosition(); }

    static void AddSecondPlayer(CharClass charClass);
    static void GiveKeyboard(int player);
    static void GiveTouch();

    /// Loads a level, by default an empty strip of ground, and lets the heroes come to rest.
    void Enter(const std::string& scene = "base: kits/yard");
    /// Whether the hero's animation reaches the state within so many seconds.
    [[nodiscard]] bool Reaches(Name state, int player = 0, float seconds = 1);

    VirtualPad pad;
};
