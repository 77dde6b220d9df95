#pragma once

#include "engine/scene/layers.h"

/// What a fighter's probes make of the layers.
namespace FighterLayers {

inline LayerMask Fighters() {
    static const LayerMask mask = Layers::Mask({"CharacterCollisionLayer", "AICollisionLayer"});
    return mask;
}

/// What it can stand on and walk into.
inline LayerMask Solid(bool forPlayer) {
    static const LayerMask passable =
        Fighters() | Layers::Mask({"Projectile", "Triggers", "PhysicsNonPlayer", "PhysicsPlayer", "AINav"});
    static const LayerMask playersOnly = Layers::Mask({"PlayerBlocking"});
    return ~(forPlayer ? passable : passable | playersOnly);
}

/// What keeps it from a spot.
inline LayerMask Obstacles(bool forPlayer) {
    static const LayerMask navigation = Layers::Mask({"AINav"});
    return Solid(forPlayer) | navigation;
}

}  // namespace FighterLayers
