#pragma once

#include <optional>

#include "characters/pickup_and_carry_manager.h"
#include "core/objects/waypoint.h"
#include "core/scene_facts.h"
#include "levels/story_script.h"

class CameraParentBehavior;
class Collider;

/// The dark galleries. Player 1 carries a torch in the right hand with the weapon on the hip, and the camera
/// moves on only while the torch is carried. Where it is set down the ghouls come out of the dark; on the
/// bridge three packs of them, one after another. The last place where it is set down ends the level.
///
/// Each place is a ScriptBlocked waypoint that sends a put-down message on being reached. Its first child
/// marks where the torch is set down, and its EnemiesToSpawnData (the bridge's has none) what comes out.
class LS_Mines01 : public StoryScript, public SceneFacts {
public:
    /// Takeable by player 1 alone; its activation sends TorchPicked01.
    Ref<GameObject> torch01;
    /// Runs across the first gallery. Placed with its puppet on and its brain off.
    Ref<ScriptController> introGhoulSC;
    Waypoint::Objects bridgeSpawnPoints;
    Ref<GameObject> ghoulTemplate;
    Ref<Collider> exitCollision;

    static constexpr int BRIDGE_WAVES = 3;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Mines01>& type);
    void Validate() const override;

    void Event000();
    void Event1();
    void TorchPicked01();
    void Event001();
    void Event002();
    void Event003();
    void EventLast();
    void Event290();
    void Event600();
    void Event610();
    void Event300();
    void EventAttachWpn(Ref<CharController> cc);
    void EventDetachWpn(Ref<CharController> cc);
    void EventPickCarrierUp(Ref<CharController> cc);
    void EventPickCarrierDown(Ref<CharController> cc);

    void OnStep() override;

    /// -1 while no packs come on the bridge.
    int BridgeWave() const { return wave; }

private:
    /// Player 1 alone, without the level's script mode.
    void LocalBeginScript(bool enable);
    void PutDown();
    void MakeTorchTakeable();
    bool IsCarrier(const Ref<CharController>& cc) const { return cc && cc == pCC && nodes; }

    Ref<CharController> pCC;
    Ref<ScriptController> pSC;
    std::optional<CharNodesSystem> nodes;
    Ref<CameraParentBehavior> myCamera;
    bool enemiesSet = false;
    int wave = -1;
    bool dontTurnOffScriptMode = false;
};
