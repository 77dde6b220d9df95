#pragma once

#include "core/scene_facts.h"
#include "modes/scalable/scalable_level_script.h"

class CartRide;

/// Adventure Mode's ride on the loggers' ram cart: the same ride as the story's, on the root's CartRide, but
/// the raiders who leap onto the deck are leaders of packs rolled at the mission's level. Behind the rammed
/// wall the heroes clear the supply camp and set its stores on fire, which wins the mission.
class LS_ZeruSiegeScalable : public ScalableLevelScript, public SceneFacts {
public:
    /// The experience of the warehouse, which the mission leaves unwired: the burning pays instead.
    static constexpr int WAREHOUSE_EXPERIENCE = 150;
    /// The heroes run this far back from the blaze once the rewards screen has closed.
    static constexpr float RUN_FROM_THE_FIRE = 15;

    /// The flames over the stores, hidden until they burn.
    std::vector<Ref<GameObject>> fireEffects;
    /// The torch that the heroes put to the stores; it sends SetOnFireEvent.
    Ref<GameObject> setOnFireAO;

    static void Describe(TypeInfo<LS_ZeruSiegeScalable>& type);

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    bool Holds(std::string_view name) const override;

    void Event000();
    void EndEvent();
    void Event1001();
    void Event1002();
    void SetOnFireEvent();

    /// The wave whose pack leaders ride the cart at this mission level.
    static int RaiderWave(int level);

    Ref<CartRide> Ride() const { return ride; }
    bool IsBurning() const { return burning; }

private:
    std::vector<Ref<GameObject>> RollRaiders(int count) const;

    Ref<CartRide> ride;
    bool burning = false;
};
