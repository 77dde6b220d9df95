#include "engine/scene/world.h"

namespace {

// The order in which hooks run among component types. A subclass goes with its nearest listed base.
const bool orderDeclared = [] {
    World::SetTypeOrder({
        // A scene comes up: the saved state, the level's services, its players, then its script.
        "Persistence",
        "QarnResources",
        "LevelSettings",
        "PlayerSpawnpoint",
        "LevelScript",
        // A step: input, fighters, brains, whatever else may push them, then their bodies.
        "PlayerController",
        "CharController",
        "AIController",
        "*",
        "InclinedPhysics",
        // Late in the frame the camera follows models that have already been snapped.
        "CameraParentBehavior",
        "BackgroundCamera",
    });
    return true;
}();

}  // namespace
