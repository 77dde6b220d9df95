#pragma once

#include "engine/scene/game_object.h"

/// Makes a template at a point, turned like it, as a child of the level root.
Ref<GameObject> DropAt(Ref<GameObject> original, Ref<GameObject> point);
