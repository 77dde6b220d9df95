#pragma once

#include "engine/scene/game_object.h"

// Fighters are direct children of the level root, so their local positions are in its frame. The root stands
// at x = 0 and is only tilted about x, so an x means the same there as in the world.

/// The middle of the screen.
float CameraX();
/// Where an object is in the level root's frame.
Vec3 LevelPositionOf(const GameObject& object);
/// A direction of the level root's frame, in the world's.
Vec3 LevelToWorld(const Vec3& direction);
