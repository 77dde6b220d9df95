#pragma once

#include "levels/story_script.h"

class CartRide;

/// The loggers' ram cart races downhill into the supply camp of the siege, the heroes on it: soldiers on
/// the road go under its wheels, the enemy leaps onto it from the roadside, and when none is left it rams
/// the camp's wall. In the warehouse behind it the heroes find coins and something better. The ride itself
/// is the root's CartRide.
class LS_ZeruSiege : public StoryScript {
public:
    static void Describe(TypeInfo<LS_ZeruSiege>& type);

    void OnStart() override;
    void OnStep() override;

    void Event000();
    void EndEvent();
    void Event1001();
    void Event1002();

    Ref<CartRide> Ride() const { return ride; }

private:
    Ref<CartRide> ride;
};
