/*
 * Gives tests of the world map a prepared record and short ways to load the map, move the pawn and
 * press buttons. The helpers for the pawn and the places look into the loaded scene without
 * checking for null, so they may be used only after EnterMap.
 */
#pragma once

#include "support/player_test.h"
#include "world_map/map_controller.h"
#include "world_map/map_trigger.h"

/// A new game in the first slot. Change the record, then call `EnterMap`.
class MapTest : public PlayerTest {
protected:
    MapTest() {
        Persistence::Instance->currentSlot = 0;
        Record().inited = true;
        Record().version = PersData::SAVE_VERSION;
    }

    void EnterMap() {
        World::LoadSceneNow("GlobalMap");
        RunSteps(3);
    }
    static MapController& Pawn() { return *MapController::Instance; }
    static Vec2 PawnPlace() { return Vec2(Pawn().Object().Position()); }
    static Ref<GameObject> Place(std::string_view name) { return World::Find("places")->FindChild(name); }
    static Vec2 PlaceOf(std::string_view name) { return Vec2(Place(name)->Position()); }

    void StandAt(std::string_view name) {
        Pawn().Object().SetPosition(Place(name)->Position());
        RunSteps(3);
    }
    void Press(std::initializer_list<PadElement> buttons) {
        // Frames run after each tap, so that the next button is a press of its own.
        for (const PadElement button : buttons) {
            pad.Tap(button);
            RunFrames(4);
        }
    }
    // The result must be looked at, since the wait may end without the scene.
    [[nodiscard]] bool Arrives(std::string_view scene) {
        return RunUntil([&] { return World::SceneName() == scene; });
    }
};
